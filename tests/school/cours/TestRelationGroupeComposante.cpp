/*
 * Checks the table that composes a group from whole classes and parts of classes. One test reads a
 * group's components and the refusals; the other goes from components back to groups and compares
 * groups with each other. CreerGroupe creates the group row first, then one relation row per
 * component. Both classes and both parts of B exist before each test, so the expected numbers come
 * from the fixture.
 */
#include "school/cours/RelationGroupeComposante.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Groupe.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ListesRessources.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using enum TypeGenreRessource;

struct TCompositionsEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationGroupeComposante &R = *Base->XiRelationGroupeComposante;
    uint32_t A = Base->CreerClasse(u"6A"_s);
    uint32_t B = Base->CreerClasse(u"6B"_s);
    // Needs B and Base already initialised, hence its place after them.
    uint32_t B1 = Partie(B, u"B1"_s);
    uint32_t B2 = Partie(B, u"B2"_s);
    uint32_t Partie(uint32_t AClasse, const QString &ANom) {
        TypePartieDeClasse p;
        Base->XiPartieDeClasse->ValeursParDefautDe(p);
        p.NumeroClasse = AClasse;
        p.Nom = ANom;
        return Base->XiPartieDeClasse->Creer(p);
    }
    // The group must exist before its components, since each relation row carries the number
    // returned by Creer. An empty list gives a group without components.
    uint32_t CreerGroupe(const QString &ANom,
                         std::initializer_list<TypeGenreRessourceEtNumero> AComposantes) {
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = ANom;
        const uint32_t n = Base->XiGroupe->Creer(g);
        for (const auto &c : AComposantes)
            R.Creer(TypeRelationGroupeComposante{0, n, c.Numero, c.Genre});
        return n;
    }
};
} // namespace

TEST_F(TCompositionsEssai, ClassesEtParties) {
    // The components are given in mixed order, so the lists expected below show the table's own
    // sorting: class before part, then by number.
    const uint32_t g =
        CreerGroupe(u"G"_s, {{PartieDivision, B2}, {Classe, A}, {PartieDivision, B1}});
    // B is listed although only its parts B1 and B2 are in the group, and it appears once.
    EXPECT_EQ(R.ClassesDuGroupe(g), TCardinalDynArray({A, B}));
    // False because B1 and B2 belong to the same class. Group h below, with B1 and the whole of A,
    // answers true.
    EXPECT_FALSE(R.PartiesDeClassesDistinctes(g));
    EXPECT_EQ(R.NombreComposantesDuGroupe(g), 3);
    EXPECT_EQ(R.ListeComposantesDuGroupe(g).Items(),
              QList<TypeGenreRessourceEtNumero>(
                  {{Classe, A}, {PartieDivision, B1}, {PartieDivision, B2}}));
    EXPECT_EQ(R.PartiesDuGroupe(g), TCardinalDynArray({B1, B2}));
    EXPECT_EQ(R.ClassesEntieresDuGroupe(g), TCardinalDynArray({A}));
    EXPECT_EQ(R.PartiesDuGroupeDansClasse(g, B), TCardinalDynArray({B1, B2}));
    // The class comes first here and the group second, the reverse of PartiesDuGroupeDansClasse.
    // The count is 0 because A is in the group as a whole class, not through parts.
    EXPECT_EQ(R.NombrePartiesDuGroupeDansClasse(A, g), 0);
    EXPECT_FALSE(R.AvecPartieGenereeParEleve(g));
    TypeEnsemblesRessources ensembles;
    TypeGenresRessource genres;
    R.ClassesEtPartiesDuGroupe(g, ensembles, genres);
    EXPECT_EQ(ensembles[Classe].Items(), TCardinalDynArray({A}));
    EXPECT_EQ(ensembles[PartieDivision].Items(), TCardinalDynArray({B1, B2}));
    EXPECT_EQ(genres, TypeGenresRessource({Classe, PartieDivision}));
    TypeListesRessources listes;
    R.ComposantesParGenreDuGroupe(g, listes);
    EXPECT_EQ(listes[PartieDivision].Items(), TCardinalDynArray({B1, B2}));
    const uint32_t h = CreerGroupe(u"H"_s, {{PartieDivision, B1}, {Classe, A}});
    EXPECT_TRUE(R.PartiesDeClassesDistinctes(h));
    // B1 is with B2 in g. Group h also holds B1, but adds only a whole class, which is not a part
    // and is not listed.
    EXPECT_EQ(R.PartiesLieesParGroupe(B1), TCardinalDynArray({B2}));

    // Refusals: a repeated component, the empty group, a missing component.
    EXPECT_THROW(R.Creer(TypeRelationGroupeComposante{0, g, A, Classe}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(
        R.Creer(TypeRelationGroupeComposante{0, Base->XiGroupe->NumeroGroupeVide(), A, Classe}),
        EExceptionReferencementInvalide);
    EXPECT_THROW(R.Creer(TypeRelationGroupeComposante{0, g, 999, PartieDivision}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(R.Creer(TypeRelationGroupeComposante{0, g, 0, Classe}),
                 EExceptionReferencementInvalide);
}

TEST_F(TCompositionsEssai, GroupesDesComposantes) {
    const uint32_t g1 = CreerGroupe(u"G1"_s, {{Classe, A}, {PartieDivision, B1}});
    const uint32_t g2 = CreerGroupe(u"G2"_s, {{Classe, A}});
    const uint32_t g3 = CreerGroupe(u"G3"_s, {{PartieDivision, B2}});
    const uint32_t vide = CreerGroupe(u"V"_s, {});
    EXPECT_EQ(R.GroupesDeComposante(Classe, A), TCardinalDynArray({g1, g2}));
    EXPECT_TRUE(R.ComposanteEstDansUnGroupe(PartieDivision, B2));
    EXPECT_FALSE(R.ComposanteEstDansUnGroupe(Classe, B));
    // The helpers take arrays of numbers that share one kind, so classes and parts are asked for
    // separately.
    const uint32_t un[] = {A};
    EXPECT_EQ(R.GroupesDeComposantes(Classe, un, true), TCardinalDynArray({g1, g2}));
    const uint32_t parties[] = {B1, B2};
    // With false, one of the parts is enough: g1 holds B1 and g3 holds B2. With true a group must
    // hold both, and none does.
    EXPECT_EQ(R.GroupesDeComposantes(PartieDivision, parties, false), TCardinalDynArray({g1, g3}));
    EXPECT_TRUE(R.GroupesDeComposantes(PartieDivision, parties, true).isEmpty());
    // The group itself is in the answer, next to g1, which shares class A with it. A group without
    // components gets an empty list, not even itself.
    EXPECT_EQ(R.GroupesLiesAuGroupe(g2), TCardinalDynArray({g1, g2}));
    EXPECT_TRUE(R.GroupesLiesAuGroupe(vide).isEmpty());
    EXPECT_TRUE(R.GroupesOntComposanteCommune(g1, g2));
    EXPECT_FALSE(R.GroupesOntComposanteCommune(g2, g3));
    EXPECT_TRUE(R.GroupeSansComposante(vide));

    // The empty group has no component either, but is never the answer.
    EXPECT_EQ(R.GroupeDeComposantes({}), vide);
    // The match is exact, not by inclusion: g1 also contains A, but its extra part B1 rules it
    // out.
    EXPECT_EQ(R.GroupeDeComposantes({{Classe, A}}), g2);
    EXPECT_EQ(R.GroupeDeComposantes({{Classe, A}, {PartieDivision, B1}}), g1);
    EXPECT_EQ(R.GroupeDeComposantes({{Classe, B}}), 0u);

    TypeEnsemblesRessources ensembles, travail;
    ensembles[Classe].Add(A);
    // g2 holds only A, which is in the sets. g1 also needs B1, which is not there yet, so the next
    // check is false.
    EXPECT_TRUE(R.ComposantesDuGroupeIncluses(ensembles, g2, travail));
    EXPECT_FALSE(R.ComposantesDuGroupeIncluses(ensembles, g1, travail));
    // Once g1 is among the sets, its components A and B1 are removed from them. B2 stays, because
    // the group that holds it, g3, is not in the sets.
    ensembles[Groupe].Add(g1);
    ensembles[PartieDivision].Add({B1, B2});
    R.EnleverComposantesDesGroupes(ensembles);
    EXPECT_TRUE(ensembles[Classe].IsEmpty());
    EXPECT_EQ(ensembles[PartieDivision].Items(), TCardinalDynArray({B2}));
}
