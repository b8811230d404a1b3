/*
 * Checks zlib compression by round trips at several levels, by damaged buffers that decompression
 * must refuse, and by the bound on the size of the output. Buffers that are damaged or incomplete
 * raise EZDecompressionError, while content larger than the bound raises
 * EZDecompressionTropVolumineuse. The damaged ones are mostly derived from one good buffer.
 */
#include "core/serialisation/CompressionZlib.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// A linear congruential generator with a fixed seed gives the same hardly compressible bytes on
// each run. Only the top eight bits are kept, since the low bits of such a generator repeat after
// short periods.
QByteArray Motif(qsizetype ATaille) {
    QByteArray r(ATaille, Qt::Uninitialized);
    uint32_t x = 12345;
    for (char &c : r) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return r;
}
} // namespace

TEST(CompressionZlib, AllerRetour) {
    const struct {
        const char *Cas;
        QByteArray Octets;
        int32_t Niveau;
    } cas[] = {
        {"empty", QByteArray(), NiveauCompressionZlibParDefaut},
        {"short text", QByteArray("<a>texte</a>"), NiveauCompressionZlibParDefaut},
        {"many output steps", QByteArray(1 << 20, 'x'), NiveauCompressionZlibParDefaut},
        {"incompressible", Motif(300 * 1024), 9},
        {"stored", Motif(1000), 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(DecompresserZlib(CompresserZlib(c.Octets, c.Niveau)), c.Octets) << c.Cas;
    // zlib's header of its default level.
    const QByteArray z = CompresserZlib(QByteArray("abc"));
    // The two header bytes form a multiple of 31, as zlib requires: 0x789C = 30876 = 31 * 996.
    EXPECT_EQ(uint8_t(z[0]), 0x78);
    EXPECT_EQ(uint8_t(z[1]), 0x9C);
    // The levels of zlib end at 9.
    EXPECT_THROW(CompresserZlib(QByteArray("abc"), 10), EZCompressionError);
}

TEST(CompressionZlib, TamponsRefuses) {
    const QByteArray bon = CompresserZlib(QByteArray(5000, 'a') + Motif(5000));
    // Flipping one bit of the final four-byte checksum leaves the compressed data whole, so only
    // the last comparison can refuse it.
    QByteArray altere = bon;
    altere[altere.size() - 1] = char(altere[altere.size() - 1] ^ 1); // the checksum
    const struct {
        const char *Cas;
        QByteArray Octets;
    } cas[] = {
        {"empty", QByteArray()},
        {"not zlib", QByteArray("<racine/>")},
        {"cut short", bon.left(bon.size() / 2)},
        {"no checksum", bon.left(bon.size() - 4)},
        {"bytes after the end", bon + QByteArray("x")},
        {"wrong checksum", altere},
    };
    for (const auto &c : cas)
        EXPECT_THROW(DecompresserZlib(c.Octets), EZDecompressionError) << c.Cas;
}

TEST(CompressionZlib, Borne) {
    const QByteArray contenu(100000, '\0');
    const QByteArray z = CompresserZlib(contenu);
    // The bound is inclusive: 100000 bytes pass under 100000 and fail under 99999.
    EXPECT_EQ(DecompresserZlib(z, 100000), contenu);
    EXPECT_THROW(DecompresserZlib(z, 99999), EZDecompressionTropVolumineuse);
    EXPECT_THROW(DecompresserZlib(z, 0), EZDecompressionTropVolumineuse);
    // A negative bound is no room at all; the largest one is no bound.
    EXPECT_THROW(DecompresserZlib(z, -5), EZDecompressionTropVolumineuse);
    EXPECT_EQ(DecompresserZlib(CompresserZlib(QByteArray()), -5), QByteArray());
    EXPECT_EQ(DecompresserZlib(z, std::numeric_limits<int64_t>::max()), contenu);
    // A small buffer whose content passes the default bound.
    const QByteArray bombe = CompresserZlib(QByteArray(TailleDecompresseeMaximale + 1, '\0'));
    EXPECT_LT(bombe.size(), 100 * 1024);
    EXPECT_THROW(DecompresserZlib(bombe), EZDecompressionTropVolumineuse);
    // Content of exactly the default bound passes; one byte more was refused above.
    EXPECT_EQ(DecompresserZlib(CompresserZlib(QByteArray(TailleDecompresseeMaximale, 'z'))).size(),
              TailleDecompresseeMaximale);
}
