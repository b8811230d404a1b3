#pragma once

#include "services/contrats/ServicesHistoriqueEtHabillage.h"
#include "services/socle/ServiceDizudo.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>
#include <span>

// The user-level operations on course history: each forwarded to the direct history
// service with the publisher's API events held as one block.
// The same operations as the direct service, slot for slot.
#define TAV_METHODES_IServiceCoursHistorique(METHODE)                                              \
    TAV_METHODES_IServiceCoursHistoriqueDirect(METHODE)
TAV_INTERFACE_DECRITE(IServiceCoursHistorique, IInterface, "{559FD3AD-BB7A-43AB-B5A9-93ED78FE10A4}",
                      TAV_METHODES_IServiceCoursHistorique)

// In process only (a local proxy).
class TAPICoursHistorique : public TServiceDizudo, public IServiceCoursHistorique {
    TAV_INTERFACES(TAPICoursHistorique, TServiceDizudo, IServiceCoursHistorique)
    TAV_CLASSE(TAPICoursHistorique, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Nothing is made (an empty answer, nothing called) for a course not placed without
    // options, or for a domain holding the whole year without cHistoAvecOubli.
    TCardinalDynArray Historiser(uint32_t ACoursModele, const TypeDomaine &ADomaineEffet,
                                 const TypeOptionsHistorisation &AOptions) override;
    void Dehistoriser(std::span<const uint32_t> ATableauCours,
                      const TypeDomaine &ASurDomaine) override;
    void Supprimer(uint32_t ACoursHisto, const TypeDomaine &ASurDomaine, uint32_t ADeposePar,
                   bool AConserverAnnulation) override;
    uint32_t AnnulerPourHistorique(uint32_t ANumeroCours,
                                   const TypeDomaine &ADomaineAnnulation) override;
    void RendreHistorique(uint32_t ANumeroCoursNormal, const TypeDomaine &ADomaineValide) override;
    void SupprimerLesHistorisations(const TypeDomaine &ASurDomaine) override;
    bool RemplacerGroupe(uint32_t ANumeroCoursHisto, uint32_t ANumeroGroupeAvant,
                         uint32_t ANumeroGroupeApres) override;

protected:
    void DefinirProxies() override;
};
