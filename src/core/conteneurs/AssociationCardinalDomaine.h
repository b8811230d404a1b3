#pragma once

#include "core/conteneurs/Association.h"
#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"

using TAssociationCardinalDomaine_Generique =
    TAssociationGenerique<uint32_t, TypeDomaine, TOrdreParDefaut<uint32_t>, TOrdreDomaineSemaines>;
extern template class TAssociationGenerique<uint32_t, TypeDomaine, TOrdreParDefaut<uint32_t>,
                                            TOrdreDomaineSemaines>;

// Numbers to week domains; an absent key reads as the empty domain, and a key whose domain
// becomes empty goes.
class TAssociationCardinalDomaine_BASE : public TAssociationCardinalDomaine_Generique {
    TAV_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable)
public:
    TAssociationCardinalDomaine_BASE()
        : TAssociationCardinalDomaine_Generique(TypeDomaine(), true, false, false) {}
};

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
    TAV_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
public:
    // Each stores and returns the key's new domain; cycles above 63 are ignored.
    TypeDomaine AjouterCycle(uint32_t ACle, uint32_t ACycle);
    TypeDomaine AjouterDomaine(uint32_t ACle, TypeDomaine ADomaine);
    TypeDomaine RetirerDomaine(uint32_t ACle, TypeDomaine ADomaine);
    // Every association in key order.
    TypeCardinalDomaineDynArray Associations() const;
};
