/*
 * Tests the three tables that link an internship to its teachers, its tutors and its marking
 * periods. The round trip builds an internship with a pupil, attaches a teacher and a period, and
 * compares what comes back. The other tests work on raw records: they fix the byte order of the
 * fields, then read hand-made files into a bare base to see which references resolve and which
 * errors are reported. The last one checks from which version each product stores each table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetRelationStageMaitreDeStage.h"
#include "stored/stages/NetRelationStagePeriodeNotation.h"
#include "stored/stages/NetRelationStageProfesseur.h"

#include "school/classes/Eleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/RelationStagePeriodeNotation.h"
#include "school/stages/RelationStageProfesseur.h"
#include "school/stages/Stage.h"

#include <gtest/gtest.h>

namespace {

const QString KTagStageProfesseur = QStringLiteral("RELATIONSTAGEPROFESSEUR");

// Makes an internship on the manager's default values, with a new pupil, and returns its number.
// Each call creates another pupil, so call it once per base.
uint32_t StageRelations(TBaseEcoleEssai &ABase) {
    TypeStage s = ABase.XiStage->Defaut();
    s.NumeroEleve = ABase.CreerEleve(QStringLiteral("Stagiaire"));
    s.EstExtrait = false;
    return ABase.XiStage->Creer(s);
}

} // namespace

// An internship's teacher, current and kept for history alike, and its marking period.
TEST(NetRelationsStages, AllerRetour) {
    TBasesEcole b;
    const uint32_t stage = StageRelations(*b.Base);
    // The leading 0 leaves the record's own number to the manager. The negative rank checks that
    // the sign survives the file.
    b.Base->XiRelationStageProfesseur->Creer(TypeRelationStageProfesseur{
        0, stage, GIA_Professeur, b.Base->XiProfesseur->NumeroProfesseurNonDesigne(), -3,
        QStringLiteral("Suivi attentif 😀")});
    // value(0) gives 0 on an empty list, so a base without marking periods stops at the assertion
    // below instead of linking the internship to nothing.
    const uint32_t periode = b.Base->XiPeriodeNotation->TousLesNumeros().value(0);
    ASSERT_NE(periode, 0u);
    b.Base->XiRelationStagePeriodeNotation->Creer(
        TypeRelationStagePeriodeNotation{0, stage, periode});
    // The callback works on the target base: it makes a pupil there under the name StageRelations
    // used in the source, and only then calls RetirerEleves.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Stagiaire"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// The file holds the teacher before its genre; only a current or former teacher is one.
TEST(NetRelationsStages, GenreDuProfesseur) {
    // The genre takes a single byte between two 32-bit fields, and the rank -1 is stored in two's
    // complement as 0xFFFFFFFF. Swapping the genre and the teacher would shift all the bytes that
    // follow.
    const QByteArray attendu = OctetsU32(1) + OctetsU32(2) + OctetsU32(3) +
                               QByteArray(1, char(GIA_ProfesseurHistorique)) +
                               OctetsU32(0xFFFFFFFF) + OctetsChaine(QStringLiteral("é"));
    EXPECT_EQ(OctetsEnregistrement(TypeNetRelationStageProfesseur{1, 2, 3, GIA_ProfesseurHistorique,
                                                                  -1, QStringLiteral("é")})
                  .toHex()
                  .toStdString(),
              attendu.toHex().toStdString());

    // Only the first genre may resolve to a teacher. The value 200 belongs to no enumerator and
    // checks that an unknown byte is handled like a genre of the wrong kind.
    const struct {
        const char *nom;
        uint8_t genre;
        bool lu;
    } cas[] = {{"professeur", GIA_Professeur, true},
               {"personnel", GIA_Personnel, false},
               {"administration", GIA_Administratif, false},
               {"hors énumération", 200, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        TBasesEcole cible(false);
        // The internship must exist before the reading, because the record below refers to it by
        // its identifier in this base.
        const uint32_t stage = StageRelations(*cible.Base);
        // A base read into lost its reserved teachers with its stored tables.
        CreerReserveesDesCours(*cible.Base);
        // Makes the teachers a base has from the start, among them the undesignated one looked up
        // next. Without this step there would be no teacher to refer to, and the assertion on
        // IdentProfesseur would stop the test.
        cible.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), false);
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        TypeNetRelationStageProfesseur r{};
        r.Ident = 4;
        // Files refer to rows by identifier and the base by number, so both references are
        // converted here. After the reading, the checks compare numbers again.
        r.IdentStage = cible.Base->XiStage->IdentDeNumero(stage);
        r.IdentProfesseur = cible.Base->XiProfesseur->IdentDeNumero(prof);
        ASSERT_NE(r.IdentProfesseur, 0u);
        r.GenreProfesseur = TypeGenreIndividuAuteur(c.genre);
        r.OrdreHierarchique = 2;
        // The internship rows made above are not the file's: the file brings only relations.
        const QString erreurs = cible.Lire(FichierAncien(KTagStageProfesseur, QList{r}));
        // A wrong genre must be reported exactly once, and a right one not at all.
        EXPECT_EQ(erreurs.count(QStringLiteral("Article IndividuAuteur inexistant pour le genre")),
                  c.lu ? 0 : 1)
            << erreurs.toStdString();
        const TXiRelationStageProfesseur &t = *cible.Base->XiRelationStageProfesseur;
        // The relation is looked up by the file's identifier 4, since its number in the base is
        // chosen on reading.
        const TypeRelationStageProfesseur *lu = t.Get(t.NumeroDeIdent(4));
        ASSERT_NE(lu, nullptr) << erreurs.toStdString();
        EXPECT_EQ(lu->NumeroStage, stage);
        // Only the teacher is lost with a wrong genre: it falls to 0 while the internship and the
        // rank 2 are kept.
        EXPECT_EQ(lu->NumeroProfesseur, c.lu ? prof : 0u);
        EXPECT_EQ(lu->OrdreHierarchique, 2);
    }
}

// The tutor's link: its fields in the file's order; both references required.
TEST(NetRelationsStages, MaitreDeStage) {
    // The rank comes last, after the text, and -2 is stored as 0xFFFFFFFE.
    EXPECT_EQ(
        OctetsEnregistrement(TypeNetRelationStageMaitreDeStage{7, 8, 9, QStringLiteral("Bien"), -2})
            .toHex()
            .toStdString(),
        (OctetsU32(7) + OctetsU32(8) + OctetsU32(9) + OctetsChaine(QStringLiteral("Bien")) +
         OctetsU32(0xFFFFFFFE))
            .toHex()
            .toStdString());
    TBasesEcole cible(false);
    // Both references are 0, so each one must be reported under the name of the manager it points
    // to.
    const QString erreurs = cible.Lire(FichierAncien(
        QStringLiteral("RELATIONSTAGEMAITREDESTAGE"),
        QList{TypeNetRelationStageMaitreDeStage{7, 0, 0, QStringLiteral("Bien"), -2}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiStage"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiMaitreDeStage"))) << erreurs.toStdString();
}

// From 20 in Dizudo and timetable bases; the tutors from 10 and the teachers from 11 in
// Dorvane bases; the marking periods from 22 whatever the product.
TEST(NetRelationsStages, Presence) {
    // CasStockageFaux returns a text that is empty when each case behaves as listed. Dorvane 10.9
    // is refused and 11.0 accepted, which shows that the limit is on the major number.
    EXPECT_EQ(CasStockageFaux(KTagStageProfesseur, {{PKV_TAV, {19, 0, 0, 0}, false},
                                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                    {PKV_DORVANE, {10, 9, 0, 0}, false},
                                                    {PKV_DORVANE, {11, 0, 0, 0}, true}})
                  .toStdString(),
              "");
    EXPECT_EQ(CasStockageFaux(QStringLiteral("RELATIONSTAGEMAITREDESTAGE"),
                              {{PKV_DORVANE, {10, 0, 0, 0}, true}, {PKV_TAV, {19, 0, 0, 0}, false}})
                  .toStdString(),
              "");
    EXPECT_EQ(CasStockageFaux(QStringLiteral("RELATIONSTAGEPERIODENOTATION"),
                              {{PKV_DORVANE, {21, 0, 0, 0}, false}, {PKV_TAV, {22, 0, 0, 0}, true}})
                  .toStdString(),
              "");
}
