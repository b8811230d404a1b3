#include "services/nomenclatures/RandomObjet.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/tables/Codage.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <limits>
#include <vector>

TAV_RESSOURCE(RandomObjet, RS_AucuneValeurAutorisee, "aucune valeur autorisée")

namespace {

// Uniform in 0 .. ANombre - 1 for any 32-bit count: the codage's draw takes a signed count,
// so a larger one is made of two 16-bit halves and rejected above the last whole multiple.
uint32_t TirageIndice(uint32_t ANombre) {
    constexpr uint32_t MaxSigne = uint32_t(std::numeric_limits<int32_t>::max());
    if (ANombre <= MaxSigne) return uint32_t(TCustomCodage::TirageUniforme(int32_t(ANombre)));
    constexpr uint64_t Plage = uint64_t(1) << 32;
    const uint64_t borne = Plage - Plage % ANombre;
    uint64_t v;
    do {
        v = (uint64_t(TCustomCodage::TirageUniforme(1 << 16)) << 16) |
            uint64_t(TCustomCodage::TirageUniforme(1 << 16));
    } while (v >= borne);
    return uint32_t(v % ANombre);
}

} // namespace

uint32_t TRandomObjet::GetCardinal(uint32_t AMaxElement, std::span<const uint32_t> AInterdits) {
    std::vector<uint32_t> interdits;
    interdits.reserve(AInterdits.size());
    for (const uint32_t v : AInterdits)
        if (v >= 1 && v <= AMaxElement) interdits.push_back(v);
    std::sort(interdits.begin(), interdits.end());
    interdits.erase(std::unique(interdits.begin(), interdits.end()), interdits.end());

    const uint32_t autorisees = AMaxElement - uint32_t(interdits.size());
    if (autorisees == 0)
        throw EArgumentInvalide(
            ChargerChaineRessourceTraduite(RandomObjet_RS_AucuneValeurAutorisee));

    // The rank-th allowed value: each forbidden value at or below the candidate pushes it
    // one further, in increasing order, so the candidate never lands on one.
    uint32_t valeur = TirageIndice(autorisees) + 1;
    for (const uint32_t f : interdits) {
        if (f > valeur) break;
        ++valeur;
    }
    return valeur;
}
