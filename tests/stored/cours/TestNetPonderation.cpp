/*
 * Checks how weightings, a numerator over a denominator, are stored and which ones a base receives
 * by itself. The bytes and a round trip come first. The other tests follow the reference weighting
 * 60/60 and the protected 50/60, in an empty base and in one whose file already brings a 60/60.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetPonderation.h"

#include "school/cours/Ponderation.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NetPonderation, OctetsEtAllerRetour) {
    const TypeNetPonderation n{0x01020304, 1.5, 3.25, true};
    // The two doubles are copied from memory, eight bytes each, so the record is 4 + 16 + 1 = 21
    // bytes with no padding.
    QByteArray doubles(16, '\0');
    std::memcpy(doubles.data(), &n.Numerateur, 8);
    std::memcpy(doubles.data() + 8, &n.Denominateur, 8);
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + doubles + QByteArray(1, '\x01')).toHex().toStdString());

    TBasesEcole b;
    // 1.1 has no exact binary value, so any loss of precision on the way would show.
    b.Base->XiPonderation->Creer(TypePonderation{0, 1.1, 1, true});
    b.Base->XiPonderation->Creer(TypePonderation{0, 0, 60, false});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base gets 60/60 as the reference weighting and 50/60 as a protected default, once;
// only checking makes neither.
TEST(NetPonderation, NouvelleBase) {
    TBasesEcole b(false);
    const TXiPonderation &t = *b.Base->XiPonderation;
    b.Base->TraiterArticlesInitiaux(TXiPonderation::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.NumeroPonderationReservee(), 0u);
    for (int passage = 0; passage < 2; ++passage) {
        b.Base->TraiterArticlesInitiaux(TXiPonderation::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 2);
        const uint32_t reference = t.NumeroPonderationReservee();
        EXPECT_EQ(reference, t.NumeroDePonderation(60, 60));
        EXPECT_FALSE(t.EstPonderationProtegee(reference));
        EXPECT_TRUE(t.EstPonderationProtegee(t.NumeroDePonderation(50, 60)));
        EXPECT_FALSE(t.Get(t.NumeroDePonderation(50, 60))->DepuisSTSWEB);
    }
}

// A 60/60 read from the national file is the reference weighting: no second one is made.
TEST(NetPonderation, SoixanteSurSoixanteDepuisSTSWEB) {
    TBasesEcole b(false);
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetPonderation>(u"PONDERATION"_qs,
                                                       {TypeNetPonderation{9, 60, 60, true}})),
              QString());
    const TXiPonderation &t = *b.Base->XiPonderation;
    // Reading alone completes the table, without a call to TraiterArticlesInitiaux: the row read
    // plus one more. A second reference would make three.
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.Get(t.NumeroPonderationReservee())->Ident, 9u);
    EXPECT_TRUE(t.Get(t.NumeroPonderationReservee())->DepuisSTSWEB);
}
