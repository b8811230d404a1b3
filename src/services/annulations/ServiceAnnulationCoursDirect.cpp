#include "services/annulations/ServiceAnnulationCoursDirect.h"

#include "services/socle/AuteurConnecte.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <optional>

TAV_RESSOURCE(ServiceAnnulationCoursDirect, RS_CauseInvalide,
              "Création annulation cours avec cause invalide")
TAV_RESSOURCE(ServiceAnnulationCoursDirect, RS_DomaineVide,
              "Création annulation cours domaine vide")
TAV_RESSOURCE(ServiceAnnulationCoursDirect, RS_HistoriqueNonEnlevable,
              "cacHistorique normalement pas enlevable avec cette méthode")

void TServiceAnnulationCoursDirect::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceAnnulationCoursDirect::IID));
}

uint32_t TServiceAnnulationCoursDirect::Creer(uint32_t ANumeroCours,
                                              TypeCauseAnnulationCours AGenreCause,
                                              uint32_t ANumeroCause, const TypeDomaine &ADomaine) {
    TBaseViVur &b = *BaseViVur();
    VerifierArticleArgument(*b.XiCours, ANumeroCours, false);
    if (AGenreCause == cacAbsence)
        VerifierArticleArgument(*b.XiAbsenceRessource, ANumeroCause, false);
    else if (ANumeroCause != 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceAnnulationCoursDirect_RS_CauseInvalide));
    if (ADomaine.EstVide())
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(ServiceAnnulationCoursDirect_RS_DomaineVide));
    TypeAnnulationCours a = b.XiAnnulationCours->Defaut();
    a.NumeroCours = ANumeroCours;
    a.DomaineAnnulation = ADomaine;
    a.GenreCauseAnnulation = AGenreCause;
    a.NumeroCauseAnnulation = ANumeroCause;
    EstampillerAuteur(b, a);
    const uint32_t cree = b.XiAnnulationCours->Creer(a);
    SignalerChangement();
    return cree;
}

void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t ANumeroAnnulation,
                                                    const TypeDomaine &ADomaineEnleve,
                                                    const TypeDomaine &ADomaineAjoute) {
    TBaseViVur &b = *BaseViVur();
    TypeAnnulationCours a = b.XiAnnulationCours->GetExistant(ANumeroAnnulation);
    const TypeDomaine nouveau = (a.DomaineAnnulation - ADomaineEnleve) + ADomaineAjoute;
    if (nouveau == a.DomaineAnnulation) return;
    TGardeTransaction transaction(OuvrirTransaction());
    if (!ADomaineEnleve.EstVide()) SupprimerDemandesRemplacement(ANumeroAnnulation, ADomaineEnleve);
    if (nouveau.EstVide())
        b.XiAnnulationCours->Supprimer({ANumeroAnnulation});
    else {
        a.DomaineAnnulation = nouveau;
        EstampillerAuteur(b, a);
        b.XiAnnulationCours->Modifier(ANumeroAnnulation, a);
    }
    SignalerChangement();
    // The whole of the removed weeks, those the row did not hold too.
    EnleverEtiquettes(a.NumeroCours, ADomaineEnleve);
    transaction.Valider();
}

TPtr<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(
    std::span<const uint32_t> ATableauAnnulations, const TypeDomaine &ADomaineEnleve,
    const TypeDomaine &ADomaineAjoute, TypeOptionOperationTableau AOption) {
    TBaseViVur &b = *BaseViVur();
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t ANumero) {
            if (!ADomaineEnleve.EstVide() && b.XiAnnulationCours->EstAnnulationHistorique(ANumero))
                throw EOperationNonApplicable(ChargerChaineRessourceTraduite(
                    ServiceAnnulationCoursDirect_RS_HistoriqueNonEnlevable));
            ModifierDomaine(ANumero, ADomaineEnleve, ADomaineAjoute);
        },
        ATableauAnnulations, AOption, CreerResultatModificationTableauPartielle(false),
        b.XiAnnulationCours);
    transaction.Valider();
    return r;
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t ANumeroAnnulation) {
    TBaseViVur &b = *BaseViVur();
    const TypeAnnulationCours a = b.XiAnnulationCours->GetExistant(ANumeroAnnulation);
    TGardeTransaction transaction(OuvrirTransaction());
    SupprimerDemandesRemplacement(ANumeroAnnulation, DomainePlein);
    b.XiAnnulationCours->Supprimer({ANumeroAnnulation});
    SignalerChangement();
    EnleverEtiquettes(a.NumeroCours, a.DomaineAnnulation);
    transaction.Valider();
}

TPtr<IResultat>
TServiceAnnulationCoursDirect::SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                                TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauAnnulations,
                            AOption, CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiAnnulationCours);
}

TPtr<IResultat>
TServiceAnnulationCoursDirect::SupprimerAuteurTableau(std::span<const uint32_t> ATableauAnnulations,
                                                      TypeOptionOperationTableau AOption) {
    TXiAnnulationCours &annulations = *BaseViVur()->XiAnnulationCours;
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(OuvrirTransaction(false));
    const TPtr<IResultat> r = ParcourirTableau(
        [&](uint32_t ANumero) {
            VerifierArticleModifiable(&annulations, ANumero);
            ModifierArticle(annulations, ANumero,
                            [](TypeAnnulationCours &A) { A.NumeroAuteur = 0; });
        },
        ATableauAnnulations, AOption, CreerResultatModificationTableauPartielle(false),
        &annulations);
    if (transaction) transaction->Valider();
    return r;
}

// Their service is not built: the rows go through their table, which checks what names them.
void TServiceAnnulationCoursDirect::SupprimerDemandesRemplacement(uint32_t ANumeroAnnulation,
                                                                  TypeDomaine ADomaine) {
    TXiInfosDemandeRemplacement &demandes = *BaseViVur()->XiInfosDemandeRemplacement;
    const TCardinalDynArray lignes =
        demandes.InfosDeAnnulationSurDomaine(ANumeroAnnulation, ADomaine);
    if (!lignes.isEmpty()) demandes.Supprimer(lignes);
}

void TServiceAnnulationCoursDirect::EnleverEtiquettes(uint32_t ANumeroCours, TypeDomaine ADomaine) {
    if (ADomaine.EstVide()) return;
    DonnerService<IServiceRelationCoursEtiquette>(*BaseViVur())
        ->SupprimerSiCoursNonAnnule(ANumeroCours, ADomaine);
}
