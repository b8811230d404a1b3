/*
 * Checks annual credits through a round trip, the exact bytes of one record, and two older
 * layouts. Pupils and mentions are made in the target before an older record is read, because the
 * record names them by identifier. The base's version decides which layout is expected, so each
 * block pairs a version with the matching record type. Fields that a layout lacks must come back
 * as none or 0.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetCreditAnnuel.h"

#include "school/classes/Eleve.h"
#include "school/notation/CreditAnnuel.h"
#include "school/notation/Mention.h"

#include <gtest/gtest.h>

namespace {

// Returns null when the table is empty and also when it holds several rows, so a caller's check
// for null proves that exactly one credit was read.
const TypeCreditAnnuel *SeulCredit(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiCreditAnnuel->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiCreditAnnuel->GetArticleExistant(n.first()) : nullptr;
}

// A mention of the user's, for a base read into, whose mentions come from the file.
uint32_t CreerMentionDesCredits(const TBasesEcole &AB) {
    TypeMention m;
    // Fills the fields the test does not care about before the label is set; the other way round
    // the label could be overwritten.
    AB.Base->XiMention->ValeursParDefautDe(m);
    m.Libelle = QStringLiteral("Assez bien");
    return AB.Base->XiMention->Creer(m);
}

} // namespace

TEST(NetCreditAnnuel, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    const uint32_t mention = CreerMentionDesCredits(b);
    ASSERT_NE(mention, 0u);
    // One pupil has two credits, told apart by the year. The second covers the other end of the
    // fields: a count of -1, not locked, no mention and no attendance.
    b.Base->XiCreditAnnuel->Creer(
        TypeCreditAnnuel{0, eleve, 2024, 12, true, mention, taaiMoinsDes3QuartsAvecDispence});
    b.Base->XiCreditAnnuel->Creer(TypeCreditAnnuel{0, eleve, 2025, -1, false, 0, taaiNone});
    // The pupils are not stored yet: the same pupil is made in the base read into.
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &c) { c.Base->LoginEleves(); }).toStdString(),
              "");
}

TEST(NetCreditAnnuel, OctetsDeLEnregistrement) {
    // The record takes 22 bytes: four numbers of 4 bytes, one byte for the lock, 4 for the mention
    // and one for the attendance. No padding may slip in after the single byte.
    const TypeNetCreditAnnuel c{1, 2, 2024, 7, true, 3, taaiMoinsDes3Quarts};
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(),
              (OctetsU32(1) + OctetsU32(2) + OctetsU32(2024) + OctetsU32(7) +
               QByteArray(1, char(1)) + OctetsU32(3) + QByteArray(1, char(taaiMoinsDes3Quarts)))
                  .toHex()
                  .toStdString());
}

// The older layouts: below 2017 no attendance; below 27.0.2 no mention either, whatever the
// base holds.
TEST(NetCreditAnnuel, AnciennesFormes) {
    const QString tag = QStringLiteral("CREDITANNUEL");
    {
        // 27.0.2 is the first version whose record has a mention, and it still lacks the
        // attendance.
        TBasesEcole cible(false, {27, 0, 2, 0});
        const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Durand"));
        const uint32_t mention = CreerMentionDesCredits(cible);
        ASSERT_NE(mention, 0u);
        // Makes sure that the version selected the layout under test, before a record of that
        // layout is read.
        EXPECT_EQ(cible.Net->Table(tag)->ClassName(), QStringLiteral("TNetCreditAnnuelAvant2017"));
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetCreditAnnuelAvant2017>(
                          tag, {{1, cible.Base->XiEleve->IdentDeNumero(eleve), 2020, 5, true,
                                 cible.Base->XiMention->IdentDeNumero(mention)}}))
                      .toStdString(),
                  "");
        // The mention and the pupil are compared as row numbers, though the record held their
        // identifiers.
        const TypeCreditAnnuel *lu = SeulCredit(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroEleve, eleve);
        EXPECT_EQ(lu->NumeroMention, mention);
        EXPECT_EQ(lu->Annee, 2020);
        EXPECT_EQ(lu->NombreCredits, 5);
        EXPECT_TRUE(lu->Verrouille);
        EXPECT_EQ(lu->Assiduite, taaiNone);
    }
    // One step lower, at 27.0.1, the record ends with the lock: the mention must come back as 0.
    TBasesEcole cible(false, {27, 0, 1, 0});
    const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Durand"));
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetCreditAnnuelAvant27_2_0>(
                      tag, {{1, cible.Base->XiEleve->IdentDeNumero(eleve), 2019, 3, false}}))
                  .toStdString(),
              "");
    const TypeCreditAnnuel *lu = SeulCredit(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroEleve, eleve);
    EXPECT_EQ(lu->NumeroMention, 0u);
    EXPECT_EQ(lu->Assiduite, taaiNone);
    EXPECT_EQ(lu->NombreCredits, 3);
}
