#include "core/socle/ChaineRessource.h"

#include <atomic>

namespace {

std::atomic<TTraductionChaineRessource> GTraduction{nullptr};

} // namespace

QString ChargerChaineRessourceTraduite(const TChaineRessource &AChaine) {
    if (const TTraductionChaineRessource t = GTraduction.load(std::memory_order_acquire))
        return t(AChaine);
    return QString::fromUtf16(AChaine.Texte);
}

void DefinirTraductionChaineRessource(TTraductionChaineRessource ATraduction) {
    GTraduction.store(ATraduction, std::memory_order_release);
}
