#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <QHash>
#include <QList>

#include <cstdint>
#include <utility>

// A pair of resources as the key of a domain map: the four fields compared as they stand.
struct UTypeDeuxRessources {
    TypeGenreRessource GenreOrg = TypeGenreRessource::Professeur;
    TypeGenreRessource GenreCousine = TypeGenreRessource::Professeur;
    uint32_t NumeroOrg = 0;
    uint32_t NumeroCousine = 0;
    friend constexpr bool operator==(const UTypeDeuxRessources &,
                                     const UTypeDeuxRessources &) = default;
};

inline size_t qHash(const UTypeDeuxRessources &A, size_t ASeed = 0) {
    return qHashMulti(ASeed, uint8_t(A.GenreOrg), uint8_t(A.GenreCousine), A.NumeroOrg,
                      A.NumeroCousine);
}

// The weeks gathered per key, by union. A key has an entry once something was combined into
// it, and keeps it, with an empty domain if need be, until Clear. The walk follows the
// hashing: callers never rely on the order of keys. Keys compare with their == and qHash
// (for sets of resources, TComparateurEnsembleRessources).
template <class K> class TDomainePar {
public:
    using TypeCle = K;

    // ACapacite is a hint (callers pass 10 to 300).
    explicit TDomainePar(int32_t ACapacite = 0) {
        if (ACapacite > 0) FDomaines.reserve(ACapacite);
    }
    TDomainePar(const TDomainePar &) = delete;
    TDomainePar &operator=(const TDomainePar &) = delete;

    // Nothing for an empty domain: no entry is made.
    void AddDomaine(const K &ACle, TypeDomaine ADomaine) {
        if (ADomaine.EstVide()) return;
        FDomaines[ACle].AjouterDomaine(ADomaine);
    }
    // An absent key gets an entry with the empty domain.
    void RemoveDomaine(const K &ACle, TypeDomaine ADomaine) {
        if (ADomaine.EstVide()) return;
        FDomaines[ACle].EnleverDomaine(ADomaine);
    }
    TypeDomaine GetDomaine(const K &ACle) const { return FDomaines.value(ACle); }
    bool Contient(const K &ACle) const { return FDomaines.contains(ACle); }
    void Clear() { FDomaines.clear(); }
    int32_t Count() const { return int32_t(FDomaines.size()); }

    // (key, domain) pairs, in the walk's order.
    auto begin() const { return FDomaines.constKeyValueBegin(); }
    auto end() const { return FDomaines.constKeyValueEnd(); }
    QList<TypeDomaine> ListeDomaines() const { return FDomaines.values(); }
    QList<std::pair<K, TypeDomaine>> ToArray() const {
        QList<std::pair<K, TypeDomaine>> r;
        r.reserve(FDomaines.size());
        for (auto it = FDomaines.cbegin(); it != FDomaines.cend(); ++it)
            r.append({it.key(), it.value()});
        return r;
    }

private:
    QHash<K, TypeDomaine> FDomaines;
};

using TDomaineParCardinal = TDomainePar<uint32_t>;
using TDomaineParDeuxRessources = TDomainePar<UTypeDeuxRessources>;
using TDomaineParEnsembleRessources = TDomainePar<TypeEnsembleGenreRessourceEtNumero>;
using TDomaineParGenreRessourceEtNumero = TDomainePar<TypeGenreRessourceEtNumero>;

extern template class TDomainePar<uint32_t>;
extern template class TDomainePar<UTypeDeuxRessources>;
extern template class TDomainePar<TypeEnsembleGenreRessourceEtNumero>;
extern template class TDomainePar<TypeGenreRessourceEtNumero>;
