/*
 * Compiles the shared map template once for its users and merges sets into a key's stored set.
 */
#include "services/substituts/AssociationCardinalSet.h"

template class TAssociationGenerique<uint32_t, TypeEnsemble256, TOrdreParDefaut<uint32_t>,
                                     TOrdreEnsemble256>;

TypeEnsemble256 TAssociationCardinalSet_BASE::AjouterValeurs(uint32_t ACle,
                                                             const TypeEnsemble256 &AValeurs) {
    TypeEnsemble256 v = GetValeur(ACle);
    // Changes a copy; only SetValeur stores it.
    UnionEnsemble256(v, AValeurs);
    SetValeur(ACle, v);
    return v;
}
