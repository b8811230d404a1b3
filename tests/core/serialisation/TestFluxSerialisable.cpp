#include "core/serialisation/OutilsSerialisation.h"

#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/FormatSerialisation.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

QByteArray Chaine(const char *ATexte) {
    return Ecrire([&](TBinaryFormatter *f) { f->WriteString(QString::fromUtf8(ATexte)); });
}

// A formatter that hides its binary operations.
class TSansBinaireEssai : public TBinaryFormatter {
public:
    using TBinaryFormatter::TBinaryFormatter;
    bool TrouverInterface(const TGUID &AIID, void **AObj) override {
        // The class still has the binary operations; only the query for them fails. The other
        // interfaces go on to the base, so the failure comes from this one alone.
        if (AIID == IBinaryFormatter::IID) {
            *AObj = nullptr;
            return false;
        }
        return TBinaryFormatter::TrouverInterface(AIID, AObj);
    }
};

TObjetPossede<TFluxSerialisable> Relire(const QByteArray &AOctets) {
    return ConvertirInstance<TFluxSerialisable>(
        Lecteur(AOctets)->ReadObjectInstance(TFSTout::ClassType()));
}

} // namespace

using FluxSerialisable = TestSerialisation;

TEST_F(FluxSerialisable, LongueurOctetsPuisPosition) {
    TFluxSerialisable flux(Hex("ABCDEF"));
    flux.SetPosition(2);
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteObjectInstance(flux.CommeInterface(), TFSTout::ClassType());
    });
    // The length 3 is a little-endian 32-bit integer, the position 2 a little-endian 64-bit one.
    EXPECT_EQ(octets, Chaine("TFLUXSERIALISABLE") + Hex("03000000 ABCDEF 0200000000000000"));
    // Writing has to copy the whole content, not just what follows position 2, and leave the
    // position where it was.
    EXPECT_EQ(flux.GetPosition(), 2);

    const auto lu = Relire(octets);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Octets(), Hex("ABCDEF"));
    EXPECT_EQ(lu->GetPosition(), 2);
}

TEST_F(FluxSerialisable, UnFluxVideNeCopieRien) {
    TFluxSerialisable vide;
    const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
        f->WriteObjectInstance(vide.CommeInterface(), TFSTout::ClassType());
    });
    EXPECT_EQ(octets, Chaine("TFLUXSERIALISABLE") + Hex("00000000 0000000000000000"));
    const auto lu = Relire(octets);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetSize(), 0);
}

TEST_F(FluxSerialisable, SeulLeFormateurBinaireLeConnait) {
    TFluxSerialisable flux(Hex("01"));
    EXPECT_THROW(Ecrire<TSansBinaireEssai>([&](TSansBinaireEssai *f) {
                     f->WriteObjectInstance(flux.CommeInterface(), TFSTout::ClassType());
                 }),
                 EIntfCastError);
}

TEST_F(FluxSerialisable, UnePositionHorsDuFluxEstRefusee) {
    struct CasPosition {
        int64_t position;
        bool acceptee;
    };
    // The end itself, 3 for three bytes, is a valid position; 4 is the first one refused. The low
    // 32 bits of 1 << 41 are zero, so a reader that cut the value to 32 bits would wrongly accept
    // it as 0.
    const CasPosition cas[] = {
        {0, true},
        {3, true},
        {-1, false},
        {4, false},
        {int64_t(1) << 41, false},
        {std::numeric_limits<int64_t>::max(), false},
        {std::numeric_limits<int64_t>::min(), false},
    };
    for (const CasPosition &c : cas) {
        const QByteArray octets = Ecrire([&](TBinaryFormatter *f) {
            f->WriteString(QStringLiteral("TFLUXSERIALISABLE"));
            f->WriteBytes(Hex("ABCDEF"));
            f->WriteInt64(c.position);
        });
        if (c.acceptee) {
            const auto lu = Relire(octets);
            ASSERT_TRUE(lu) << c.position;
            EXPECT_EQ(lu->GetPosition(), c.position);
            continue;
        }
        try {
            Relire(octets);
            // Reached only when the bad position was read without an exception.
            ADD_FAILURE() << c.position;
        } catch (const EReadError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux")) << c.position;
        }
    }
}
