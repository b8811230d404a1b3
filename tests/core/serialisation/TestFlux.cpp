/*
 * Exercises the in-memory stream at its two edges: a position past the end, which a later write or
 * growth fills with zeros, and a position so near the int64_t maximum that advancing would
 * overflow.
 */
#include "core/serialisation/Flux.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Flux, UnTrouLaisseParLaPositionSeLitEnZeros) {
    TMemoryStream flux;
    flux.WriteBuffer("\xAA\xBB", 2);
    // AA BB are dropped here and must not show through when the write at position 3 grows the
    // stream again.
    flux.SetSize(0);
    flux.SetPosition(3);
    flux.WriteBuffer("\x01", 1);
    EXPECT_EQ(flux.Octets(), QByteArray::fromHex("00000001"));
    flux.SetSize(6);
    EXPECT_EQ(flux.Octets(), QByteArray::fromHex("000000010000"));

    char lu[8];
    flux.SetPosition(5);
    EXPECT_EQ(flux.Read(lu, 8), 1);
    EXPECT_EQ(flux.Read(lu, 8), 0);
    EXPECT_THROW(flux.ReadBuffer(lu, 1), EReadError);
    flux.Clear();
    EXPECT_EQ(flux.GetSize(), 0);
    EXPECT_EQ(flux.Restant(), 0);
}

TEST(Flux, UnePositionQuiDeborderaitEstRefusee) {
    constexpr int64_t max = std::numeric_limits<int64_t>::max();
    TMemoryStream flux;
    flux.WriteBuffer("\x01\x02", 2);
    flux.SetPosition(max - 1);
    EXPECT_EQ(flux.Write("\x03\x04", 2), 0);
    EXPECT_THROW(flux.WriteBuffer("\x03\x04", 2), EWriteError);
    // max - 1 + 2 does not fit in int64_t, so the move is refused and the position stays.
    EXPECT_THROW(flux.Seek(2, TSeekOrigin::soCurrent), EStreamError);
    EXPECT_EQ(flux.GetPosition(), max - 1);
    EXPECT_THROW(flux.Seek(max, TSeekOrigin::soEnd), EStreamError);
    // Nothing was changed by the refusals.
    EXPECT_EQ(flux.GetSize(), 2);
    EXPECT_EQ(flux.Seek(-1, TSeekOrigin::soEnd), 1);
    EXPECT_EQ(flux.Seek(max - 1, TSeekOrigin::soCurrent), max);
}
