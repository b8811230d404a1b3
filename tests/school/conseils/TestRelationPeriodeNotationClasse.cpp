/*
 * Tests the rows that link a class to a grading period and carry its report template, coefficient,
 * rounding and closing dates. The fixture creates classes with a given grading kind, extra
 * periods, and link rows that start from the default values. The tests then cover defaults and
 * uniqueness, the delay before a closing applies, the periods that suit a class's grading kind,
 * and the check that all council comments are closed. Several lookups need no row and fall back on
 * neutral values.
 */
#include "school/conseils/RelationPeriodeNotationClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/HorlogeEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Classe.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/TypesBrevet.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TPeriodesClasseEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationPeriodeNotationClasse &R = *Base->XiRelationPeriodeNotationClasse;
    TXiPeriodeNotation &P = *Base->XiPeriodeNotation;

    uint32_t Classe(const QString &ANom, TypeGenreNotation AGenre) {
        const uint32_t n = Base->CreerClasse(ANom);
        // Works on a copy of the stored row, then hands the whole row to Modifier, so the fields
        // set by CreerClasse are kept.
        TypeClasse r = *Base->XiClasse->Get(n);
        r.GenreNotation = AGenre;
        Base->XiClasse->Modifier(n, r);
        return n;
    }
    uint32_t Periode(const QString &ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
        TypePeriodeNotation r;
        P.ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return P.Creer(r);
    }
    uint32_t Creer(uint32_t AClasse, uint32_t APeriode,
                   const std::function<void(TypeRelationPeriodeNotationClasse &)> &AModifier = {}) {
        TypeRelationPeriodeNotationClasse r;
        R.ValeursParDefautDe(r);
        r.NumeroClasse = AClasse;
        r.NumeroPeriodeNotation = APeriode;
        // Runs last, so a test can override any default, and even the class or the period.
        if (AModifier) AModifier(r);
        return R.Creer(r);
    }
    // These read the official periods through P, so they must stay declared after P and Base.
    uint32_t T1 = P.GetPeriodeOfficielle(PremierTrimestre);
    uint32_t T2 = P.GetPeriodeOfficielle(SecondTrimestre);
    uint32_t S1 = P.GetPeriodeOfficielle(PremierSemestre);
};
} // namespace

TEST_F(TPeriodesClasseEssai, LigneNeuveEtUnicite) {
    TypeRelationPeriodeNotationClasse neuve;
    R.ValeursParDefautDe(neuve);
    // A new row already points to the standard template for marks, which is why it can be created
    // without choosing one. Clearing that number is refused further down.
    EXPECT_EQ(neuve.NumeroBulletin, Base->XiBulletin->BulletinStandard(tGMB_Notes));
    EXPECT_NE(neuve.NumeroBulletin, 0u);
    EXPECT_EQ(neuve.Coefficient, 1.0);
    EXPECT_TRUE(neuve.BulletinPublie);
    EXPECT_TRUE(neuve.RelevePublie);
    EXPECT_FALSE(neuve.BulletinCompetencePublie);
    EXPECT_EQ(neuve.Arrondi, PasDArrondi);
    EXPECT_EQ(neuve.ArrondiMoyClasse, PasDArrondi);

    const uint32_t c = Classe(u"6A"_s, TypeGenreNotation::Trimestrielle);
    const uint32_t n = Creer(c, T1);
    EXPECT_EQ(R.RelationDe(c, T1), n);
    EXPECT_THROW(Creer(c, T1), EExceptionCreationImpossible);
    // A row without a period is accepted; one without a class or template is not.
    EXPECT_NE(Creer(c, 0), 0u);
    EXPECT_THROW(Creer(0, T2), EExceptionReferencementInvalide);
    EXPECT_THROW(Creer(c, T2, [](auto &r) { r.NumeroBulletin = 0; }),
                 EExceptionReferencementInvalide);

    // Without a row: the neutral values.
    EXPECT_EQ(R.CoefficientDe(c, T2), 1.0);
    EXPECT_EQ(R.ArrondiDe(c, T2), PasDArrondi);
    // The period comes first here, while CoefficientDe and ArrondiDe take the class first. Both
    // arguments are plain numbers, so a swap would compile unnoticed.
    EXPECT_FALSE(R.GetNoteCloturee(T2, c));
    EXPECT_EQ(R.DateNoteClotureDe(T2, c), 0.0);
}

// A closing takes effect one full day after its recorded moment.
TEST_F(TPeriodesClasseEssai, ClotureEnVigueur) {
    const TDateTime aujourdhui = 46000;
    // Dates count in days and the time is a fraction: 46000 - 1 + 0.75 = 45999.75.
    const TDateTime hier18h = aujourdhui - 1 + 18.0 / 24;
    const uint32_t c = Classe(u"6A"_s, TypeGenreNotation::Trimestrielle);
    const uint32_t datee = Creer(c, T1, [&](auto &r) {
        r.NoteCloturee = true;
        r.DateNoteCloture = hier18h;
        r.AppCloturee = true;
        r.DateAppCloture = hier18h;
    });
    // A closing without a date has no delay to wait for and is in effect at once.
    const uint32_t sansDate = Creer(c, T2, [](auto &r) { r.NoteCloturee = true; });
    // The opposite case: a date more than ten days old but no closed flag. The flag decides, so
    // the period stays open.
    const uint32_t ouverte = Creer(c, P.GetPeriodeOfficielle(TroisiemeTrimestre),
                                   [&](auto &r) { r.DateNoteCloture = hier18h - 10; });

    // The clock reads 46000.375, only 0.625 of a day after the closing, so it is not yet in
    // effect.
    THorlogeEssai horloge(aujourdhui + 9.0 / 24);
    EXPECT_FALSE(R.NotesClotureesDeLaRelation(datee));
    EXPECT_FALSE(R.AppreciationsClotureesDeLaRelation(datee));
    // Reads the recorded flag without the delay, hence true while NotesClotureesDeLaRelation still
    // says false for the same row.
    EXPECT_TRUE(R.GetNoteCloturee(T1, c));
    EXPECT_TRUE(R.NotesClotureesDeLaRelation(sansDate));
    EXPECT_FALSE(R.NotesClotureesDeLaRelation(ouverte));
    EXPECT_FALSE(R.NotesClotureesDeLaRelation(9999));
    // T1 still counts as open during its delay, and T2 is closed. Periods without a row for this
    // class, such as S1, are not listed at all.
    EXPECT_EQ(R.PeriodesNonClotureesDeLaClasse(c),
              TypeEnsembleCardinal({T1, P.GetPeriodeOfficielle(TroisiemeTrimestre)}));

    // Now 46000.77, about 1.02 days after the closing, so marks and comments are both closed.
    // Nothing was written in between: the answer depends on the clock alone.
    horloge.Regler(aujourdhui + 18.5 / 24);
    EXPECT_TRUE(R.NotesCloturees(T1, c));
    EXPECT_TRUE(R.AppreciationsCloturees(T1, c));
}

TEST_F(TPeriodesClasseEssai, BulletinSelonLeGenreDeNotation) {
    const uint32_t semestres = Classe(u"2A"_s, TypeGenreNotation::Semestrielle);
    const uint32_t bacBlanc = Periode(u"Bac blanc"_s, OCPN_Expl_BacBlanc);
    const uint32_t standard = Base->XiBulletin->BulletinStandard(tGMB_Notes);
    // This row can be created although the class is graded by semesters. The mismatch is handled
    // on reading, not refused on writing.
    Creer(semestres, T1, [](auto &r) { r.DateConseilSaisie = 46010; });
    Creer(semestres, S1, [](auto &r) { r.DateConseilSaisie = 46020; });
    Creer(semestres, bacBlanc, [](auto &r) { r.DateConseilSaisie = 46030; });

    // A trimester does not apply to a class graded by semesters, whatever its row says.
    EXPECT_EQ(R.BulletinDe(semestres, T1), 0u);
    EXPECT_EQ(R.PremiereAppreciationDuBulletin(semestres, T1), 0);
    EXPECT_EQ(R.BulletinDe(semestres, S1), standard);
    // A mock exam period belongs to neither trimesters nor semesters, so it applies to this class
    // as well.
    EXPECT_EQ(R.BulletinDe(semestres, bacBlanc), standard);
    // The period suits the class but has no row, which gives 0 just as an unsuitable period does.
    EXPECT_EQ(R.BulletinDe(semestres, P.GetPeriodeOfficielle(SecondSemestre)), 0u);
    EXPECT_EQ(R.PremiereAppreciationDuBulletin(semestres, S1),
              Base->XiBulletin->PremiereColonneAppreciationAffichee(standard));

    // T1 is left out despite its row, by the same rule as above.
    EXPECT_EQ(R.PeriodesDeLaClasse(semestres), TypeEnsembleCardinal({S1, bacBlanc}));
    EXPECT_TRUE(R.PeriodesDeLaClasse(0).IsEmpty());
    // Seen from the template, the class's grading kind plays no part: every period whose row uses
    // it is returned, T1 included.
    EXPECT_EQ(R.PeriodesDuBulletin(standard), TypeEnsembleCardinal({T1, S1, bacBlanc}));

    // The typed council date only for a standard period.
    EXPECT_EQ(R.DateConseilSaisieDe(semestres, S1), 46020.0);
    // The row does hold 46030, but the period is not a standard one, so the date reads as 0.
    EXPECT_EQ(R.DateConseilSaisieDe(semestres, bacBlanc), 0.0);
    EXPECT_EQ(R.DateConseilSaisieDe(semestres, P.GetPeriodeOfficielle(SecondSemestre)), 0.0);
}

TEST_F(TPeriodesClasseEssai, ToutesAppreciationsDuConseilCloturees) {
    const uint32_t a = Classe(u"6A"_s, TypeGenreNotation::Trimestrielle);
    const uint32_t b = Classe(u"6B"_s, TypeGenreNotation::Trimestrielle);
    Creer(a, T1, [](auto &r) { r.AppConseilCloturee = true; });
    Creer(b, T1, [](auto &r) { r.AppConseilCloturee = true; });
    // The only row whose council comments are still open; it makes the third case below false.
    Creer(b, T2);
    // The answer is true only if at least one row exists among the pairs and every existing row is
    // closed. An empty list of periods therefore gives false, not true.
    const struct {
        std::vector<uint32_t> periodes, classes;
        bool attendu;
    } cas[] = {
        {{T1}, {a, b}, true},      {{T1, T2}, {a}, true}, // (a, T2) has no row and is passed over
        {{T1, T2}, {a, b}, false}, {{T2}, {a}, false},    // no row at all
        {{}, {a}, false},
    };
    for (const auto &k : cas)
        EXPECT_EQ(R.ToutesAppConseilCloturees(k.periodes, k.classes), k.attendu)
            << k.periodes.size() << " " << k.classes.size();
}
