/*
 * Checks annotations at three levels: the exact bytes of one record, the reading of the current
 * and the older layout, and the initial rows a base receives according to its country. Round trips
 * start from rows made in the school table, whereas the older layout is fed in as a hand-built
 * section under the table's tag. The test of the grades involves no file: it calls the treatment
 * of initial rows directly and looks at the table afterwards.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetAnnotation.h"

#include "school/PaysDistributionEssai.h"
#include "school/notation/Annotation.h"

#include <gtest/gtest.h>

namespace {
const QString KTagAnnotation = QStringLiteral("ANNOTATION");
using O = TypeOrigineCreationAnnotation;
} // namespace

TEST(NetAnnotation, OctetsEtAllerRetour) {
    // The values differ from field to field where they can, so that swapped fields show. The order
    // -3 is expected as 0xFFFFFFFD, its 32-bit two's complement form, which proves that the sign
    // is kept.
    const TypeNetAnnotation n{0x01020304, O::OCA_Italie_Bon, tga_Religion,
                              u"Bon"_qs,  u"Bon"_qs,         -3};
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(O::OCA_Italie_Bon)) +
               QByteArray(1, char(tga_Religion)) + OctetsChaine(u"Bon"_qs) +
               OctetsChaine(u"Bon"_qs) + OctetsU32(0xFFFFFFFD))
                  .toHex()
                  .toStdString());
    TBasesEcole b;
    b.Base->XiAnnotation->Creer(
        TypeAnnotation{0, O::OCA_Utilisateur, tga_None, u"Abs"_qs, u"Absent é😀"_qs, 12});
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A file of 2017.0.0.x holds neither kind nor order: every row reads kind none and order 0.
TEST(NetAnnotation, AvantLaVersion2017_0_1_0) {
    // 2017.0.0.5 comes just before 2017.0.1.0, so the base expects the shorter record.
    TBasesEcole b(false, {2017, 0, 0, 5});
    EXPECT_EQ(b.Lire(FichierAncien<TypeNetAnnotationAvant2017_0_1_0>(
                         KTagAnnotation, {TypeNetAnnotationAvant2017_0_1_0{4, O::OCA_Utilisateur,
                                                                           u"A"_qs, u"Absent"_qs}}))
                  .toStdString(),
              "");
    // The file's identifier 4 is not a row number: it must be turned into one before the row can
    // be fetched.
    const TypeAnnotation *a = b.Base->XiAnnotation->Get(b.Base->XiAnnotation->NumeroDeIdent(4));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GenreAnnotation, tga_None);
    EXPECT_EQ(a->Ordre, 0);
    EXPECT_EQ(a->Libelle, u"Absent"_qs);
    // One version earlier still, at 2016.9, the table does not exist at all.
    EXPECT_EQ(TBasesEcole(false, {2016, 9, 0, 0}).Net->Table(KTagAnnotation), nullptr);
}

// The seven grades of the religion assessment in an Italian base only, each with its order,
// once; a French base gets none.
TEST(NetAnnotation, GradesItaliens) {
    const struct {
        O origine;
        const char16_t *abreviation, *libelle;
    } grades[] = {{O::OCA_Italie_Insuffisant, u"Ins.", u"Insuffisant"},
                  {O::OCA_Italie_Suffisant, u"Suf.", u"Suffisant"},
                  {O::OCA_Italie_Bon, u"Bon", u"Bon"},
                  {O::OCA_Italie_TresBon, u"TB", u"Très bon"},
                  {O::OCA_Italie_Distingue, u"Dis.", u"Distingué"},
                  {O::OCA_Italie_Beaucoup, u"Bea.", u"Beaucoup"},
                  {O::OCA_Italie_Excellent, u"Exc.", u"Excellent"}};
    for (const TypePaysDistribution pays : {FRANCE, ITALIE}) {
        TBasesEcole b(false);
        DefinirPaysDistribution(*b.Base, pays);
        TXiAnnotation &t = *b.Base->XiAnnotation;
        // With the flag at true the call must leave the table empty, in the Italian base as well;
        // the rows come only from the calls with false below.
        b.Base->TraiterArticlesInitiaux(TXiAnnotation::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        // The second pass repeats the call on a table already filled: the count must stay at 7 and
        // not reach 14.
        for (int passe = 0; passe < 2; ++passe) {
            b.Base->TraiterArticlesInitiaux(TXiAnnotation::ClassType(), false);
            ASSERT_EQ(t.NombreArticles(), pays == ITALIE ? 7 : 0) << passe;
            if (pays != ITALIE) continue;
            int32_t ordre = 0;
            for (const auto &g : grades) {
                // Rows are found by their origin, so the check does not depend on the order in
                // which they were created.
                const TypeAnnotation *a = t.Get(t.NumeroAnnotationDOrigine(g.origine));
                ASSERT_NE(a, nullptr) << ordre;
                EXPECT_EQ(a->GenreAnnotation, tga_Religion);
                // The expected order is counted from 1 to 7 along the list above, so the sequence
                // of that list matters.
                EXPECT_EQ(a->Ordre, ++ordre);
                EXPECT_EQ(a->Abreviation, QString::fromUtf16(g.abreviation));
                EXPECT_EQ(a->Libelle, QString::fromUtf16(g.libelle));
            }
        }
    }
}
