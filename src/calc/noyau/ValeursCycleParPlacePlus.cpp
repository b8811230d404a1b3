#include "calc/noyau/ValeursCycleParPlacePlus.h"

#include "calc/conteneurs/TableauDomaine.h"

#include <algorithm>

TValeursCycleParPlacePlus::TValeursCycleParPlacePlus(const TypeInfoGrilleCalcul &AInfoBase)
    : TValeursCycleParPlace(int32_t(AInfoBase.PlacesParCycle)), FInfoBase(AInfoBase) {}

TValeursCycleParPlacePlus::TypeFenetre
TValeursCycleParPlacePlus::Fenetre(uint32_t ADebut, uint32_t AFin, uint32_t ADuree) const {
    TypeFenetre f;
    const uint32_t ppj = FInfoBase.PlacesParJour;
    if (ppj == 0 || ADebut > AFin) return f;
    // The days in 32 bits: a 64-bit division costs several times more on every walk.
    const int64_t debutJour = int64_t(ADebut / ppj) * ppj;
    int64_t premiere;
    if (ADuree == 0)
        premiere = ADebut;
    else if (int64_t(ADebut) + 1 <= debutJour + ADuree)
        premiere = debutJour;
    else
        premiere = int64_t(ADebut) + 1 - ADuree;
    int64_t derniere = std::min<int64_t>(AFin, (int64_t(AFin / ppj) + 1) * ppj - ADuree);
    // Never a start outside the table, whatever the range asked.
    derniere = std::min<int64_t>(derniere, int64_t(NombrePlaces()) - 1);
    premiere = std::max<int64_t>(premiere, 0);
    if (premiere <= derniere) {
        f.Premiere = int32_t(premiere);
        f.Derniere = int32_t(derniere);
    }
    return f;
}

namespace {
// The offsets k of the course at APlace with APlace + k in ADebut..AFin.
struct TDecalages {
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

TypeDomaine TValeursCycleParPlacePlus::Exclusion(const TTableauDomaine *AExclus, int32_t AIndice) {
    return AExclus && AIndice >= 0 && AIndice < AExclus->Count() ? AExclus->GetDomaine(AIndice)
                                                                 : TypeDomaine();
}
