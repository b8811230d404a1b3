#pragma once

#include "calc/conteneurs/Ensemble256.h"

#include "core/conteneurs/Association.h"
#include "core/conteneurs/Ordres.h"

#include <cstdint>

// Sets of 0..255 ordered from member 0 upward: at the first member that one set holds and
// the other lacks, the set that holds it is the smaller.
struct TOrdreEnsemble256 {
    static int32_t Comparer(const TypeEnsemble256 &A, const TypeEnsemble256 &B) {
        for (size_t i = 0; i < A.Mots.size(); ++i) {
            const uint64_t d = A.Mots[i] ^ B.Mots[i];
            if (d == 0) continue;
            return (A.Mots[i] & (d & (~d + 1))) ? -1 : 1;
        }
        return 0;
    }
    static bool Egal(const TypeEnsemble256 &A, const TypeEnsemble256 &B) { return A == B; }
};

using TAssociationCardinalSet_Generique =
    TAssociationGenerique<uint32_t, TypeEnsemble256, TOrdreParDefaut<uint32_t>, TOrdreEnsemble256>;
extern template class TAssociationGenerique<uint32_t, TypeEnsemble256, TOrdreParDefaut<uint32_t>,
                                            TOrdreEnsemble256>;

// Numbers to sets of small numbers (0..255), keys in unsigned order; an absent key reads as
// the default set, and setting a key to it removes the key. Freed entries are reused, the
// last freed first.
class TAssociationCardinalSet_BASE : public TAssociationCardinalSet_Generique {
    TAV_CLASSE(TAssociationCardinalSet_BASE, TObjetInterfacable)
public:
    TAssociationCardinalSet_BASE(const TypeEnsemble256 &ADefaut, bool AClesUniques,
                                 bool APossedeValeurs, bool AValeursTriees)
        : TAssociationCardinalSet_Generique(ADefaut, AClesUniques, APossedeValeurs,
                                            AValeursTriees) {}

    // The key's set united with AValeurs, stored and returned.
    TypeEnsemble256 AjouterValeurs(uint32_t ACle, const TypeEnsemble256 &AValeurs);
    // Ascending keys; one walk at a time (the cursor is the object's).
    bool PremierParCle(uint32_t &ACle, TypeEnsemble256 &AValeur) {
        return PremiereAssociation(ACle, AValeur);
    }
    bool SuivantParCle(uint32_t &ACle, TypeEnsemble256 &AValeur) {
        return AssociationSuivante(ACle, AValeur);
    }
};

// Unique keys, the empty set as default, no value order.
class TAssociationCardinalSet : public TAssociationCardinalSet_BASE {
    TAV_CLASSE(TAssociationCardinalSet, TAssociationCardinalSet_BASE)
public:
    TAssociationCardinalSet()
        : TAssociationCardinalSet_BASE(TypeEnsemble256(), true, false, false) {}
};
