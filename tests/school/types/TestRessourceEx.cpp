/*
 * Checks resource references, a kind paired with a number, and the containers and array functions
 * built on them. Order is by kind and then by unsigned number, and the sorted set and the sortable
 * list both rest on it. The set drops duplicates while the list keeps them, and the array
 * functions split references into kinds and numbers or regroup them in a table indexed by kind.
 * Number 0 and the kind InvalideEx both mark an invalid reference, but the functions do not treat
 * the two marks alike.
 */
#include "core/socle/Exceptions.h"
#include "school/types/RessourceEx.h"

#include <gtest/gtest.h>

namespace {
TypeRessourceEx P(uint32_t ANumero) { return {ProfesseurEx, ANumero}; }
} // namespace

TEST(RessourceEx, ValiditeEtOrdre) {
    // Either half is enough to make a reference invalid: number 0 under a real kind, or InvalideEx
    // with a non-zero number.
    EXPECT_TRUE(P(0).EstInvalide());
    EXPECT_TRUE(TypeRessourceEx(InvalideEx, 5).EstInvalide());
    EXPECT_FALSE(P(5).EstInvalide());
    TypeRessourceEx r = P(5);
    r.InitInvalide();
    EXPECT_EQ(r, TypeRessourceEx(InvalideEx, 0));
    EXPECT_TRUE(TypeRessourceEx() == P(0)); // a zeroed reference

    // The kind decides first, so the highest professor still precedes group 1. Numbers compare
    // unsigned: read as signed, 4294967295 would be -1 and come before 1.
    EXPECT_LT(P(4294967295u), TypeRessourceEx(GroupeEx, 1));
    EXPECT_LT(TypeRessourceEx(GroupeEx, 1), TypeRessourceEx(GroupeEx, 4294967295u));
    // The number is shifted left by eight bits and the kind added: 1 * 256 + 2 = 258. For
    // 0x01000001 the shift pushes the top byte out of 32 bits and gives the same hash, so equal
    // hashes do not prove equal references.
    EXPECT_EQ(TComparateurRessourceEx::GetHashCode({ClasseEx, 1}), 258u);
    EXPECT_EQ(TComparateurRessourceEx::GetHashCode({ClasseEx, 0x01000001}), 258u); // top byte lost
}

TEST(RessourceEx, EnsembleTrie) {
    TypeEnsembleRessourceEx e;
    EXPECT_FALSE(e.Contains(P(1)));
    // Items go to their sorted place as they are added. Adding P(2) again returns false and leaves
    // the set unchanged.
    EXPECT_TRUE(e.Add(P(3)));
    EXPECT_TRUE(e.Add(P(1)));
    EXPECT_TRUE(e.Add(P(2)));
    EXPECT_FALSE(e.Add(P(2)));
    EXPECT_EQ(e.Items(), (TypeRessourceExDynArray{P(1), P(2), P(3)}));

    // Four references with one repeat leave three items, but the capacity stays at the length of
    // the input, 4.
    const TypeRessourceEx avecRepetitions[] = {P(5), {SalleEx, 2}, P(5), P(1)};
    const TypeEnsembleRessourceEx c(avecRepetitions);
    EXPECT_EQ(c.Items(), (TypeRessourceExDynArray{P(1), P(5), {SalleEx, 2}}));
    EXPECT_EQ(c.Capacite(), 4);

    // Copies and iterators keep what they saw.
    TypeEnsembleRessourceEx copie = e;
    auto it = e.GetEnumerator();
    // Index -1 means the last item, and Delete returns what it removed. The copy and the iterator
    // have to be taken before this change for the checks below to mean anything.
    EXPECT_EQ(e.Delete(-1), P(3));
    e.Add({GroupeEx, 9});
    EXPECT_EQ(copie.Items(), (TypeRessourceExDynArray{P(1), P(2), P(3)}));
    TypeRessourceExDynArray vus;
    while (it.MoveNext()) vus.append(it.GetCurrent());
    EXPECT_EQ(vus, copie.Items());

    // The number of items is compared before their contents, and the result is the difference, 3 -
    // 5 = -2. Callers may rely on the sign but not on getting -1.
    EXPECT_EQ(TypeEnsembleRessourceEx::CompareTotal(
                  TypeEnsembleRessourceEx{P(7), P(8), P(9)},
                  TypeEnsembleRessourceEx{P(1), P(2), P(3), P(4), P(5)}),
              -2);
    EXPECT_THROW(e.GetItem(e.Count()), ERangeError);
}

TEST(RessourceEx, Liste) {
    TypeListeRessourceEx l;
    // When nothing is found the result is minus the count, minus one: -1 for an empty list and -5
    // for four items. Test for a negative value, not for -1.
    EXPECT_EQ(l.IndexOf(P(1), 0), -1);
    l.Assign({P(4), {SalleEx, 1}, P(2), P(4)});
    EXPECT_EQ(l.IndexOf(P(9), 0), -5);
    // The search starts at index 1, so it passes over the P(4) at index 0 and finds the one at 3.
    EXPECT_EQ(l.IndexOf(P(4), 1), 3);
    l.SortInPlace();
    EXPECT_EQ(l.Items(), (TypeRessourceExDynArray{P(2), P(4), P(4), {SalleEx, 1}}));
}

TEST(RessourceEx, FonctionsDesTableaux) {
    const TypeRessourceEx refs[] = {P(3), {SalleEx, 0}, {SalleEx, 7}, P(3), {InvalideEx, 2}};
    const TypeGenresRessourcesEx genres = GenresDesRessourcesEx(refs);
    EXPECT_TRUE(genres.Contient(ProfesseurEx));
    EXPECT_TRUE(genres.Contient(SalleEx));
    EXPECT_TRUE(genres.Contient(InvalideEx));

    // The kind is an output. It starts as ProfesseurEx so that the InvalideEx returned for mixed
    // kinds is seen to be written. The numbers keep their order, repeats and zero.
    TypeGenreRessourceEx genre = ProfesseurEx;
    EXPECT_EQ(NumerosDesRessourcesEx(refs, genre), (TCardinalDynArray{3, 0, 7, 3, 2}));
    EXPECT_EQ(genre, InvalideEx);
    const TypeRessourceEx salles[] = {{SalleEx, 4}, {ProfesseurEx, 0}, {SalleEx, 2}};
    NumerosDesRessourcesEx(salles, genre);
    EXPECT_EQ(genre, SalleEx); // the professor numbered 0 does not count

    const uint32_t numeros[] = {4, 1};
    EXPECT_EQ(RessourcesEx(MatiereEx, numeros),
              (TypeRessourceExDynArray{{MatiereEx, 4}, {MatiereEx, 1}}));

    TypeTableauDeRessourcesEx tableau;
    // Left in the table on purpose: regrouping must clear old contents, even for a kind missing
    // from the input.
    tableau[GroupeEx].Add(99);
    TypeGenresRessourcesEx presents;
    TypeRessourceEx corrompue{SalleEx, 8};
    // The kind serves as an index into the table, so a value of 200 has to be redirected to
    // InvalideEx before use.
    corrompue.Genre = TypeGenreRessourceEx(200);
    const TypeRessourceEx aRegrouper[] = {
        {SalleEx, 7}, {SalleEx, 0}, {SalleEx, 7}, {InvalideEx, 1}, corrompue};
    RegrouperRessourcesExParGenre(aRegrouper, tableau, presents);
    // Number 0 is kept here although it marks an invalid reference, and the repeated 7 is stored
    // once.
    EXPECT_EQ(tableau[SalleEx].Items(), (TCardinalDynArray{0, 7}));
    EXPECT_EQ(tableau[InvalideEx].Items(),
              (TCardinalDynArray{1, 8})); // a corrupt genre counts as invalid
    EXPECT_TRUE(tableau[GroupeEx].IsEmpty());
    EXPECT_TRUE(presents.Contient(InvalideEx));
    EXPECT_FALSE(presents.Contient(GroupeEx));
    ViderTableauDeRessourcesEx(tableau);
    EXPECT_EQ(tableau[SalleEx].Capacite(), 0);
}

TEST(RessourceEx, GenreFamille) {
    // A part of a class shares the family of its class, while a partition has no family, like the
    // invalid kind.
    const std::pair<TypeGenreRessourceEx, TypeGenreFamilleEx> cas[] = {
        {ProfesseurEx, FamProfesseurEx},
        {GroupeEx, FamGroupeEx},
        {ClasseEx, FamClasseEx},
        {PartieEx, FamClasseEx},
        {SalleEx, FamSalleEx},
        {EleveEx, FamEleveEx},
        {ResponsableEx, FamResponsableEx},
        {PersonnelEx, FamPersonnelEx},
        {MatiereEx, FamMatiereEx},
        {PartitionEx, FamAucuneEx},
        {MaterielEx, FamMaterielEx},
        {InvalideEx, FamAucuneEx}};
    for (const auto &[g, f] : cas) EXPECT_EQ(GenreFamilleDeGenreRessourceEx(g), f) << int(g);
}
