#pragma once

#include "data/net/NetXi.h"

#include "core/conteneurs/Version.h"
#include "core/systeme/ProduitOrlek.h"

#include <initializer_list>
#include <utility>

// What every instantiator decides from the base's version and product.

// An older layout and the version below which it is read.
struct TFormeAnterieure {
    TypeVersion Seuil;
    TClasseNetXi Classe;
};

// The layout of AVersion: the first older layout whose threshold the version is below, the
// oldest first; at or above every threshold the current one. A version equal to a threshold
// takes the newer layout, and {26} is below {26, 0, 0}.
inline TClasseNetXi ChoisirForme(const TypeVersion &AVersion,
                                 std::initializer_list<TFormeAnterieure> AAnterieures,
                                 TClasseNetXi ACourante) {
    for (const TFormeAnterieure &f : AAnterieures)
        if (AVersion < f.Seuil) return f.Classe;
    return ACourante;
}

// The four products of the line; 0 and the maker's other programs are no product of the
// line, and every table treats them as its default case.
inline bool EstProduitDeLaGamme(TypeProduitOrlek AProduit) {
    return AProduit >= PKV_DIZUDO && AProduit <= PKV_QA;
}

// The minimum version of a table for the base's product: the version given for that
// product, else ADefaut (empty: every version).
inline TypeVersion
VersionMinSelonProduit(TypeProduitOrlek AProduit,
                       std::initializer_list<std::pair<TypeProduitOrlek, TypeVersion>> AMinimums,
                       const TypeVersion &ADefaut = {}) {
    if (EstProduitDeLaGamme(AProduit))
        for (const auto &m : AMinimums)
            if (m.first == AProduit) return m.second;
    return ADefaut;
}
