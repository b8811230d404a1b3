/*
 * Serves a fixed byte range of another stream as a read-only stream of its own, pointing into a
 * memory stream or holding one copy of the range.
 */
#include "data/fichier/FluxVue.h"

#include <algorithm>
#include <cstring>

TFluxVue::TFluxVue(TStream &ASource, int64_t ADebut, int64_t ATaille) : FTaille(ATaille) {
    if (auto *memoire = dynamic_cast<TMemoryStream *>(&ASource)) {
        // The view keeps a bare pointer into the source's memory, so the source must outlive it
        // and keep its buffer in place.
        FOctets = memoire->Memoire() + ADebut;
        return;
    }
    const int64_t position = ASource.GetPosition();
    FCopie.resize(qsizetype(ATaille));
    ASource.SetPosition(ADebut);
    ASource.ReadBuffer(FCopie.data(), ATaille);
    ASource.SetPosition(position);
    FOctets = FCopie.constData();
}

int64_t TFluxVue::Read(void *ABuffer, int64_t ANombre) {
    // Seek may go past the end: with size 10 and position 12 the difference -2 is clamped to 0, so
    // nothing is read.
    const int64_t n = std::clamp<int64_t>(FTaille - FPosition, 0, std::max<int64_t>(ANombre, 0));
    if (n > 0) std::memcpy(ABuffer, FOctets + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int64_t TFluxVue::Write(const void *, int64_t) { return 0; }

int64_t TFluxVue::Seek(int64_t ADecalage, TSeekOrigin AOrigine) {
    const int64_t base = AOrigine == TSeekOrigin::soBeginning ? 0
                         : AOrigine == TSeekOrigin::soCurrent ? FPosition
                                                              : FTaille;
    int64_t p;
    if (__builtin_add_overflow(base, ADecalage, &p)) throw EStreamError(MessageErreurLectureFlux());
    FPosition = std::max<int64_t>(0, p);
    return FPosition;
}

void TFluxVue::SetSize(int64_t) { LeverErreurEcritureFlux(); }
