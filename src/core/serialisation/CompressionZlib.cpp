/*
 * Packs byte buffers into zlib streams and unpacks them, growing the result in steps of at most
 * Pas bytes. Both functions feed zlib slices of at most TrancheMax bytes and trim the result to
 * what zlib wrote after each call. TFluxZ frees the zlib state on each way out, exceptions
 * included. Unpacking also holds the result to the caller's bound and takes only a buffer that is
 * one whole stream.
 */
#include "core/serialisation/CompressionZlib.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

TAV_RESSOURCE(CompressionZlib, RS_ErreurCompression, "Erreur de compression")
TAV_RESSOURCE(CompressionZlib, RS_ErreurDecompression, "Erreur de décompression")
TAV_RESSOURCE(CompressionZlib, RS_TailleDepassee,
              "Erreur de décompression : le contenu dépasse %s octets")

namespace {
// zlib counts in uInt: long buffers go in slices of this size at most.
constexpr qsizetype TrancheMax = qsizetype(std::numeric_limits<uInt>::max() / 2);
constexpr qsizetype Pas = 64 * 1024;

[[noreturn]] void ErreurCompression() {
    throw EZCompressionError(ChargerChaineRessourceTraduite(CompressionZlib_RS_ErreurCompression));
}

[[noreturn]] void ErreurDecompression() {
    throw EZDecompressionError(
        ChargerChaineRessourceTraduite(CompressionZlib_RS_ErreurDecompression));
}

struct TFluxZ {
    z_stream Z{};
    bool Deflation;
    // Deflation must match the init call made, since deflate and inflate keep different states.
    // The end call also runs when init failed; zlib then finds no state and only returns an error.
    ~TFluxZ() { Deflation ? deflateEnd(&Z) : inflateEnd(&Z); }
};
} // namespace

QByteArray CompresserZlib(const QByteArray &AOctets, int32_t ANiveau) {
    if (ANiveau < -1 || ANiveau > 9) ErreurCompression();
    TFluxZ flux{{}, true};
    if (deflateInit(&flux.Z, ANiveau) != Z_OK) ErreurCompression();
    QByteArray r;
    const auto *entree = reinterpret_cast<const Bytef *>(AOctets.constData());
    qsizetype restant = AOctets.size();
    int etat = Z_OK;
    do {
        const qsizetype tranche = std::min(restant, TrancheMax);
        flux.Z.next_in = const_cast<Bytef *>(entree);
        flux.Z.avail_in = uInt(tranche);
        entree += tranche;
        restant -= tranche;
        // Z_FINISH goes with the last slice only. An empty input still makes one pass, with a
        // slice of 0, and yields a complete stream.
        const int vidage = restant == 0 ? Z_FINISH : Z_NO_FLUSH;
        do {
            const qsizetype ecrit = r.size();
            r.resize(ecrit + Pas);
            flux.Z.next_out = reinterpret_cast<Bytef *>(r.data() + ecrit);
            flux.Z.avail_out = uInt(Pas);
            etat = deflate(&flux.Z, vidage);
            // Other codes pass: when the output was filled exactly, one more call can find nothing
            // to do and give Z_BUF_ERROR, which is no failure. The final state is tested after the
            // loops.
            if (etat == Z_STREAM_ERROR) ErreurCompression();
            r.resize(ecrit + Pas - qsizetype(flux.Z.avail_out));
        } while (flux.Z.avail_out == 0);
    } while (restant > 0);
    if (etat != Z_STREAM_END) ErreurCompression();
    return r;
}

QByteArray DecompresserZlib(const QByteArray &AOctets, int64_t ATailleMaximale) {
    // A negative bound would make a negative step, which zlib reads as gigabytes of room.
    ATailleMaximale = std::max<int64_t>(ATailleMaximale, 0);
    TFluxZ flux{{}, false};
    if (inflateInit(&flux.Z) != Z_OK) ErreurDecompression();
    QByteArray r;
    const auto *entree = reinterpret_cast<const Bytef *>(AOctets.constData());
    qsizetype restant = AOctets.size();
    int etat = Z_OK;
    while (etat != Z_STREAM_END) {
        if (flux.Z.avail_in == 0 && restant > 0) {
            const qsizetype tranche = std::min(restant, TrancheMax);
            flux.Z.next_in = const_cast<Bytef *>(entree);
            flux.Z.avail_in = uInt(tranche);
            entree += tranche;
            restant -= tranche;
        }
        const qsizetype ecrit = r.size();
        // One step past the bound is enough to tell that the content passes it.
        const int64_t reste = ATailleMaximale - ecrit;
        // With a bound of 100 and nothing written yet, the step is 101: content of 100 bytes
        // leaves one byte unused, while longer content fills the 101st and raises. reste is never
        // negative, as a result past the bound has already raised.
        const qsizetype pas = reste < Pas ? qsizetype(reste + 1) : Pas;
        r.resize(ecrit + pas);
        flux.Z.next_out = reinterpret_cast<Bytef *>(r.data() + ecrit);
        flux.Z.avail_out = uInt(pas);
        etat = inflate(&flux.Z, Z_NO_FLUSH);
        r.resize(ecrit + pas - qsizetype(flux.Z.avail_out));
        // Z_BUF_ERROR: no progress with room left, so the buffer ends before the stream.
        if (etat != Z_OK && etat != Z_STREAM_END) ErreurDecompression();
        if (r.size() > ATailleMaximale)
            throw EZDecompressionTropVolumineuse(
                Format(ChargerChaineRessourceTraduite(CompressionZlib_RS_TailleDepassee),
                       QString::number(ATailleMaximale)));
    }
    if (flux.Z.avail_in != 0 || restant != 0) ErreurDecompression();
    return r;
}
