#pragma once

#include "core/serialisation/Flux.h"

#include <QByteArray>

#include <cstdint>

// A read-only window on ATaille bytes of a stream from ADebut: reading stops at its end, and
// its size is all a reader can size anything on. Over a memory stream it copies nothing.
class TFluxVue : public TStream {
public:
    // The ATaille bytes must be there (the caller checked them against the bytes left).
    TFluxVue(TStream &ASource, int64_t ADebut, int64_t ATaille);

    int64_t Read(void *ABuffer, int64_t ANombre) override;
    int64_t Write(const void *ABuffer, int64_t ANombre) override;
    int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) override;
    int64_t GetSize() override { return FTaille; }
    void SetSize(int64_t ATaille) override;

private:
    QByteArray FCopie;
    const char *FOctets;
    int64_t FTaille;
    int64_t FPosition = 0;
};
