#pragma once

#include "core/objets/Interface.h"

#include <cstdint>
#include <span>

// What the converters of older bases' competence frameworks need of the competence services
// and of the framework's reference reader: the work whose meaning is theirs (which data a
// pillar holds, which elements a grid has, what a class's default competences are). The
// simpler changes (orders, a meta-subject's pillar) are row operations of the converters.
// Found in the base's extension dictionary; without it a converter changes nothing and
// says so. Each operation raises on a refusal.
struct IConversionCompetences : IInterface {
    TAV_GUID("{8C4A1E57-2B9D-4F63-A0E8-5D7B3C91F024}")
    // Brings the levels and competences of the base up to the framework the program ships.
    virtual void MAJCompetences() = 0;
    // Moves every datum of pillar A (its elements, assessments and, when asked, their
    // appreciations) to pillar B, then deletes A when asked.
    virtual void TransfererDonneesDuPilierAVersLePilierB(uint32_t APilierA, uint32_t APilierB,
                                                         bool ATenirCompteDesAppreciations,
                                                         bool ASupprimerPilierA) = 0;
    // Gives the classes their default competences.
    virtual void AffecterCompetencesParDefaut(std::span<const uint32_t> AClasses) = 0;
    // Moves the grid of APilier at AAncienPalier (its elements and their competences) to
    // ANouveauPalier.
    virtual void ModifierPalierPourLesEltsCompetenceDeGrille(uint32_t APilier,
                                                             uint32_t AAncienPalier,
                                                             uint32_t ANouveauPalier) = 0;

protected:
    ~IConversionCompetences() = default;
};
