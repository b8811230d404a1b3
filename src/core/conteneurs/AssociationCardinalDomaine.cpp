/*
 * Changes a key's week domain by reading it, altering a copy and storing that copy back through
 * SetValeur, so the generic container sees each change.
 */
#include "core/conteneurs/AssociationCardinalDomaine.h"

template class TAssociationGenerique<uint32_t, TypeDomaine, TOrdreParDefaut<uint32_t>,
                                     TOrdreDomaineSemaines>;

// An absent key starts from the empty default, so a first valid cycle creates the association.
TypeDomaine TAssociationCardinalDomaine::AjouterCycle(uint32_t ACle, uint32_t ACycle) {
    TypeDomaine d = GetValeur(ACle);
    d.AjouterCycle(ACycle);
    SetValeur(ACle, d);
    return d;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, TypeDomaine ADomaine) {
    const TypeDomaine d = GetValeur(ACle) + ADomaine;
    SetValeur(ACle, d);
    return d;
}

// Taking away a key's last cycles stores an empty domain, which drops the key.
TypeDomaine TAssociationCardinalDomaine::RetirerDomaine(uint32_t ACle, TypeDomaine ADomaine) {
    const TypeDomaine d = GetValeur(ACle) - ADomaine;
    SetValeur(ACle, d);
    return d;
}

TypeCardinalDomaineDynArray TAssociationCardinalDomaine::Associations() const {
    TypeCardinalDomaineDynArray r;
    r.reserve(Count());
    // Both reads use the same key-order position, which keeps each number with its own domain.
    for (int32_t i = 0; i < Count(); ++i) r.append({CleParCle(i), ValeurParCle(i)});
    return r;
}
