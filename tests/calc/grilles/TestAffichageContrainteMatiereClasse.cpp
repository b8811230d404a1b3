/*
 * Checks a table that gathers constraints between two subjects into lines, either one per subject
 * pair for a selection of classes or one per class for a chosen pair. Each test adds rules to the
 * fixture's base, creates the display in one mode, fills it with SetClasses or SetMatieres, and
 * then reads lines by rank. A line's cell is the set of constraint numbers for one direction and
 * one kind. The states, sort keys and column collectors tested here are answered from those lines,
 * so the tests fill the display again after adding rules.
 */
#include "calc/grilles/AffichageContrainteMatiereClasse.h"

#include "calc/EcoleCalculEssai.h"
#include "school/classes/Classe.h"
#include "school/parametres/ParametresGrille.h"

namespace {

// Subjects "Anglais" < "Maths" < "Physique" by label; three classes.
struct AffichageContrainteMatiereClasse : TEcoleCalculEssai {
    void SetUp() override {
        Construire([&] {
            Maths = Matiere(QStringLiteral("Maths"));
            Anglais = Matiere(QStringLiteral("Anglais"));
            Physique = Matiere(QStringLiteral("Physique"));
            C1 = Classe(QStringLiteral("6A"));
            C2 = Classe(QStringLiteral("6B"));
            C3 = Classe(QStringLiteral("6C"));
        });
    }
    // Each rule is added in a Construire step of its own, after the subjects and classes exist,
    // and its number is returned so that a test can look for it in the cells. AMax matters to
    // kinds that carry a maximum, such as MaxHJournee.
    uint32_t Regle(uint32_t AClasse, uint32_t AM1, uint32_t AM2,
                   TypeIncompatibiliteMatiereClasse AG, uint32_t AMax = 0) {
        uint32_t n = 0;
        Construire([&] { n = ContrainteMatieres(AClasse, AM1, AM2, AG, AMax); });
        return n;
    }
    uint32_t Maths = 0, Anglais = 0, Physique = 0, C1 = 0, C2 = 0, C3 = 0;
};

} // namespace

TEST(ColonnesContrainteMatiereClasse, NomsGenresEtDirections) {
    EXPECT_EQ(ColonneDeNom(QStringLiteral("colContrainteMatiereOrdreHebdoBA")),
              colContrainteMatiereOrdreHebdoBA);
    // An unknown name gives the subject A column and no error, so a caller cannot tell it from a
    // real request for that column.
    EXPECT_EQ(ColonneDeNom(QStringLiteral("colContrainteMatiereInconnue")),
              colContrainteMatiereMatA);
    // The round trip over every column also shows that no two columns share a name.
    for (int32_t c = 0; c < cNombreColonnesContrainteMatiere; ++c)
        EXPECT_EQ(ColonneDeNom(NomDeColonne(TypeColonneContrainteMatiereClasse(c))), c);
    EXPECT_EQ(IncompatibiliteDeColonne(colContrainteMatiereClasse), Rien);
    EXPECT_EQ(IncompatibiliteDeColonne(colContrainteMatiereMaxHJournee), MaxHJournee);
    // A column number out of range is answered like a column without a constraint kind.
    EXPECT_EQ(IncompatibiliteDeColonne(99), Rien);
    EXPECT_EQ(AsymetrieDeColonne(colContrainteMatiereSuccessionInterditeBA), asBA);
    // A column whose name has no direction suffix counts as A to B.
    EXPECT_EQ(AsymetrieDeColonne(colContrainteMatiereSuccessionInterdite), asAB);
}

TEST_F(AffichageContrainteMatiereClasse, ModeClasseDirectionsEtEtats) {
    // C1 from Maths to Anglais: Anglais sorts first, so line (Anglais, Maths), direction BA;
    // C2 from Anglais to Maths: the same line, direction AB.
    const uint32_t r1 = Regle(C1, Maths, Anglais, MemeJournee);
    const uint32_t r2 = Regle(C2, Anglais, Maths, MemeJournee);
    auto t = TAffichageContrainteMatiereClasse::CreateModeClasse(*Base);
    const uint32_t classes[] = {C1, C2, C3};
    t.SetClasses(classes, false);
    // Both rules land on one line because the pair is put in label order first; the direction then
    // keeps them apart in separate cells.
    ASSERT_EQ(t.Count(), 1);
    const TypeAffContrainteMatiereClasse l = t.Ligne(1);
    EXPECT_EQ(l.NumeroMatiere1, Anglais);
    EXPECT_EQ(l.NumeroMatiere2, Maths);
    EXPECT_TRUE(l.estDouble);
    EXPECT_EQ(l.TabContraintes[asBA][MemeJournee], TypeEnsembleCardinal{r1});
    EXPECT_EQ(l.TabContraintes[asAB][MemeJournee], TypeEnsembleCardinal{r2});
    EXPECT_EQ(l.NumerosContraintes(), (TypeEnsembleCardinal{r1, r2}));

    // Three classes selected, the rule on two of them: partial; on all three: complete.
    Regle(C3, Anglais, Physique, MemeJournee);
    Regle(C1, Anglais, Physique, MemeJournee);
    t.SetClasses(classes, false);
    const uint32_t ligne = t.NumeroDeMatieres(Anglais, Physique);
    ASSERT_NE(ligne, 0u);
    uint32_t valeur = 0;
    TypeAffContrainteMatiereClasse ap;
    // The line is searched by its content because ranks follow the sort. In this loop Physique is
    // the second subject of one line only.
    for (int32_t r = 1; r <= t.Count(); ++r)
        if (t.Ligne(r).NumeroMatiere2 == Physique) ap = t.Ligne(r);
    // The state is 0 for an empty cell, 1 for partial and 2 for complete. Here C1 and C3 have the
    // rule and C2 does not, which gives 1.
    EXPECT_EQ(t.EtatContrainte(ap, asAB, MemeJournee, valeur), 1);
    Regle(C2, Anglais, Physique, MemeJournee);
    t.SetClasses(classes, false);
    for (int32_t r = 1; r <= t.Count(); ++r)
        if (t.Ligne(r).NumeroMatiere2 == Physique) ap = t.Ligne(r);
    EXPECT_EQ(t.EtatContrainte(ap, asAB, MemeJournee, valeur), 2);
    EXPECT_EQ(t.EtatContrainte(ap, asBA, MemeJournee, valeur), 0);

    // The key lookups: NumeroDeCle tries the swapped pair, NumeroDeMatieres does not.
    TypeAffContrainteMatiereClasse cle;
    cle.NumeroMatiere1 = Physique;
    cle.NumeroMatiere2 = Anglais;
    EXPECT_EQ(t.NumeroDeCle(cle), ligne);
    EXPECT_EQ(t.NumeroDeMatieres(Physique, Anglais), 0u);
}

TEST_F(AffichageContrainteMatiereClasse, ValeursMultiplesEtTri) {
    TParametresGrille &g = *Base->ParametresGrille;
    // The rules give three lines, one for each sorting case: Anglais and Maths with two different
    // maxima (4 and 5), Anglais and Physique with the single value 6, and Maths and Physique with
    // no maximum at all.
    Regle(C1, Anglais, Maths, MaxHJournee, 4);
    Regle(C2, Anglais, Maths, MaxHJournee, 5);
    Regle(C1, Anglais, Physique, MaxHJournee, 6);
    Regle(C1, Maths, Physique, MemeJournee);
    auto t = TAffichageContrainteMatiereClasse::CreateModeClasse(*Base);
    const uint32_t classes[] = {C1, C2};
    t.SetClasses(classes, false);
    ASSERT_EQ(t.Count(), 3);
    t.SetColonneTri(colContrainteMatiereMaxHJournee);
    // Several values: -1, whose key is places per day + 1, first; the line without the
    // constraint (key 0) last.
    const TypeAffContrainteMatiereClasse premiere = t.Ligne(1);
    EXPECT_EQ(premiere.NumeroMatiere2, Maths);
    uint32_t valeur = 0;
    t.EtatContrainte(premiere, asAB, MaxHJournee, valeur);
    EXPECT_EQ(valeur, cValeursMultiples);
    // The key of a line with several values is one more than the places in a day, and the sort
    // runs from the highest key down. That puts it ahead of the single value 6.
    EXPECT_EQ(t.ValeurDeTri(colContrainteMatiereMaxHJournee, premiere),
              int32_t(g.GetPlacesParJour()) + 1);
    EXPECT_EQ(t.Ligne(2).NumeroMatiere2, Physique);
    EXPECT_EQ(t.Ligne(2).NumeroMatiere1, Anglais);
    EXPECT_EQ(t.Ligne(3).NumeroMatiere1, Maths);
    EXPECT_EQ(t.ValeurDeTri(colContrainteMatiereMaxHJournee, t.Ligne(3)), 0);
    // Back to the names: by subject A, then B.
    t.SetColonneTri(colContrainteMatiereMatA);
    EXPECT_EQ(t.Ligne(1).NumeroMatiere2, Maths);
    EXPECT_EQ(t.Ligne(3).NumeroMatiere1, Maths);
    TypeAffContrainteMatiereClasse lue;
    // Ranks run from 1 to Count(). Past the end LireLigne reports false, while Ligne answers rank
    // 0 with a line whose numbers are 0.
    EXPECT_FALSE(t.LireLigne(4, lue));
    EXPECT_EQ(t.Ligne(0).NumeroMatiere1, 0u);
}

TEST_F(AffichageContrainteMatiereClasse, ModeMatiere) {
    const uint32_t soi = Regle(C1, Maths, Maths, SuccessionInterdite);
    auto t = TAffichageContrainteMatiereClasse::CreateModeMatiere(*Base);
    t.SetMatieres(Maths, Maths, false);
    // Every class gets a line in subject mode, although only C1 has a rule.
    ASSERT_EQ(t.Count(), 3);
    const uint32_t n = t.NumeroDeClasse(C1);
    ASSERT_NE(n, 0u);
    TypeAffContrainteMatiereClasse l;
    for (int32_t r = 1; r <= t.Count(); ++r)
        if (t.Ligne(r).NumeroClasse == C1) l = t.Ligne(r);
    // A forbidden succession of a subject with itself counts in both directions.
    EXPECT_EQ(l.TabContraintes[asAB][SuccessionInterdite], TypeEnsembleCardinal{soi});
    EXPECT_EQ(l.TabContraintes[asBA][SuccessionInterdite], TypeEnsembleCardinal{soi});
    uint32_t valeur = 0;
    // No class selected in subject mode: any non-empty cell is complete.
    EXPECT_EQ(t.EtatContrainte(l, asAB, SuccessionInterdite, valeur), 2);
    // With the same subject on both sides, an imposed succession still applies but a weekly order
    // does not.
    EXPECT_TRUE(t.EstApplicable(l, SuccessionImposee));
    EXPECT_FALSE(t.EstApplicable(l, OrdreHebdo));

    // One subject 0: the lines stay.
    t.SetMatieres(Anglais, 0, false);
    EXPECT_EQ(t.Count(), 3);
    EXPECT_NE(t.NumeroDeClasse(C1), 0u);

    // Collectors over the lines, the first ranked line selected.
    TypeEnsembleCardinal selection, toutes;
    // The first argument holds the selected ranks. The two sets receive the result for the
    // selected lines and for all lines, and a constraint present in both directions appears once.
    t.ContraintesDeColonne({1}, colContrainteMatiereSuccessionInterdite, selection, toutes);
    EXPECT_EQ(toutes, TypeEnsembleCardinal{soi});
    t.ClassesDeColonne({1}, colContrainteMatiereSuccessionInterditeAB, selection, toutes);
    // The classes come from the lines themselves, so C2 and C3 are collected even though their
    // cells are empty.
    EXPECT_EQ(toutes, (TypeEnsembleCardinal{C1, C2, C3}));
    EXPECT_EQ(selection, TypeEnsembleCardinal{t.Ligne(1).NumeroClasse});
    // An empty selection is not complete, unlike a plain "all of them" test, which would be true
    // for no lines.
    EXPECT_FALSE(t.ToutesCompletes({}, false, asAB, SuccessionInterdite));
}
