/*
 * Checks the yearly history rows of pupils, which form a two-level tree of fathers and sons.
 * Pupils and classes are each given by a genre and a number, the genre choosing between the
 * current and the historical table. The fixture's Creer builds rows for one former pupil, varying
 * year, coefficient and father. The searches then filter on those fields and either include or
 * leave out the sons.
 */
#include "school/familles/Historique.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/EleveHistorique.h"
#include "school/types/GenreClasseHistorique.h"
#include "school/types/GenreEleveHistorique.h"
#include "school/types/GenreProfesseurHistorique.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

#include <bit>

using namespace Qt::StringLiterals;

namespace {
// Base must stay the first member, because H refers into it and Ancien is created through it.
struct THistoriquesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiHistorique &H = *Base->XiHistorique;
    uint32_t Ancien = Base->XiEleveHistorique->Creer(
        TypeEleveHistorique{0, u"Durand"_s, u"Léa"_s, 40000, QString()});
    // ACoefficient tells rows of one year apart in the key.
    uint32_t Creer(uint32_t AAnnee, double ACoefficient, bool AEstPere = true, uint32_t APere = 0) {
        TypeHistorique r;
        H.ValeursParDefautDe(r);
        r.Annee = AAnnee;
        r.GenreEleveHistorique = EH_EleveHistorique;
        r.NumeroEleve = Ancien;
        r.Coefficient = ACoefficient;
        r.EstPere = AEstPere;
        // A son stores its father's ident and not the row number, so the number is converted
        // first; 0 marks a row without father.
        r.IdentHistoriquePere = APere ? H.IdentDeNumero(APere) : 0;
        return H.Creer(r);
    }
};
} // namespace

TEST_F(THistoriquesEssai, NouvelleLigneEtReferences) {
    TypeHistorique r;
    H.ValeursParDefautDe(r);
    // The default mark is a NaN, which compares unequal even to itself, so the bits are compared
    // instead of the values.
    for (const TypeNote n : {r.MoyenneEleve, r.MoyenneEleveDeliberee, r.MoyenneClasse})
        EXPECT_EQ(std::bit_cast<uint64_t>(n), 0xFFF8000000000000u);
    EXPECT_EQ(r.Coefficient, 1.0);
    EXPECT_EQ(r.Bareme, Base->ParametresSelonPays.BaremeNotationParDefaut);
    EXPECT_EQ(r.NumeroNiveauDAcquisition, 0u);

    // The pupil is required, in the table its genre names.
    EXPECT_THROW(H.Creer(r), EExceptionReferencementInvalide);
    // With EH_Eleve the number is looked up among current pupils, where 999 does not exist.
    r.GenreEleveHistorique = EH_Eleve;
    r.NumeroEleve = 999;
    EXPECT_THROW(H.Creer(r), EExceptionReferencementInvalide);
    const uint32_t eleve = CreerEleveEssai(*Base, u"Martin"_s);
    r.NumeroEleve = eleve;
    const uint32_t courant = H.Creer(r);
    r.GenreEleveHistorique = EH_EleveHistorique;
    r.NumeroEleve = Ancien;
    r.GenreClasseHistorique = CH_ClasseHistorique;
    // The pupil is now valid, so the unknown class is what makes the next call fail.
    r.NumeroClasse = 99;
    EXPECT_THROW(H.Creer(r), EExceptionReferencementInvalide);
    r.NumeroClasse = Base->XiClasseHistorique->Creer(
        TypeClasseHistorique{0, u"6A"_s, Base->XiNiveau->TousLesNumeros().first()});
    const uint32_t ancien = H.Creer(r);
    EXPECT_EQ(H.HistoriquesDeClasse(r.NumeroClasse, CH_ClasseHistorique).Items(),
              TCardinalDynArray({ancien}));
    // The same number under the other genre means another class, so nothing is found.
    EXPECT_TRUE(H.HistoriquesDeClasse(r.NumeroClasse, CH_Classe).Count() == 0);
    // The full key is unique.
    EXPECT_THROW(H.Creer(r), EExceptionCreationImpossible);
    // The whole key has to be passed; the fields never set on this row are given as 0 or as their
    // default genre, and the coefficient as its default 1.0.
    EXPECT_EQ(H.TrouverHistorique(0, 0, EH_Eleve, eleve, 0, 1.0, 0, PH_Professeur, 0, CH_Classe, 0),
              courant);
    EXPECT_THROW(Base->XiEleveHistorique->Supprimer(TCardinalDynArray{Ancien}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(THistoriquesEssai, AnneesEtPeres) {
    // Coefficients 0, 1, 2, 3 and 5 keep the keys distinct. Rows a, b, c and sansAnnee are
    // fathers, and c has two sons.
    const uint32_t a = Creer(2015, 0), b = Creer(2015, 1);
    const uint32_t c = Creer(2016, 0);
    const uint32_t fils = Creer(2016, 2, false, c), autreFils = Creer(2016, 3, false, c);
    const uint32_t sansAnnee = Creer(0, 5);
    // Year 0 means no year and is left out of the list.
    EXPECT_EQ(H.Annees().Items(), TCardinalDynArray({2015, 2016}));
    EXPECT_EQ(H.HistoriquesDAnnee(2015).Items(), TCardinalDynArray({a, b}));

    // Every father row, newest year first.
    const TCardinalDynArray peres =
        H.HistoriquesDEleveSurAnnee(EH_EleveHistorique, Ancien, -1, false).Items();
    // The year -1 sets no limit and false leaves out the sons, so the four fathers remain, with
    // the one without a year last.
    ASSERT_EQ(peres.size(), 4);
    EXPECT_EQ(peres[3], sansAnnee);
    EXPECT_EQ(peres[0], c);
    // Rows a and b share the year 2015, so their relative order is not checked and they are
    // compared as a set.
    EXPECT_EQ(TypeEnsembleCardinal(std::span<const uint32_t>(peres.mid(1, 2))),
              TypeEnsembleCardinal({a, b}));
    // With true the sons count as well: c, fils and autreFils.
    EXPECT_EQ(H.HistoriquesDEleveSurAnnee(EH_EleveHistorique, Ancien, 2016, true).Count(), 3);
    EXPECT_EQ(H.HistoriquesDEleveSurAnnee(EH_EleveHistorique, Ancien, 2016, false).Items(),
              TCardinalDynArray({c}));
    EXPECT_EQ(H.HistoriquesDEleveSurAnnee(EH_Eleve, Ancien, -1, true).Count(), 0);
    // The classes' rows come oldest year first.
    const TCardinalDynArray classe = H.HistoriquesDeClasseSurAnnee(CH_Classe, 0, -1, false).Items();
    // The fixture sets no class, so its rows are all found under class 0 of CH_Classe; false again
    // keeps the four fathers.
    ASSERT_EQ(classe.size(), 4);
    EXPECT_EQ(classe[0], sansAnnee);
    EXPECT_EQ(classe[3], c);
    EXPECT_EQ(H.HistoriquesDeClasseSurAnnee(CH_Classe, 0, 2016, true).Count(), 3);

    EXPECT_EQ(H.HistoriquesFils(c).Items(), TCardinalDynArray({fils, autreFils}));
    EXPECT_EQ(H.HistoriquesFils(a).Count(), 0);
    // Asking for the sons of a missing row throws, while asking for its father or for EstPere does
    // not.
    EXPECT_THROW(H.HistoriquesFils(999), EExceptionArticleInexistant);
    EXPECT_EQ(H.HistoriquePere(fils), c);
    EXPECT_EQ(H.HistoriquePere(c), 0u);
    EXPECT_EQ(H.HistoriquePere(999), 0u);
    EXPECT_TRUE(H.EstPere(c));
    EXPECT_FALSE(H.EstPere(fils) || H.EstPere(999));
    // The input order is kept; the son and the unknown 99 9 are dropped.
    EXPECT_EQ(H.FiltrerPeres(TypeListeCardinal({fils, c, 999, a})).Items(),
              TCardinalDynArray({c, a}));
    const uint32_t matiere = Base->XiMatiere->NumeroMatiereVide();
    // The subject is given to one father and one son.
    for (const uint32_t n : {a, fils}) {
        TypeHistorique r = *H.Get(n);
        r.NumeroMatiere = matiere;
        H.Modifier(n, r);
    }
    // The son fils is replaced by its father c, although c itself was not given the subject.
    EXPECT_EQ(H.HistoriquesPeresDeMatiere(matiere), TypeEnsembleCardinal({a, c}));
    // A father cannot go while its sons name it.
    EXPECT_THROW(H.Supprimer(TCardinalDynArray{c}), EExceptionReferencementArticleSurSuppression);
}
