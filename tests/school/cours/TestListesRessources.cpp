/*
 * Checks the helpers that keep resources as one set or list of numbers per genre: adding,
 * removing, counting, comparing, and finding out whether a single resource is held. The enumerator
 * turns such sets back into a flat run of genre and number pairs. The tests mostly build two small
 * groups, combine them genre by genre, and compare the result with sets worked out by hand.
 */
#include "school/cours/ListesRessources.h"

#include <gtest/gtest.h>

using enum TypeGenreRessource;

namespace {
// Gathers what a range-for over the enumerator yields, in order, so that a whole walk fits in one
// comparison.
QList<TypeGenreRessourceEtNumero> Parcours(TypeEnumEnsembleRessources AEnum) {
    QList<TypeGenreRessourceEtNumero> r;
    for (const TypeGenreRessourceEtNumero &p : AEnum) r.append(p);
    return r;
}
} // namespace

TEST(ListesRessources, RessourceUnique) {
    struct Cas {
        QList<TypeGenreRessourceEtNumero> ressources;
        bool unique;
        TypeGenreRessource genre;
        uint32_t numero;
    };
    // Room 7 given twice is still one resource, since the sets drop duplicates. Two resources are
    // not unique, whether they share a genre or not, and the outputs are then Professeur and 0.
    const Cas cas[] = {
        {{}, false, Professeur, 0},
        {{{Salle, 7}}, true, Salle, 7},
        {{{Salle, 7}, {Salle, 7}}, true, Salle, 7},
        {{{Professeur, 3}, {Salle, 7}}, false, Professeur, 0},
        {{{Materiel, 2}, {Materiel, 4}}, false, Professeur, 0},
    };
    for (const Cas &c : cas) {
        TypeEnsemblesRessources e;
        AjouterRessourcesAuxEnsembles(e, c.ressources);
        // Eleve and 99 appear in no expected result, so the checks prove that both outputs are
        // written even when the answer is false.
        TypeGenreRessource g = Eleve;
        uint32_t n = 99;
        EXPECT_EQ(RessourceUnique(e, g, n), c.unique);
        EXPECT_EQ(g, c.genre);
        EXPECT_EQ(n, c.numero);
    }
}

TEST(ListesRessources, ComptesEtOperationsParGenre) {
    TypeEnsemblesRessources a, b;
    AjouterRessourcesAuxEnsembles(a,
                                  std::initializer_list<TypeGenreRessourceEtNumero>{
                                      {Professeur, 1}, {Professeur, 2}, {Classe, 5}, {Salle, 9}});
    AjouterRessourcesAuxEnsembles(b, std::initializer_list<TypeGenreRessourceEtNumero>{
                                         {Professeur, 2}, {Classe, 6}, {Salle, 9}});
    EXPECT_EQ(NombreTotalDansEnsemblesParGenre(a), 4);
    // An empty set of genres counts nothing; it does not stand for every genre.
    EXPECT_EQ(NombreDansEnsemblesParGenreRessource(a, {}), 0);
    EXPECT_EQ(NombreDansEnsemblesParGenreRessource(a, {Professeur, Salle}), 3);
    EXPECT_EQ(GenresNonVides(a), TypeGenresRessource({Professeur, Classe, Salle}));

    // Absent numbers, and a number already there, change nothing.
    AjouterRessourceAuxEnsembles(a, {Classe, 5});
    EnleverRessourcesDesEnsembles(a, std::initializer_list<TypeGenreRessourceEtNumero>{{Eleve, 1}});
    EXPECT_EQ(NombreTotalDansEnsemblesParGenre(a), 4);

    // Work goes on in copies, because a is needed unchanged for d and for the list of numbers
    // below.
    TypeEnsemblesRessources u = a;
    AjouterEnsemblesParGenre(u, b, {Classe});
    EXPECT_TRUE(u[Classe].IsEqual({5, 6}));
    EXPECT_TRUE(u[Professeur].IsEqual({1, 2}));
    ToutesRessourcesDesEnsemblesParGenre(u, b);
    // Professeur {1, 2}, Classe {5, 6} and Salle {9} make 5; the numbers common to both groups
    // count once.
    EXPECT_EQ(NombreTotalDansEnsemblesParGenre(u), 5);

    TypeEnsemblesRessources d = a;
    EnleverEnsemblesParGenre(d, b, {Professeur});
    EXPECT_TRUE(d[Professeur].IsEqual({1}));
    // Room 9 is in b too, but stays because Salle was not among the genres given. The call without
    // genres then removes it.
    EXPECT_TRUE(d[Salle].IsEqual({9}));
    EnleverTousEnsemblesParGenre(d, b);
    EXPECT_TRUE(d[Salle].IsEmpty());
    EXPECT_EQ(NumerosDesEnsemblesParGenre(a)[size_t(Professeur)], TCardinalDynArray({1, 2}));

    InitialiserEnsemblesParGenreRessource(a);
    EXPECT_EQ(NombreTotalDansEnsemblesParGenre(a), 0);
    TypeListesRessources l;
    l[Salle].Append(3);
    // Unlike the sets, a list keeps duplicates, so 3 counts twice.
    l[Salle].Append(3);
    EXPECT_EQ(l[Salle].Count(), 2);
    InitialiserListesParGenreRessource(l);
    EXPECT_TRUE(l[Salle].IsEmpty());
}

TEST(ListesRessources, Enumerateur) {
    TypeEnsemblesRessources e;
    EXPECT_FALSE(EnumererEnsemblesRessources(e).GetEnumerator().MoveNext());

    AjouterRessourcesAuxEnsembles(
        e, std::initializer_list<TypeGenreRessourceEtNumero>{{Materiel, 8}, {Materiel, 3}});
    TypeEnumEnsembleRessources it = EnumererEnsemblesRessources(e);
    // The enumerator walks its own copy.
    AjouterRessourceAuxEnsembles(e, {Professeur, 1});
    e[Materiel].Remove(8u);
    // Numbers come out in ascending order within a genre, though 8 was added before 3.
    EXPECT_EQ(Parcours(it), QList<TypeGenreRessourceEtNumero>({{Materiel, 3}, {Materiel, 8}}));

    AjouterRessourceAuxEnsembles(e, {Salle, 2});
    EXPECT_EQ(Parcours(EnumererEnsemblesRessources(e)),
              QList<TypeGenreRessourceEtNumero>({{Professeur, 1}, {Salle, 2}, {Materiel, 3}}));
    TypeEnumEnsembleRessources fin = EnumererEnsemblesRessources(e);
    while (fin.MoveNext()) {}
    // Asking again after the end still answers false.
    EXPECT_FALSE(fin.MoveNext());
}

// The group tables' whole-array operations, source first.
TEST(EnsemblesParGenreRessource, Operations) {
    TypeEnsemblesRessources a, b;
    a[Classe].Add({1, 2});
    a[Salle].Add(7);
    CopierEnsemblesParGenreRessource(a, b);
    EXPECT_TRUE(EnsemblesParGenreRessourceEgaux(a, b));
    TypeEnsemblesRessources c;
    c[Classe].Add(3);
    // The first argument is the source: c goes into b, so Classe becomes {1, 2, 3} in b while a
    // keeps {1, 2}.
    AjouterEnsemblesParGenreRessource(c, b);
    EXPECT_EQ(b[Classe].Items(), TCardinalDynArray({1, 2, 3}));
    EXPECT_FALSE(EnsemblesParGenreRessourceEgaux(a, b));
    // Taking 3 out again brings b back to the content of a, Salle included.
    EnleverEnsemblesParGenreRessource(c, b);
    EXPECT_TRUE(EnsemblesParGenreRessourceEgaux(a, b));
    ViderEnsemblesParGenreRessource(b);
    EXPECT_TRUE(EnsemblesParGenreRessourceEgaux(b, TypeEnsemblesRessources{}));
}
