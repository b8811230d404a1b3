/*
 * Carries out the user-level operations on course history by handing each to the direct history
 * service with its arguments unchanged. Historiser alone filters requests before passing them on.
 * In each operation a TBlocageApi is declared ahead of the call, so it outlives the call and is
 * given back on return and on exception alike. The direct service is looked up per call, and
 * nothing is kept between calls.
 */
#include "services/cours/APICoursHistorique.h"

#include "services/cours/BlocageApi.h"
#include "services/socle/ProxyServiceLocal.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/base/ServicesBase.h"

void TAPICoursHistorique::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCoursHistorique::IID));
}

TCardinalDynArray TAPICoursHistorique::Historiser(uint32_t ACoursModele,
                                                  const TypeDomaine &ADomaineEffet,
                                                  const TypeOptionsHistorisation &AOptions) {
    TBaseViVur &b = *BaseViVur();
    // Without options the course's state decides: EnEchec or APoser ends here, and another state
    // still has to pass the domain test below.
    if (AOptions.EstVide()) {
        const TypeEtatCours etat = b.XiCours->GetEtat(ACoursModele);
        if (etat == EnEchec || etat == APoser) return {};
    }
    // The comparison is an inclusion. With a year of 1 to 40, an effect on 1 to 44 stops here and
    // one on 1 to 39 goes on.
    if (!AOptions.Contient(cHistoAvecOubli) && b.RequetesDomaines->DomaineAnnee() <= ADomaineEffet)
        return {};
    // Taken after both early returns, so a request that does nothing leaves the publisher
    // untouched.
    TBlocageApi blocage(b);
    return DonnerService<IServiceCoursHistoriqueDirect>(b)->Historiser(ACoursModele, ADomaineEffet,
                                                                       AOptions);
}

void TAPICoursHistorique::Dehistoriser(std::span<const uint32_t> ATableauCours,
                                       const TypeDomaine &ASurDomaine) {
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->Dehistoriser(ATableauCours, ASurDomaine);
}

void TAPICoursHistorique::Supprimer(uint32_t ACoursHisto, const TypeDomaine &ASurDomaine,
                                    uint32_t ADeposePar, bool AConserverAnnulation) {
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->Supprimer(ACoursHisto, ASurDomaine, ADeposePar, AConserverAnnulation);
}

uint32_t TAPICoursHistorique::AnnulerPourHistorique(uint32_t ANumeroCours,
                                                    const TypeDomaine &ADomaineAnnulation) {
    // The returned number is computed while the block is still held; the held events go out
    // afterwards.
    TBlocageApi blocage(*BaseViVur());
    return DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->AnnulerPourHistorique(ANumeroCours, ADomaineAnnulation);
}

void TAPICoursHistorique::RendreHistorique(uint32_t ANumeroCoursNormal,
                                           const TypeDomaine &ADomaineValide) {
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->RendreHistorique(ANumeroCoursNormal, ADomaineValide);
}

void TAPICoursHistorique::SupprimerLesHistorisations(const TypeDomaine &ASurDomaine) {
    TBlocageApi blocage(*BaseViVur());
    DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->SupprimerLesHistorisations(ASurDomaine);
}

bool TAPICoursHistorique::RemplacerGroupe(uint32_t ANumeroCoursHisto, uint32_t ANumeroGroupeAvant,
                                          uint32_t ANumeroGroupeApres) {
    TBlocageApi blocage(*BaseViVur());
    return DonnerService<IServiceCoursHistoriqueDirect>(*BaseViVur())
        ->RemplacerGroupe(ANumeroCoursHisto, ANumeroGroupeAvant, ANumeroGroupeApres);
}
