/*
 * Checks the scheduling preferences kept for a class or a teacher. The first test covers the
 * labels and the pick list and needs no base; the others go through a fixture with a full school
 * base, because a preference must point to an existing resource. Kind and number together identify
 * the resource, and each resource has at most one row. Reading a resource without a row gives a
 * default record and does not fail.
 */
#include "school/cours/PrefsOptim.h"

#include "core/conteneurs/ListeChainesObjets.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/PrefAmenagementOptim.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {
struct TPrefsOptimEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Bound to a table inside Base, which therefore has to be declared first.
    TXiPrefsOptim &P = *Base->XiPrefsOptim;

    uint32_t Pref(G AGenre, uint32_t ANumero, TypePrefAmenagementOptim APref, int32_t ATrous) {
        return P.Creer(TypePrefsOptim{0, AGenre, ANumero, APref, ATrous});
    }
};
} // namespace

TEST(MethodesPrefsOptim, Libelles) {
    const struct {
        TypePrefAmenagementOptim Pref;
        const char16_t *Libelle;
    } cas[] = {{paoAucune, u"Aucune"},
               {paoMatin, u"Finir tôt"},
               {paoAprem, u"Commencer tard"},
               {paoRepartir, u"Equilibrer les journées"},
               {paoCondenser, u"Regrouper les journées"}};
    for (const auto &c : cas)
        EXPECT_EQ(TMethodesPrefsOptim::Libelle(c.Pref), QString::fromUtf16(c.Libelle));
    // The five preferences run from 0 to 4, so 5 is the first value without a label.
    EXPECT_TRUE(TMethodesPrefsOptim::Libelle(TypePrefAmenagementOptim(5)).isEmpty());

    // Lines already there go: the pick list shows the five labels only.
    TListeChainesObjets liste;
    // The objects 42 and 7 are not preference values, so a line left over could be recognised by
    // its object.
    liste.AddObject(u"ancienne"_s, 42);
    liste.AddObject(u"autre"_s, 7);
    TMethodesPrefsOptim::GetListeLibelles(liste);
    ASSERT_EQ(liste.Count(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(liste.Texte(i), QString::fromUtf16(cas[i].Libelle));
        // Each line carries its preference value as its object. The table above lists the
        // preferences in value order, so the index serves as the expected object.
        EXPECT_EQ(liste.Objet(i), intptr_t(i));
    }
    EXPECT_EQ(liste.IndexOfObject(paoRepartir), 3);
    EXPECT_EQ(liste.IndexOfObject(42), -1);
    EXPECT_THROW(liste.Texte(5), ERangeError);
    EXPECT_THROW(liste.Objet(-1), ERangeError);
}

// A class and a teacher of one number are two resources, each with its own row.
TEST_F(TPrefsOptimEssai, LectureParRessource) {
    uint32_t classe = Base->CreerClasse(u"3A"_s);
    uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // Both tables hold placeholder rows: bring the two numbers level.
    while (classe < prof) classe = Base->CreerClasse(u"C%1"_s.arg(classe));
    while (prof < classe)
        prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"P%1"_s.arg(prof), u"Paul"_s));
    // Equal numbers are what the test rests on: with different ones, a search that ignored the
    // kind would still pass.
    ASSERT_EQ(classe, prof);

    const uint32_t pc = Pref(G::Classe, classe, paoMatin, 0);
    EXPECT_EQ(P.NumeroDeRessource(G::Classe, classe), pc);
    // The class's row must not answer for the teacher of the same number.
    EXPECT_EQ(P.NumeroDeRessource(G::Professeur, prof), 0u);
    const uint32_t pp = Pref(G::Professeur, prof, paoCondenser, 5);
    EXPECT_EQ(P.NumeroDeRessource(G::Professeur, prof), pp);
    EXPECT_NE(pc, pp);
    // The preference and the gap count both differ from the first row, so the resource alone
    // causes the refusal.
    EXPECT_THROW(Pref(G::Classe, classe, paoAprem, 1), EExceptionCreationImpossible);

    const TypePrefsOptim lue = P.LirePrefsOptim(G::Professeur, prof);
    EXPECT_EQ(lue.Ident, pp);
    EXPECT_EQ(lue.Preference, paoCondenser);
    EXPECT_EQ(lue.NbTrous, 5);

    // No row: the default record, naming the resource asked.
    const uint32_t autre = Base->CreerClasse(u"4B"_s);
    const TypePrefsOptim defaut = P.LirePrefsOptim(G::Classe, autre);
    // Ident 0 tells a default record from a stored one.
    EXPECT_EQ(defaut.Ident, 0u);
    EXPECT_EQ(defaut.Preference, paoAucune);
    EXPECT_EQ(defaut.NbTrous, NbTrousParDefaut);
    // Checked against the constant and against 2, so a change to the constant's value does not go
    // unnoticed.
    EXPECT_EQ(defaut.NbTrous, 2);
    EXPECT_EQ(defaut.GenreRessource, G::Classe);
    EXPECT_EQ(defaut.NumeroRessource, autre);
}

TEST_F(TPrefsOptimEssai, ReferencesRefusees) {
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    // Number 0 is refused like a number that no row holds: a preference cannot exist without its
    // resource.
    const struct {
        const char *Cas;
        G Genre;
        uint32_t Numero;
    } cas[] = {{"no resource", G::Classe, 0},
               {"missing class", G::Classe, classe + 100},
               {"missing teacher", G::Professeur, 9999}};
    for (const auto &c : cas)
        EXPECT_THROW(Pref(c.Genre, c.Numero, paoMatin, 2), EExceptionReferencementInvalide)
            << c.Cas;
    // A refused creation must leave nothing behind in the table.
    EXPECT_EQ(P.NombreArticles(), 0);
}
