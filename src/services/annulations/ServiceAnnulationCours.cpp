#include "services/annulations/ServiceAnnulationCours.h"

#include "services/socle/ProxyServiceLocal.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/AnnulationCours.h"

#include "data/base/ServicesBase.h"

#include "core/conteneurs/EnsembleCardinal.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(ServiceAnnulationCours, RS_HistoriqueNonSupprimable,
              "cause annulation cacHistorique non supprimable")

void TServiceAnnulationCours::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCours::IID));
}

uint32_t TServiceAnnulationCours::AjouterPourLeCours(uint32_t ANumeroCours,
                                                     TypeCauseAnnulationCours AGenreCause,
                                                     uint32_t ANumeroCause,
                                                     const TypeDomaine &ADomaine) {
    if (ADomaine.EstVide()) return 0;
    TBaseViVur &b = *BaseViVur();
    const TPtr<IServiceAnnulationCoursDirect> direct =
        DonnerService<IServiceAnnulationCoursDirect>(b);
    if (const uint32_t n =
            b.XiAnnulationCours->NumeroAnnulation(ANumeroCours, AGenreCause, ANumeroCause)) {
        direct->ModifierDomaine(n, TypeDomaine(), ADomaine);
        return n;
    }
    return direct->Creer(ANumeroCours, AGenreCause, ANumeroCause, ADomaine);
}

void TServiceAnnulationCours::EnleverPourLeCours(uint32_t ANumeroCours,
                                                 TypeCauseAnnulationCours AGenreCause,
                                                 uint32_t ANumeroCause,
                                                 const TypeDomaine &ADomaine) {
    if (AGenreCause == cacHistorique)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceAnnulationCours_RS_HistoriqueNonSupprimable));
    TBaseViVur &b = *BaseViVur();
    if (const uint32_t n =
            b.XiAnnulationCours->NumeroAnnulation(ANumeroCours, AGenreCause, ANumeroCause))
        DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaine(n, ADomaine,
                                                                         TypeDomaine());
}

void TServiceAnnulationCours::SupprimerToutesSurDomaine(const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray lignes = b.XiAnnulationCours->AnnulationsSurDomaine(ADomaine, false);
    if (lignes.isEmpty()) return;
    DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaineTableau(
        lignes, ADomaine, TypeDomaine(), OOT_AnnulerSiErreur);
}

void TServiceAnnulationCours::DeclarerPreventive(uint32_t ANumeroCours,
                                                 const TypeDomaine &ADomaineAnnulation) {
    AjouterPourLeCours(ANumeroCours, cacTemporaire, 0, ADomaineAnnulation);
}

void TServiceAnnulationCours::SupprimerPreventives() {
    TBaseViVur &b = *BaseViVur();
    const TCardinalDynArray lignes = b.XiAnnulationCours->AnnulationsDeCause(cacTemporaire);
    if (lignes.isEmpty()) return;
    TypeEnsembleCardinal cours;
    TypeDomaine semaines;
    for (const uint32_t a : lignes) {
        const TypeAnnulationCours &r = b.XiAnnulationCours->GetExistant(a);
        cours.Add(r.NumeroCours);
        semaines = semaines + r.DomaineAnnulation;
    }
    DonnerService<IServiceAnnulationCoursDirect>(b)->ModifierDomaineTableau(
        lignes, DomainePlein, TypeDomaine(), OOT_AnnulerSiErreur);
    const TPtr<IServiceRelationCoursEtiquette> etiquettes =
        DonnerService<IServiceRelationCoursEtiquette>(b);
    for (const uint32_t c : cours.Items()) etiquettes->SupprimerSiCoursNonAnnule(c, semaines);
}
