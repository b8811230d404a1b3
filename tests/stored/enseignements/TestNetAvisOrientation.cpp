/*
 * Checks the stored form of orientation opinions: the bytes of one record, a round trip, the
 * completion of the table with the standard labels, and the version from which each product stores
 * the table. The standard labels are compared as an ordered list obtained through Libelles.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetAvisOrientation.h"

#include "school/enseignements/AvisOrientation.h"

#include <gtest/gtest.h>

namespace {
const QString KTagAvisOrientation = QStringLiteral("AVISORIENTATION");

// Follows the order of TousLesNumeros, so comparing the list catches a wrong order or a duplicate
// as well as a missing label.
QStringList Libelles(const TXiAvisOrientation &ATable) {
    QStringList r;
    for (const uint32_t n : ATable.TousLesNumeros()) r.append(ATable.Get(n)->Libelle);
    return r;
}
} // namespace

TEST(NetAvisOrientation, OctetsEtAllerRetour) {
    // The identifier has four different bytes and the label an accented letter, so a change of
    // byte order or of text encoding shows in the hexadecimal dump.
    const TypeNetAvisOrientation n{0x01020304, u"Réservé"_qs};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + OctetsChaine(u"Réservé"_qs)).toHex().toStdString());
    TBasesEcole b;
    b.Base->XiAvisOrientation->Creer(TypeAvisOrientationStandard{0, u"À revoir é😀"_qs});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// Found by label only, whatever the table held: a file's "Favorable" is kept, the five others
// made after it in their order, once.
TEST(NetAvisOrientation, AvisStandards) {
    TBasesEcole b(false);
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetAvisOrientation>(
                         KTagAvisOrientation, {TypeNetAvisOrientation{3, u"Favorable"_qs}}))
                  .toStdString(),
              "");
    const QStringList attendus{u"Favorable"_qs, u"Très favorable"_qs, u"Doit faire ses preuves"_qs,
                               u"Réservé"_qs,   u"Très réservé"_qs,   u"Défavorable"_qs};
    // Compared before the explicit call below, so the missing opinions must already be present
    // once Lire has returned.
    EXPECT_EQ(Libelles(*b.Base->XiAvisOrientation), attendus);
    // A second pass over a complete table must add nothing: the same six labels are expected.
    b.Base->TraiterArticlesInitiaux(TXiAvisOrientation::ClassType(), false);
    EXPECT_EQ(Libelles(*b.Base->XiAvisOrientation), attendus);
}

TEST(NetAvisOrientation, VersionMinimaleSelonProduit) {
    // The pairs bracket the first version that stores the table: 19 and 20 for PKV_DIZUDO, 15 and
    // 16 for PKV_TAV, 11 and 12 for PKV_DORVANE. An empty result means that the cases agree.
    EXPECT_EQ(CasStockageFaux(KTagAvisOrientation, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                    {PKV_TAV, {15, 0, 0, 0}, false},
                                                    {PKV_TAV, {16, 0, 0, 0}, true},
                                                    {PKV_DORVANE, {11, 0, 0, 0}, false},
                                                    {PKV_DORVANE, {12, 0, 0, 0}, true},
                                                    {PKV_QA, {1, 0, 0, 0}, true}}),
              QString());
}
