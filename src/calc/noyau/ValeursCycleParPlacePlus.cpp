/*
 * Narrows the domain of a start place during the range walks, from a course's mask and from a
 * table of exclusions. Both mask functions take their offsets from the same TDecalages, so they
 * agree on which places of the course lie in the range.
 */
#include "calc/noyau/ValeursCycleParPlacePlus.h"

#include "calc/conteneurs/TableauDomaine.h"

#include <algorithm>

// For n places a day, ~0 / n + 1 is 2^64 / n rounded up when n is at least 2. With n = 1 the sum
// would wrap to 0 and n = 0 cannot divide, so both store 0, which Jour handles apart.
TValeursCycleParPlacePlus::TValeursCycleParPlacePlus(const TypeInfoGrilleCalcul &AInfoBase)
    : TValeursCycleParPlace(int32_t(AInfoBase.PlacesParCycle)), FInfoBase(AInfoBase),
      FInverseParJour(AInfoBase.PlacesParJour >= 2 ? ~uint64_t(0) / AInfoBase.PlacesParJour + 1
                                                   : 0) {}

namespace {
// The offsets k of the course at APlace with APlace + k in ADebut..AFin.
struct TDecalages {
    // Signed 64-bit bounds, since ADebut - APlace may be negative. A course of 3 at place 10
    // against 11..20 gives offsets 1 to 2; Min > Max means none.
    int64_t Min, Max;
    TDecalages(const TMasqueCours &AMasque, int32_t APlace, uint32_t ADebut, uint32_t AFin,
               uint32_t ADuree)
        : Min(std::max<int64_t>(0, int64_t(ADebut) - APlace)),
          Max(std::min<int64_t>({int64_t(std::max<uint32_t>(ADuree, 1)) - 1, int64_t(AFin) - APlace,
                                 int64_t(AMasque.Duree()) - 1})) {}
};
} // namespace

TypeDomaine TValeursCycleParPlacePlus::DomaineMasque(const TMasqueCours &AMasque, int32_t APlace,
                                                     uint32_t ADebut, uint32_t AFin,
                                                     uint32_t ADuree, TypeDomaine AFiltre) {
    const TDecalages k(AMasque, APlace, ADebut, AFin, ADuree);
    for (int64_t i = k.Min; i <= k.Max; ++i) {
        const TypeDomaine m(AMasque.GetDomaine(uint32_t(i)).Valeur & AFiltre.Valeur);
        if (!m.EstVide()) return m;
    }
    return TypeDomaine();
}

TypeDomaine TValeursCycleParPlacePlus::DomaineMasqueUnion(const TMasqueCours &AMasque,
                                                          int32_t APlace, uint32_t ADebut,
                                                          uint32_t AFin, uint32_t ADuree) {
    const TDecalages k(AMasque, APlace, ADebut, AFin, ADuree);
    uint64_t d = 0;
    for (int64_t i = k.Min; i <= k.Max; ++i) d |= AMasque.GetDomaine(uint32_t(i)).Valeur;
    return TypeDomaine(d);
}

// A null table or an index outside it excludes nothing.
TypeDomaine TValeursCycleParPlacePlus::Exclusion(const TTableauDomaine *AExclus, int32_t AIndice) {
    return AExclus && AIndice >= 0 && AIndice < AExclus->Count() ? AExclus->GetDomaine(AIndice)
                                                                 : TypeDomaine();
}
