/*
 * Climbs the parent links starting at the class itself, so a class inherits from itself; creation
 * needs a factory.
 */
#include "core/objets/Classe.h"

#include "core/objets/ObjetInterfacable.h"

bool TMetaClasse::InheritsFrom(const TMetaClasse *AClasse) const {
    for (const TMetaClasse *c = this; c; c = c->FParent)
        if (c == AClasse) return true;
    return false;
}

TPtr<TObjetInterfacable> TMetaClasse::CreerInstance() const {
    return FFabrique ? FFabrique() : TPtr<TObjetInterfacable>();
}
