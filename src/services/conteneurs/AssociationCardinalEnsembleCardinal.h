#pragma once

#include "core/conteneurs/Association.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/MappingCardinal.h"

#include <cstdint>

using TAssociationCardinalEnsembleCardinal_Generique =
    TAssociationGenerique<uint32_t, TypeEnsembleCardinal, TOrdreParDefaut<uint32_t>,
                          TOrdreEnsembleCardinal>;
extern template class TAssociationGenerique<uint32_t, TypeEnsembleCardinal,
                                            TOrdreParDefaut<uint32_t>, TOrdreEnsembleCardinal>;

// Numbers to sets of numbers, keys in unsigned order. A key set to the default value (set
// equality) goes: the default is never stored. Freed entries are reused, the last freed
// first.
class TAssociationCardinalEnsembleCardinal_BASE
    : public TAssociationCardinalEnsembleCardinal_Generique {
    TAV_CLASSE(TAssociationCardinalEnsembleCardinal_BASE, TObjetInterfacable)
public:
    // AEnPlace: a new value for a present key overwrites the old one. Without the value
    // order the entry keeps its place in the key order either way, so the flag changes
    // nothing that can be seen. AAvecCrochet: the values that leave the association go to
    // SurSuppressionValeur, each once while no other key holds an equal value.
    TAssociationCardinalEnsembleCardinal_BASE(const TypeEnsembleCardinal &ADefaut, bool AEnPlace,
                                              bool AAvecCrochet, bool AOrdreValeurs)
        : TAssociationCardinalEnsembleCardinal_Generique(ADefaut, true, AAvecCrochet,
                                                         AOrdreValeurs),
          FEnPlace(AEnPlace) {}

    virtual void SurSuppressionValeur(const TypeEnsembleCardinal &AValeur) { (void)AValeur; }

    bool RemplacementEnPlace() const { return FEnPlace; }

    // The pairs in ascending key order; one walk at a time (the cursor is the object's).
    bool PremierCouple(uint32_t &ACle, TypeEnsembleCardinal &AValeur) {
        return PremiereAssociation(ACle, AValeur);
    }
    bool CoupleSuivant(uint32_t &ACle, TypeEnsembleCardinal &AValeur) {
        return AssociationSuivante(ACle, AValeur);
    }

protected:
    void LibererValeur(TypeEnsembleCardinal &AValeur) final { SurSuppressionValeur(AValeur); }

private:
    bool FEnPlace;
};

// The empty set as default, replacement in place, no hook, no value order.
class TAssociationCardinalEnsembleCardinal : public TAssociationCardinalEnsembleCardinal_BASE {
    TAV_CLASSE(TAssociationCardinalEnsembleCardinal, TAssociationCardinalEnsembleCardinal_BASE)
public:
    TAssociationCardinalEnsembleCardinal()
        : TAssociationCardinalEnsembleCardinal_BASE(TypeEnsembleCardinal(), true, false, false) {}
};
