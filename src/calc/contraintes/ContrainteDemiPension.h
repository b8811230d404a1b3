#pragma once

#include "calc/contraintes/ContrainteCours.h"
#include "school/parametres/ParametresGrille.h"

#include <cstdint>

// A resource taking half-board keeps a lunch service free on every day concerned, and
// prefers the services that are not full: two bit counters per start place and week, one of
// the services still free whatever their load, one of those free and not full, lowered by
// the course itself and by each cousin. Its end also fills the half-day limits of the
// context that the half-day cumulations read.
class TContrainteDeDemiPension : public TContrainteIndirecteCours {
public:
    TContrainteDeDemiPension(TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics,
                             TypeDiagnostic ADiagnosticPourViolation = DiagDemiPensionPasDeService,
                             TContrainte *AContrainteMere = nullptr);
    // Half-board on, not a room nor equipment nor a teacher of several occurrences, and a
    // course that can leave a service free somewhere in the day.
    bool Applicable(TypeDomaine ADomaine) const override;
    void Initialiser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
    void AppliquerCousin(uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine,
                         const TypeDomaine *AGenants) override;
    void Finaliser(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;

private:
    // The cause of ADiag on a day: itself when active and the resource eats that day, else
    // none (the counters still move).
    TypeDiagnostic CauseDemiPension(TypeDiagnostic ADiag, uint32_t AJour) const;
    bool PeutLaisserUnServiceLibre(TypeDomaine ADomaine) const;
    uint32_t ServicesActifs() const;
    // The active services that the day's offsets [ADebut, AFin] overlap.
    uint32_t ServicesChevauches(uint32_t ADebut, uint32_t AFin) const;

    // The days the evaluated resource takes half-board; filled by Applicable.
    mutable TIntegerDynArray FJoursConcernesRessource;
    uint32_t FDebutServicesDP = 0;
    uint32_t FFinServicesDP = 0;
    TypeDemiPension FToutDemiPension;
};
