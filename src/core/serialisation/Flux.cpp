/*
 * Provides byte streams in two layers: checked transfers and copying, written once on top of the
 * virtual Read, Write, Seek and GetSize, and a memory stream that supplies these over a byte
 * array. The memory stream's methods share the array, the logical size and the position. The array
 * may be longer than the content, so the end is FTaille and not the array's size, and neither size
 * nor position goes negative. A short count from Read or Write turns into an exception in
 * ReadBuffer and WriteBuffer.
 */
#include "core/serialisation/Flux.h"

#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cstring>

TAV_RESSOURCE(Flux, RS_ErreurLecture, "Erreur de lecture du flux")
TAV_RESSOURCE(Flux, RS_ErreurEcriture, "Erreur d'écriture dans le flux")
TAV_RESSOURCE(Flux, RS_PositionHorsLimites, "La position demandée dépasse les limites du flux")

QString MessageErreurLectureFlux() { return ChargerChaineRessourceTraduite(Flux_RS_ErreurLecture); }

QString MessageErreurEcritureFlux() {
    return ChargerChaineRessourceTraduite(Flux_RS_ErreurEcriture);
}

void LeverErreurLectureFlux() { throw EReadError(MessageErreurLectureFlux()); }

void LeverErreurEcritureFlux() { throw EWriteError(MessageErreurEcritureFlux()); }

TStream::~TStream() = default;

int64_t TStream::Restant() {
    const int64_t position = GetPosition();
    return std::max<int64_t>(0, GetSize() - position);
}

// A zero count never reaches Read, so ABuffer may then be null. On a short read the bytes already
// delivered stay consumed.
void TStream::ReadBuffer(void *ABuffer, int64_t ANombre) {
    if (ANombre != 0 && Read(ABuffer, ANombre) != ANombre) LeverErreurLectureFlux();
}

void TStream::WriteBuffer(const void *ABuffer, int64_t ANombre) {
    if (ANombre != 0 && Write(ABuffer, ANombre) != ANombre) LeverErreurEcritureFlux();
}

int64_t TStream::CopierDepuis(TStream &ASource, int64_t ANombre) {
    if (auto *memoire = dynamic_cast<TMemoryStream *>(&ASource)) {
        const int64_t debut = memoire->GetPosition();
        const int64_t n = std::min(ANombre, memoire->Restant());
        if (n <= 0) return 0;
        WriteBuffer(memoire->Memoire() + debut, n);
        // The source moves only after WriteBuffer has succeeded, so a failed write leaves it where
        // it was.
        memoire->SetPosition(debut + n);
        return n;
    }
    // Bounded by what the source holds, so that a large count never sizes the buffer.
    char tampon[64 * 1024];
    int64_t copies = 0;
    while (copies < ANombre) {
        const int64_t voulu = std::min<int64_t>(ANombre - copies, sizeof tampon);
        const int64_t lus = ASource.Read(tampon, voulu);
        if (lus <= 0) break;
        WriteBuffer(tampon, lus);
        copies += lus;
        // A short read ends the copy without another call: 150000 bytes asked of a long enough
        // source go as 65536, 65536 and 18928.
        if (lus < voulu) break;
    }
    return copies;
}

int64_t TMemoryStream::Read(void *ABuffer, int64_t ANombre) {
    // Past the end the difference is negative, which gives 0 and leaves the position alone.
    const int64_t n = std::min<int64_t>(ANombre, FTaille - FPosition);
    if (n <= 0) return 0;
    std::memcpy(ABuffer, FOctets.constData() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

void TMemoryStream::Etendre(int64_t ATaille) {
    // Capacity at least doubles: with 256 bytes held, a size of 300 allocates 512.
    if (ATaille > FOctets.size())
        FOctets.resize(std::max<int64_t>({ATaille, 2 * FOctets.size(), 256}));
    // The spare bytes hold anything: what a longer size uncovers reads as zeros.
    if (ATaille > FTaille) std::memset(FOctets.data() + FTaille, 0, size_t(ATaille - FTaille));
    FTaille = ATaille;
}

int64_t TMemoryStream::Write(const void *ABuffer, int64_t ANombre) {
    int64_t fin;
    // An end past the largest position takes nothing: the short write is the caller's error.
    if (ANombre <= 0 || __builtin_add_overflow(FPosition, ANombre, &fin)) return 0;
    // With size 10 and position 15, writing 5 bytes first clears 10 to 14, then fills 15 to 19 and
    // leaves the size at 20. An end within the content only overwrites.
    if (fin > FTaille) {
        // Only a gap left by a position past the end needs clearing.
        if (FPosition > FTaille) Etendre(FPosition);
        if (fin > FOctets.size()) FOctets.resize(std::max<int64_t>({fin, 2 * FOctets.size(), 256}));
        FTaille = fin;
    }
    std::memcpy(FOctets.data() + FPosition, ABuffer, size_t(ANombre));
    FPosition = fin;
    return ANombre;
}

int64_t TMemoryStream::Seek(int64_t ADecalage, TSeekOrigin AOrigine) {
    const int64_t base = AOrigine == TSeekOrigin::soCurrent ? FPosition
                         : AOrigine == TSeekOrigin::soEnd   ? FTaille
                                                            : 0;
    int64_t p;
    if (__builtin_add_overflow(base, ADecalage, &p))
        throw EStreamError(ChargerChaineRessourceTraduite(Flux_RS_PositionHorsLimites));
    // A target before the start stops at 0: from the end of 10 bytes, -4 gives 6 and -20 gives 0.
    FPosition = std::max<int64_t>(0, p);
    return FPosition;
}

// Shrinking keeps the array and the position, which may then stand past the end.
void TMemoryStream::SetSize(int64_t ATaille) {
    if (ATaille > FTaille)
        Etendre(ATaille);
    else
        FTaille = std::max<int64_t>(0, ATaille);
}

void TMemoryStream::Clear() {
    FTaille = 0;
    FPosition = 0;
}

const QByteArray &TMemoryStream::Octets() const {
    // Callers must see the content without spare bytes. The reference is to the live array, which
    // a later write may lengthen again, so keep a copy to hold the content.
    if (FOctets.size() != FTaille) FOctets.resize(FTaille);
    return FOctets;
}

TBytesStream::TBytesStream(const QByteArray &AOctets) {
    // The array is shared with the caller's until the first write, whose data() call detaches it.
    FOctets = AOctets;
    FTaille = AOctets.size();
}
