/*
 * Checks the pair made of a resource kind and a number, as a dictionary key, in sets and lists,
 * and when split into one array per kind. The split also records a permutation, which lets the
 * original sequence be rebuilt in order; a permutation that does not match the arrays raises a
 * range error. Conversions between the two kind enumerations and the rule on comparable kinds are
 * covered too.
 */
#include "core/socle/Exceptions.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using enum TypeGenreRessource;

namespace {
// Builds a domain from the listed cycles.
TypeDomaine D(std::initializer_list<int32_t> ACycles) { return TypeDomaine::FromArray(ACycles); }
} // namespace

TEST(GenreRessource, HachageEtDomaineParRessource) {
    EXPECT_EQ(TComparateurGenreEtNumero::GetHashCode({Classe, 1}), 258u);
    EXPECT_EQ(TComparateurGenreEtNumero::GetHashCode({Professeur, 0}), 0u);

    // Same hash, distinct keys.
    const TypeGenreRessourceEtNumero a{Salle, 5}, b{Salle, 0x05000005};
    // The two numbers differ only in their top byte and collide, so equality must separate the
    // keys; the dictionary below still ends up with two entries.
    EXPECT_EQ(TComparateurGenreEtNumero::GetHashCode(a), TComparateurGenreEtNumero::GetHashCode(b));
    TDomaineParRessource d;
    d.Ajouter(a, D({1}));
    d.Ajouter(Salle, 0x05000005, D({2}));
    // Adding to an existing key merges the domains: {1} and {3} give {1, 3}.
    d.Ajouter(a, D({3}));
    EXPECT_EQ(d.size(), 2);
    EXPECT_EQ(d.value(a), D({1, 3}));

    d.Enlever(a, D({1}));
    EXPECT_EQ(d.value(a), D({3}));
    // Removing the last cycle removes the entry itself. Cycle 9, which was not there, is ignored.
    d.Enlever(a, D({3, 9}));
    EXPECT_FALSE(d.contains(a));
    // Removing from an unknown key must not create an entry.
    d.Enlever({Eleve, 1}, D({1}));
    EXPECT_FALSE(d.contains({Eleve, 1}));
    // Adding an empty domain does create one, so the presence of a key does not prove that its
    // domain has cycles.
    d.Ajouter({Eleve, 1}, TypeDomaine());
    EXPECT_TRUE(d.contains({Eleve, 1}));
    EXPECT_TRUE(d.value({Eleve, 1}).EstVide());
}

TEST(GenreRessource, DecoupageParGenre) {
    const TypeGenreRessourceEtNumero paires[] = {{Classe, 5}, {Professeur, 3}, {Classe, 2}};
    const TypeRecNumerosRessourcesParGenre rec(paires);
    // Numbers keep their order of arrival within a kind; sorting them would break the positions
    // held in the permutation.
    EXPECT_EQ(rec.NumerosClasse, (TCardinalDynArray{5, 2}));
    EXPECT_EQ(rec.NumerosProfesseur, (TCardinalDynArray{3}));
    EXPECT_TRUE(rec.NumerosSalle.isEmpty());
    // Each entry gives the kind and the position in that kind's array: the third pair, class 2, is
    // the second class and becomes {Classe, 1}.
    EXPECT_EQ(rec.Permutation,
              (TGenreRessourceEtIndiceDynArray{{Classe, 0}, {Professeur, 0}, {Classe, 1}}));
    EXPECT_EQ(TGenreRessourceEtNumeroDynArray(rec),
              TGenreRessourceEtNumeroDynArray(std::begin(paires), std::end(paires)));

    // The dropped genres keep their entry in the permutation, which then no longer fits
    // the arrays: rebuilding refuses instead of reading outside them.
    const TypeGenreRessourceEtNumero avecEleve[] = {{Eleve, 8}, {Salle, 1}};
    const TypeRecNumerosRessourcesParGenre recEleve(avecEleve);
    EXPECT_EQ(recEleve.NumerosSalle, (TCardinalDynArray{1}));
    EXPECT_EQ(recEleve.Permutation.first(), (TypeGenreRessourceEtIndice{Eleve, 0}));
    EXPECT_THROW((void)TGenreRessourceEtNumeroDynArray(recEleve), ERangeError);
    // The opposite mismatch: three numbers remain for two permutation entries, so one number would
    // be lost.
    TypeRecNumerosRessourcesParGenre court = rec;
    court.Permutation.removeLast();
    EXPECT_THROW((void)TGenreRessourceEtNumeroDynArray(court), ERangeError);
    // An ordinal outside the known kinds is refused while splitting, before it can select an
    // array.
    TypeGenreRessourceEtNumero corrompue{Classe, 1};
    corrompue.Genre = TypeGenreRessource(11);
    EXPECT_THROW(TypeRecNumerosRessourcesParGenre(std::span(&corrompue, 1)), ERangeError);

    TypeTableauNumerosRessourcesParGenre tableau;
    tableau[size_t(Materiel)] = {4};
    tableau[size_t(Matiere)] = {6};
    const TypeRecNumerosRessourcesParGenre depuisTableau(tableau);
    EXPECT_EQ(depuisTableau.NumerosMateriel, (TCardinalDynArray{4}));
    // A table by kind carries no overall sequence, so there is no permutation to record. Matiere
    // has no array in the record, and its number 6 is therefore absent on the way back.
    EXPECT_TRUE(depuisTableau.Permutation.isEmpty());
    const auto retour = TypeTableauNumerosRessourcesParGenre(depuisTableau);
    EXPECT_EQ(retour[size_t(Materiel)], (TCardinalDynArray{4}));
    EXPECT_TRUE(retour[size_t(Matiere)].isEmpty());
}

TEST(GenreRessource, ConversionsEtFamilles) {
    // The invalid kind falls back to Professeur, so this conversion cannot be reversed for it.
    EXPECT_EQ(GenreRessourceDeGenreEx(InvalideEx), Professeur);
    EXPECT_EQ(GenreRessourceDeGenreEx(PartitionEx), Partition);
    EXPECT_EQ(GenreRessourceExDeGenre(TypeGenreRessource(200)), InvalideEx);
    EXPECT_EQ(GenreRessourceExDeGenre(Materiel), MaterielEx);
    // Being the same kind is not enough to be comparable: two teachers are, two pupils are not.
    // Classes, groups and class parts can be compared across kinds.
    const struct {
        TypeGenreRessource a, b;
        bool nonComparables;
    } cas[] = {{Classe, Groupe, false},         {PartieDivision, Classe, false},
               {Groupe, Salle, true},           {Eleve, Eleve, true},
               {Professeur, Professeur, false}, {Professeur, Personnel, true},
               {Materiel, Materiel, false},     {Matiere, Matiere, true}};
    for (const auto &c : cas) EXPECT_EQ(GenresRessourceNonComparables(c.a, c.b), c.nonComparables);
}

TEST(GenreRessource, EnsemblesEtListesDePaires) {
    const TypeEnsembleGenreRessourceEtNumero e{{Salle, 7}, {Classe, 0x01020304}};
    // The class comes first despite its larger number, because the kind is compared before the
    // number.
    EXPECT_EQ(e.GetVal(0), (TypeGenreRessourceEtNumero{Classe, 0x01020304}));
    EXPECT_EQ(TComparateurEnsembleRessources::GetHashCode(e), 2724783771u);
    // The numbers' top byte does not enter the hash.
    EXPECT_EQ(TComparateurEnsembleRessources::GetHashCode({{Salle, 7}, {Classe, 0xFF020304}}),
              2724783771u);
    EXPECT_TRUE(TComparateurEnsembleRessources::Equals(e, {{Classe, 0x01020304}, {Salle, 7}}));
    // The array is compared position by position, so it must follow the sorted order of the set.
    EXPECT_TRUE(e.IsEqual({{Classe, 0x01020304}, {Salle, 7}}));
    EXPECT_FALSE(e.IsEqual({{Salle, 7}, {Classe, 0x01020304}}));

    TypeListeGenreRessourceEtNumero l{{Salle, 1}, {Eleve, 2}, {Salle, 1}};
    // The sum is a separate list: it keeps its 3 + 1 items after both copies of {Salle, 1} leave
    // the source.
    const TypeListeGenreRessourceEtNumero m = l + TypeListeGenreRessourceEtNumero{{Classe, 3}};
    EXPECT_EQ(l.RemoveAll({Salle, 1}), 2);
    EXPECT_EQ(l.Items(), (TGenreRessourceEtNumeroDynArray{{Eleve, 2}}));
    EXPECT_EQ(m.Count(), 4);
    EXPECT_EQ(m.GetItem(-1), (TypeGenreRessourceEtNumero{Classe, 3}));
}
