/*
 * Tests the calculation of averages without a database: marks go into a table through AjouterNote,
 * and the calculator is asked for an average, a rounding, a filter or a spread.
 * CalculerMoyenneSurUn works on a scale of 1, and CalculerMoyenne brings the result to a given
 * scale and rounds it. Annotations such as NoteAbsent travel as mark values beside the numbers, so
 * many cases check that they pass through unchanged instead of being added up. Most tests are
 * tables of cases whose expected values can be worked out by hand.
 */
#include "school/notation/RequetesCPCalculMoyenne.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Marks to the hundredth, as the notation block's default precision.
class TCalculEssai : public TRequetesCPCalculMoyenne {
public:
    // Inverse of the smallest step, so 100 means 0.01. This is why 12.345 becomes 12.35 in the
    // rounding cases even with PasDArrondi.
    int32_t GetInvPrecisionNotation() const override { return 100; }
};

// A row of a table of marks in a test case.
struct TNote {
    // The cases fill these fields by position, so their order matters: {8, 20, 1, true} is
    // optional, {8, 20, 1, false, true} is a bonus, and a sixth value sets siSup10. A bare {12} is
    // an ordinary mark out of 20 with coefficient 1.
    TypeNote note;
    TypeNote bareme = 20;
    TypeCoefficient coefficient = 1;
    bool facultatif = false, bonus = false, siSup10 = false;
};

struct TCalculMoyenneEssai : ::testing::Test {
    TPtr<TCalculEssai> Calcul = Creer<TCalculEssai>();

    TypeTableauDeNotes Tableau(std::initializer_list<TNote> ANotes) const {
        TypeTableauDeNotes t;
        // Incremented before use, so the marks are numbered from 1 in the order of the list; the
        // filter test identifies them by these numbers. The scale is passed twice below, as the
        // mark's own and as the reference, so nothing is rescaled.
        uint32_t numero = 0;
        for (const TNote &n : ANotes)
            Calcul->AjouterNote(n.note, n.coefficient, n.facultatif, n.bonus, n.siSup10, false,
                                n.bareme, false, n.bareme, ++numero, t);
        return t;
    }
};

::testing::AssertionResult MemeNote(TypeNote A, TypeNote B) {
    // NotesEgales takes numbers and annotations alike, which lets one column of expected values
    // mix 0.6 with NoteAbsent.
    if (NotesEgales(A, B)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << A << " au lieu de " << B;
}

TEST_F(TCalculMoyenneEssai, UneSeuleNote) {
    const struct {
        const char *cas;
        TNote note;
        bool pondere;
        // On a scale of 1, so 12/20 gives 0.6. An optional or bonus mark that stands alone counts
        // as an ordinary one: 8/20 gives 0.4.
        TypeNote attendu;
    } cas[] = {
        {"ordinaire", {12}, true, 0.6},
        {"facultative", {8, 20, 1, true}, true, 0.4},
        {"bonus", {8, 20, 1, false, true}, true, 0.4},
        {"annotation", {NoteAbsent}, true, NoteAbsent},
        {"mise de côté", {12, 20, 0}, true, NoteVide},
        {"mise de côté, non pondérée", {12, 20, 0}, false, 0.6},
        {"10/20 seulement au-dessus", {10, 20, 1, false, false, true}, true, NoteVide},
    };
    for (const auto &c : cas)
        EXPECT_TRUE(
            MemeNote(Calcul->CalculerMoyenneSurUn(Tableau({c.note}), c.pondere, 1, 1), c.attendu))
            << c.cas;
    // An empty table has no average, which is NoteVide and not 0.
    EXPECT_TRUE(MemeNote(Calcul->CalculerMoyenneSurUn(TypeTableauDeNotes{}, true, 1, 1), NoteVide));
}

TEST_F(TCalculMoyenneEssai, AnnotationsCommunes) {
    const struct {
        const char *cas;
        TypeNote a, b, attendu;
    } cas[] = {
        {"deux absents", NoteAbsent, NoteAbsent, NoteAbsent},
        {"absent et dispensé", NoteAbsent, NoteDispense, NoteVide},
        {"absent et vide", NoteAbsent, NoteVide, NoteAbsent},
        {"vide et absent", NoteVide, NoteAbsent, NoteAbsent},
        {"deux vides", NoteVide, NoteVide, NoteVide},
    };
    // An annotation survives when the marks agree on it. NoteVide is neutral whichever side it is
    // on, but two different annotations have nothing in common and give NoteVide.
    for (const auto &c : cas)
        EXPECT_TRUE(
            MemeNote(Calcul->CalculerMoyenne(Tableau({{c.a}, {c.b}}), true, 1, 1, PasDArrondi, 20),
                     c.attendu))
            << c.cas;
}

TEST_F(TCalculMoyenneEssai, FacultativesEtBonus) {
    const struct {
        const char *cas;
        // An optional mark counts if it raises the average: 15 beside 12 and 8 gives 35/60, while
        // 9 is dropped and leaves 10. A bonus adds its points above half its scale to the
        // numerator alone: 14/20 adds 4, so 24/40 gives 12 out of 20. With no ordinary mark, the
        // optional ones take that role: 14 and 8 plus 6 points from the bonus 16 make 28/40, or
        // 14.
        std::initializer_list<TNote> notes;
        TypeNote attendu; // on 20
    } cas[] = {
        {"facultative au-dessus", {{12}, {8}, {15, 20, 1, true}}, 35.0 / 60 * 20},
        {"facultative en dessous", {{12}, {8}, {9, 20, 1, true}}, 10},
        {"facultative seule à côté d'une note", {{12}, {16, 20, 1, true}}, 14},
        {"bonus 14/20", {{12}, {8}, {14, 20, 1, false, true}}, 12},
        {"bonus 10/20", {{12}, {8}, {10, 20, 1, false, true}}, 10},
        {"que des bonus", {{14, 20, 1, false, true}, {8, 20, 1, false, true}}, 11},
        {"que des facultatives", {{14, 20, 1, true}, {8, 20, 1, true}}, 11},
        {"facultatives et bonus",
         {{14, 20, 1, true}, {8, 20, 1, true}, {16, 20, 1, false, true}},
         14},
        {"exactement 10/20 mise de côté", {{12}, {10, 20, 1, false, false, true}}, 12},
        {"10.5/20 compte", {{12}, {10.5, 20, 1, false, false, true}}, 11.25},
        {"coefficients", {{12, 20, 3}, {8, 10, 1}}, (36 + 8) / 70.0 * 20},
    };
    // The results are brought from 1 to 20 for reading. The tolerance absorbs the rounding of
    // quotients such as 35/60.
    for (const auto &c : cas)
        EXPECT_NEAR(Calcul->CalculerMoyenneSurUn(Tableau(c.notes), true, 1, 1) * 20, c.attendu,
                    1e-9)
            << c.cas;
}

TEST_F(TCalculMoyenneEssai, NonPondereeIgnoreLesDrapeaux) {
    const TypeTableauDeNotes t = Tableau({{12, 20, 0}, {8, 20, 3}, {4, 10, 1, false, true}});
    // Coefficients 0 and 3 and the bonus flag have no effect here: (12 + 8 + 4) / (20 + 20 + 10).
    EXPECT_DOUBLE_EQ(Calcul->CalculerMoyenneSurUn(t, false, 1, 1), 24.0 / 50);
}

TEST_F(TCalculMoyenneEssai, NotesExtremes) {
    // Highest coefficient 0: the 18 goes, and is then no candidate for the lowest.
    TypeTableauDeNotes t = Tableau({{10}, {18}, {6}, {14}});
    Calcul->AppliquerCoefficientsNotesExtremes(t, 0, 0.5);
    // A coefficient of 0 marks the row as ignored and leaves it in the table, so the other indices
    // do not move.
    EXPECT_TRUE(t.Liste().GetItem(1).AIgnorer);
    EXPECT_EQ(t.Liste().GetItem(2).Coefficient, 0.5);
    // The same two coefficients given to the average itself. The 18 disappears and the 6 weighs
    // half, so 6 x 0.5 = 3 over a scale of 10, and the total is 27/50.
    EXPECT_DOUBLE_EQ(Calcul->CalculerMoyenneSurUn(Tableau({{10}, {18}, {6}, {14}}), true, 0, 0.5),
                     (10 + 3 + 14) / 50.0);
    // Two equal marks: the first is both highest and lowest; once set aside as the highest, the
    // lowest is the other one.
    TypeTableauDeNotes deuxEgales = Tableau({{15}, {15}});
    Calcul->AppliquerCoefficientsNotesExtremes(deuxEgales, 0, 0.5);
    EXPECT_TRUE(deuxEgales.Liste().GetItem(0).AIgnorer);
    EXPECT_EQ(deuxEgales.Liste().GetItem(0).Coefficient, 0);
    EXPECT_FALSE(deuxEgales.Liste().GetItem(1).AIgnorer);
    // The second 15 receives 0.5 because the first one no longer takes part in the search for the
    // lowest.
    EXPECT_EQ(deuxEgales.Liste().GetItem(1).Coefficient, 0.5);
    // Lowest coefficient 0 on a table of two: the highest left alone.
    EXPECT_DOUBLE_EQ(Calcul->CalculerMoyenneSurUn(Tableau({{10}, {18}}), true, 1, 0), 0.9);
    // Equal highest marks: the first of greatest weight; equal lowest: first of smallest.
    const TypeTableauDeNotes egales =
        Tableau({{15, 20, 1}, {15, 20, 2}, {15, 20, 2}, {5, 20, 2}, {5, 20, 1}, {5, 20, 1}});
    // Indices start at 0. The 15s weigh 1, 2, 2, so index 1 is the first of the heaviest; the 5s
    // at indices 3 to 5 weigh 2, 1, 1, so index 4 is the first of the lightest.
    EXPECT_EQ(Calcul->IndiceNoteLaPlusHaute(egales), 1);
    EXPECT_EQ(Calcul->IndiceNoteLaPlusBasse(egales), 4);
    // Bonus marks are no candidates beside ordinary ones, annotations never.
    const TypeTableauDeNotes bonus = Tableau({{NoteAbsent}, {19, 20, 1, false, true}, {12}, {9}});
    // The bonus 19 is passed over and the highest mark is the 12 at index 2.
    EXPECT_EQ(Calcul->IndiceNoteLaPlusHaute(bonus), 2);
    EXPECT_EQ(Calcul->IndiceNoteLaPlusBasse(bonus), 3);
    // With no number to compare, the search returns a reserved index, which callers must test
    // before reading the table.
    EXPECT_EQ(Calcul->IndiceNoteLaPlusHaute(Tableau({{NoteAbsent}, {NoteDispense}})),
              TRequetesCPCalculMoyenne::IndiceAucuneNote);
    EXPECT_EQ(Calcul->IndiceNoteLaPlusBasse(TypeTableauDeNotes{}),
              TRequetesCPCalculMoyenne::IndiceAucuneNote);
    // A single ordinary mark is left as it is.
    TypeTableauDeNotes seule = Tableau({{12}, {NoteAbsent}});
    // Both coefficients are 0 and would remove the mark, leaving no average. The absence beside it
    // does not count as a second mark.
    Calcul->AppliquerCoefficientsNotesExtremes(seule, 0, 0);
    EXPECT_FALSE(seule.Liste().GetItem(0).AIgnorer);
}

TEST_F(TCalculMoyenneEssai, Arrondis) {
    const struct {
        TypeNote note;
        TypeArrondi arrondi;
        // A value halfway between two steps goes up: 12.25 becomes 12.5 and 12.5 becomes 13. Just
        // below halfway it goes down, so 12.12 gives 12.0 to the quarter, the middle being 12.125.
        TypeNote attendu;
    } cas[] = {
        {12.26, DemiPointSuperieur, 12.5},
        {12.24, DemiPointLePlusProche, 12.0},
        {12.25, DemiPointLePlusProche, 12.5},
        {12.01, PointSuperieur, 13},
        {12.5, PointLePlusProche, 13},
        {12.11, DixiemePointSuperieur, 12.2},
        {12.1, QuartPointSuperieur, 12.25},
        {12.12, QuartPointLePlusProche, 12.0},
        {12.14, DixiemePointLePlusProche, 12.1},
        {12.345, PasDArrondi, 12.35},
        {20.2, PointSuperieur, 20}, // capped at the scale
        {19.9, PointLePlusProche, 20},
    };
    for (const auto &c : cas) {
        // AppliquerArrondi changes its argument in place, hence a copy of the constant case.
        TypeNote m = c.note;
        Calcul->AppliquerArrondi(m, c.arrondi, 20);
        EXPECT_DOUBLE_EQ(m, c.attendu) << c.note << " " << int(c.arrondi);
    }
    // Through the average: 12.26 from the single mark, rounded up to the half-point.
    EXPECT_DOUBLE_EQ(
        Calcul->CalculerMoyenne(Tableau({{12.26}}), true, 1, 1, DemiPointSuperieur, 20), 12.5);
    // A result above the scale (bonus points on a full mark) is capped.
    EXPECT_DOUBLE_EQ(Calcul->CalculerMoyenne(Tableau({{20}, {20, 20, 1, false, true}}), true, 1, 1,
                                             PointSuperieur, 20),
                     20);
    TypeNote annotation = NoteAbsent;
    // An annotation is not a quantity, so rounding has to leave it untouched even when a mode and
    // a cap are given.
    Calcul->AppliquerArrondi(annotation, PointSuperieur, 20);
    EXPECT_TRUE(MemeNote(annotation, NoteAbsent));
    EXPECT_TRUE(MemeNote(Calcul->ArrondirNote(NoteDispense), NoteDispense));
}

TEST_F(TCalculMoyenneEssai, BaremeNul) {
    // Counted marks on a scale of 0 have no average, and never divide by zero.
    EXPECT_TRUE(MemeNote(
        Calcul->CalculerMoyenne(Tableau({{5, 0}, {3, 0}}), true, 1, 1, PasDArrondi, 20), NoteVide));
    EXPECT_TRUE(MemeNote(Calcul->CalculerMoyenne(Tableau({{5, 0}}), true, 1, 1, PasDArrondi, 20),
                         NoteVide));
    // The unweighted path divides by a sum of scales too and needs the same protection.
    EXPECT_TRUE(
        MemeNote(Calcul->CalculerMoyenneSurUn(Tableau({{5, 0}, {3, 0}}), false, 1, 1), NoteVide));
    TypeTableauDeNotes t;
    // The scale is 0 and the mark must be brought to a reference of 20, which would divide by
    // zero. The sound mark added next does not rescue the average: the whole result is NoteVide.
    Calcul->AjouterNote(5, 1, false, false, false, false, 0, true, 20, 0, t);
    Calcul->AjouterNote(5, 1, false, false, false, false, 20, true, 20, 0, t);
    EXPECT_TRUE(MemeNote(Calcul->MoyenneSurUn(t, true), NoteVide));
    // A zero numerator is 0 whatever the scales.
    EXPECT_EQ(Calcul->MoyenneSurUn(Tableau({{0, 0}, {0, 0}}), true), 0.0);
}

TEST_F(TCalculMoyenneEssai, ConstructionDesNotes) {
    TypeTableauDeNotes t;
    // The sixth argument turns this annotation into a real 0 that weighs in the average. The next
    // row passes false and keeps its annotation in both Note and NoteSurUn.
    Calcul->AjouterNote(NoteAbsentZero, 2, false, false, false, true, 20, true, 10, 7, t);
    Calcul->AjouterNote(NoteNonRenduZero, 2, false, false, false, false, 20, false, 20, 8, t);
    const TypeNoteEx zero = t.Liste().GetItem(0), garde = t.Liste().GetItem(1);
    EXPECT_EQ(zero.Note, 0.0);
    EXPECT_EQ(zero.NoteSurUn, 0.0);
    EXPECT_EQ(zero.BaremeReferent, 10.0);
    EXPECT_EQ(zero.Numero, 7u);
    EXPECT_TRUE(zero.RamenerSurBaremeRef);
    EXPECT_TRUE(MemeNote(garde.Note, NoteNonRenduZero));
    EXPECT_TRUE(MemeNote(garde.NoteSurUn, NoteNonRenduZero));
    // Brought back to the reference scale: weighed as a mark out of 10.
    Calcul->AjouterNote(20, 1, false, false, false, false, 20, true, 10, 0, t);
    // The zero weighs 2 x 10, the annotation is left out, and 20/20 becomes 10/10, which gives 10
    // / (20 + 10).
    EXPECT_DOUBLE_EQ(Calcul->MoyenneSurUn(t, true), 10.0 / 30);
}

TEST_F(TCalculMoyenneEssai, FiltrerNotes) {
    const TypeTableauDeNotes source = Tableau({{12},
                                               {14, 20, 1, true},
                                               {9, 20, 1, false, true},
                                               {11, 20, 1, false, true},
                                               {10, 20, 1, true, false, true}});
    const struct {
        const char *cas;
        bool toutes, ordinaires, facultatives, bonus, filtre;
        // Numbers as given by Tableau, from 1 to 5. Mark 5 is optional and counts above 10 only,
        // so it appears in the optional list until the filter removes it, since 10 is not above
        // 10. The bonus 9 is left out even with the filter off.
        std::vector<uint32_t> numeros;
    } cas[] = {
        {"toutes", true, false, false, false, false, {1, 2, 3, 4, 5}},
        {"ordinaires", false, true, false, false, true, {1}},
        {"facultatives", false, false, true, false, false, {2, 5}},
        {"facultatives filtrées", false, false, true, false, true, {2}},
        {"bonus au-dessus de la moyenne", false, false, false, true, false, {4}},
    };
    for (const auto &c : cas) {
        TypeTableauDeNotes d;
        Calcul->FiltrerNotes(source, d, c.toutes, c.ordinaires, c.facultatives, c.bonus, c.filtre);
        std::vector<uint32_t> numeros;
        // The enumerator stands before the first item, so MoveNext has to succeed before
        // GetCurrent is read.
        for (auto it = d.Liste().GetEnumerator(); it.MoveNext();)
            numeros.push_back(it.GetCurrent().Numero);
        EXPECT_EQ(numeros, c.numeros) << c.cas;
    }
    // A destination that holds items keeps them, even with toutes.
    TypeTableauDeNotes d = Tableau({{1}});
    Calcul->FiltrerNotes(source, d, true, false, false, false, false);
    // The mark already there plus the five of the source.
    EXPECT_EQ(d.Liste().Count(), 6);
    // The count covers the ordinary marks, here the 1 and the 12; the optional and bonus ones are
    // in the list but not in this number.
    EXPECT_EQ(d.NombreNotes(), 2);
}

TEST_F(TCalculMoyenneEssai, EcartsEtSommes) {
    // Starting from -1 shows that both outputs are set to 0 when the reference is an annotation,
    // not left as they were.
    double sup = -1, inf = -1;
    Calcul->CalculerEcarts(Tableau({{12}, {8}}), sup, inf, NoteAbsent, PasDArrondi);
    EXPECT_EQ(sup, 0.0);
    EXPECT_EQ(inf, 0.0);
    // Each spread is the mean distance on its side of 10: (6 + 4) / 2 = 5 above and 3 below. The
    // 10 belongs to neither side, and the mark with coefficient 0 and the absence are left out.
    Calcul->CalculerEcarts(Tableau({{16}, {14}, {10}, {7}, {12, 20, 0}, {NoteAbsent}}), sup, inf,
                           10, PasDArrondi);
    EXPECT_DOUBLE_EQ(sup, 5.0);
    EXPECT_DOUBLE_EQ(inf, 3.0);
    Calcul->CalculerEcarts(Tableau({{11}, {12}, {12}, {10}}), sup, inf, 10, DemiPointSuperieur);
    EXPECT_DOUBLE_EQ(sup, 2.0); // 5/3 rounded up to the half point
    // No mark lies below 10, and an empty side gives 0 without a division.
    EXPECT_EQ(inf, 0.0);

    const struct {
        TypeNote a, b, plafond, attendu;
    } sommes[] = {
        {12, 5, 20, 17},        {18, 5, 20, 20}, {2, -5, 20, 0}, {NoteAbsent, 5, 20, NoteAbsent},
        {12, NoteVide, 20, 12},
    };
    // The sum is held between 0 and the cap: 18 + 5 gives 20 and 2 - 5 gives 0. An annotation in
    // first place is kept, while NoteVide in second place adds nothing.
    for (const auto &s : sommes)
        EXPECT_TRUE(MemeNote(Calcul->AdditionnerNotes(s.a, s.b, s.plafond), s.attendu)) << s.a;
    // 12/20 and 8/10 add up to 20/30, or 13.333 out of 20 before rounding.
    EXPECT_DOUBLE_EQ(Calcul->MoyenneDeDeuxNotes(12, 8, 1, 1, 20, 10, 20),
                     13.33); // to the hundredth
    // Here NoteAbsentZero counts as a 0: (0 + 10) / 40, brought to 20, gives 5.
    EXPECT_DOUBLE_EQ(Calcul->MoyenneDeDeuxNotes(NoteAbsentZero, 10, 1, 1, 20, 20, 20), 5);
}

TEST_F(TCalculMoyenneEssai, HyperNotes) {
    const struct {
        const char *cas;
        // The result starts at 10 and moves by 3 for each spread away from the reference: 14
        // against 12 with a spread of 2 gives 13, and 9 against 12 gives 10 - 3 x 1.5 = 5.5. It is
        // held between 0 and 20. With no reference or a spread of 0 there is nothing to measure
        // against, and it stays at 10.
        TypeNote note, reference, ecartSup, ecartInf, attendu;
    } cas[] = {
        {"annotation", NoteAbsent, 10, 2, 2, NoteAbsent},
        {"sans référence", 14, NoteVide, 2, 2, 10},
        {"égale", 12, 12, 2, 2, 10},
        {"au-dessus", 14, 12, 2, 2, 13},
        {"au-dessus, plafonnée", 20, 10, 1, 2, 20},
        {"écart nul", 14, 12, 0, 2, 10},
        {"en dessous", 9, 12, 2, 2, 5.5},
        {"en dessous, sous zéro", 2, 12, 2, 1, 0},
    };
    for (const auto &c : cas)
        EXPECT_TRUE(MemeNote(
            Calcul->CalculerHyperNote(c.note, c.reference, c.ecartSup, c.ecartInf, 10, 3, 3, 20),
            c.attendu))
            << c.cas;
    // These three are filled by the call and have no value before it.
    TypeNote hyper;
    double e1, e2;
    Calcul->CalculerHyperNoteEtEcarts(14, 4, 6, 12, 2, 0, 10, 3, 3, 20, hyper, e1, e2);
    // Same calculation as in the table: 10 + 3 x (14 - 12) / 2.
    EXPECT_DOUBLE_EQ(hyper, 13);
    EXPECT_DOUBLE_EQ(e1, 6);
    // The sixth argument is 0 here, and the second output comes out as 0 instead of an infinite
    // value.
    EXPECT_EQ(e2, 0.0);
}

} // namespace
