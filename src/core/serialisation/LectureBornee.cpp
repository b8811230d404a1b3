#include "core/serialisation/LectureBornee.h"

#include "core/serialisation/Flux.h"
#include "core/serialisation/Formateur.h"

#include <algorithm>

void VerifierNombreLu(TStream *AFlux, int64_t ANombre, int64_t ATailleMinimale) {
    if (ANombre < 0 || ANombre > AFlux->Restant() / std::max<int64_t>(1, ATailleMinimale))
        LeverErreurLectureFlux();
}

void VerifierNombreLu(IFormatter *AFormateur, int64_t ANombre, int64_t ATailleMinimale) {
    VerifierNombreLu(AFormateur->GetStream(), ANombre, ATailleMinimale);
}

int32_t LireNombreBorne(IFormatter *AFormateur, int64_t ATailleMinimale) {
    const int32_t n = AFormateur->ReadLongInt();
    VerifierNombreLu(AFormateur, n, ATailleMinimale);
    return n;
}

int64_t TailleMinimaleValeur(IFormatter *AFormateur, const TInfoType *AInfo) {
    auto *f = dynamic_cast<TCustomFormateur *>(AFormateur);
    return f ? f->TailleMinimaleValeur(AInfo) : 1;
}
