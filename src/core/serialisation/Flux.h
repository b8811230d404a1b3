#pragma once

#include "core/socle/Exceptions.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

// The stream errors of the runtime, with their French texts.
TAV_EXCEPTION(EStreamError, Exception)
TAV_EXCEPTION(EReadError, EStreamError)
TAV_EXCEPTION(EWriteError, EStreamError)

// "Erreur de lecture du flux" and "Erreur d'écriture dans le flux".
QString MessageErreurLectureFlux();
QString MessageErreurEcritureFlux();

// "Erreur de lecture du flux": a read that did not deliver what it asked for.
[[noreturn]] void LeverErreurLectureFlux();
// "Erreur d'écriture dans le flux": a write that the stream did not take whole.
[[noreturn]] void LeverErreurEcritureFlux();

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

// A byte stream with a 64-bit position, which may stand beyond the end: a write there
// extends the stream, a read there delivers nothing.
class TStream {
public:
    TStream() = default;
    TStream(const TStream &) = delete;
    TStream &operator=(const TStream &) = delete;
    virtual ~TStream();

    // Each answers the number of bytes actually moved.
    virtual int64_t Read(void *ABuffer, int64_t ANombre) = 0;
    virtual int64_t Write(const void *ABuffer, int64_t ANombre) = 0;
    // Answers the new position; a target beyond the 64-bit range raises EStreamError.
    virtual int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) = 0;
    virtual int64_t GetSize() = 0;
    virtual void SetSize(int64_t ATaille) = 0;

    int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t APosition) { Seek(APosition, TSeekOrigin::soBeginning); }
    // The bytes between the position and the end (0 when the position is past it).
    int64_t Restant();

    // All or an error: EReadError / EWriteError.
    void ReadBuffer(void *ABuffer, int64_t ANombre);
    void WriteBuffer(const void *ABuffer, int64_t ANombre);
    // Copies up to ANombre bytes from ASource's position to this one's; answers the
    // number copied, which is short only when ASource ran out.
    int64_t CopierDepuis(TStream &ASource, int64_t ANombre);
};

// A growable stream held in memory. Its buffer grows by doubling and keeps its capacity
// when emptied, so that a stream reused for many small blocks allocates once.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;

    int64_t Read(void *ABuffer, int64_t ANombre) override;
    int64_t Write(const void *ABuffer, int64_t ANombre) override;
    int64_t Seek(int64_t ADecalage, TSeekOrigin AOrigine) override;
    int64_t GetSize() override { return FTaille; }
    // A larger size adds zero bytes; the position is kept.
    void SetSize(int64_t ATaille) override;

    void Clear();

    // The binary formatter's paths for a few bytes at a time, inline: each answers false
    // (nil), having moved nothing, when the general Write / Read must do the work (growth,
    // a position past the end, a short read or a negative count).
    bool EcrireDirect(const void *ABuffer, int64_t ANombre) {
        char *octets = EcrireEnPlace(ANombre);
        if (octets) std::memcpy(octets, ABuffer, size_t(ANombre));
        return octets;
    }
    // Room for ANombre bytes at the position, which moves past them: the caller fills them.
    char *EcrireEnPlace(int64_t ANombre) {
        if (ANombre < 0 || FPosition > FTaille || ANombre > FOctets.size() - FPosition)
            return nullptr;
        char *octets = FOctets.data() + FPosition;
        FPosition += ANombre;
        if (FPosition > FTaille) FTaille = FPosition;
        return octets;
    }
    // The ANombre bytes at the position, which moves past them.
    const char *LireEnPlace(int64_t ANombre) {
        if (ANombre < 0 || ANombre > FTaille - FPosition) return nullptr;
        const char *octets = FOctets.constData() + FPosition;
        FPosition += ANombre;
        return octets;
    }

    // The content, shared until either side changes it.
    const QByteArray &Octets() const;
    const char *Memoire() const { return FOctets.constData(); }

protected:
    // Bytes past FTaille are spare capacity; Octets trims them.
    mutable QByteArray FOctets;
    int64_t FTaille = 0;
    int64_t FPosition = 0;

private:
    // Sets the size to ATaille (larger), the new bytes cleared.
    void Etendre(int64_t ATaille);
};

// A memory stream made over a byte array.
class TBytesStream : public TMemoryStream {
public:
    TBytesStream() = default;
    explicit TBytesStream(const QByteArray &AOctets);
};
