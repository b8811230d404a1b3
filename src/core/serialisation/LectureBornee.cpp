/*
 * Refuses a count whose elements could not fit in the bytes left to read; both VerifierNombreLu
 * overloads end in VerifierNombre and differ in where they get that remainder.
 */
#include "core/serialisation/LectureBornee.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"

#include <algorithm>

namespace {

void VerifierNombre(int64_t ARestant, int64_t ANombre, int64_t ATailleMinimale) {
    // Dividing the remainder avoids the overflow that multiplying the count could cause: with 10
    // bytes left and 4 per element, 10 / 4 is 2, so a count of 3 is refused.
    if (ANombre < 0 || ANombre > ARestant / std::max<int64_t>(1, ATailleMinimale))
        LeverErreurLectureFlux();
}

} // namespace

void VerifierNombreLu(TStream *AFlux, int64_t ANombre, int64_t ATailleMinimale) {
    VerifierNombre(AFlux->Restant(), ANombre, ATailleMinimale);
}

int64_t OctetsRestants(IFormatter *AFormateur) {
    auto *formateur = dynamic_cast<TCustomFormateur *>(AFormateur);
    return formateur ? formateur->OctetsRestants() : AFormateur->GetStream()->Restant();
}

void VerifierNombreLu(IFormatter *AFormateur, int64_t ANombre, int64_t ATailleMinimale) {
    VerifierNombre(OctetsRestants(AFormateur), ANombre, ATailleMinimale);
}

int32_t LireNombreBorne(IFormatter *AFormateur, int64_t ATailleMinimale) {
    const int32_t n = AFormateur->ReadLongInt();
    // The count has been consumed by now, so its own bytes are not part of the remainder.
    VerifierNombreLu(AFormateur, n, ATailleMinimale);
    return n;
}

int64_t TailleMinimaleValeur(IFormatter *AFormateur, const TInfoType *AInfo) {
    auto *f = dynamic_cast<TCustomFormateur *>(AFormateur);
    return f ? f->TailleMinimaleValeur(AInfo) : 1;
}
