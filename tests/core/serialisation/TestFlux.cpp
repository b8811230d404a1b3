#include "core/serialisation/Flux.h"

#include <gtest/gtest.h>

TEST(Flux, UnTrouLaisseParLaPositionSeLitEnZeros) {
    TMemoryStream flux;
    flux.WriteBuffer("\xAA\xBB", 2);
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
