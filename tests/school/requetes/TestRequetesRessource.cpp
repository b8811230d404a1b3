/*
 * Checks how groups, classes, parts and rooms bring one another in: which resources a given one
 * concerns, what its members are, and whether two of them overlap. The fixture adds to the shared
 * school a helper that links two parts and one that returns the concerned resources as a plain
 * list. Each test writes its own links, groups or rooms first and then asks R, mostly by running a
 * table of cases. Several answers depend on direction, downward to members or upward to a class,
 * so the order of arguments matters in some queries and must not in others.
 */
#include "school/requetes/RequetesRessource.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Groupe.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/professeurs/Professeur.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The small school of the pupil queries: 6A (A1, A2) and 6B (B1, B2), group G of 6A and B1.
struct TRequetesRessourceEssai : TElevesEssai {
    TRequetesRessource &R = *Base->RequetesRessource;
    const TypeDateEffet Annee = TypeDateEffet::MakeAnnuel;

    void LierParties(uint32_t APartie1, uint32_t APartie2) {
        Base->XiRelationPartiesDeClasse->Creer(
            TypeRelationPartiesDeClasse{0, APartie1, APartie2, false});
    }
    QList<TypeGenreRessourceEtNumero> Concernees(GR AGenre, uint32_t ANumero, bool ASansSous,
                                                 bool ASansParents, bool ASansGroupes) {
        // The list starts with a pupil that no case expects, so a query that only appended would
        // fail. Pupils and partitions give an empty list below, which means that even a kind with
        // nothing to offer has to clear it.
        TypeListeGenreRessourceEtNumero liste;
        liste.Append({GR::Eleve, 999}); // emptied first
        R.RessourcesConcernees(liste, Annee, AGenre, ANumero, ASansSous, ASansParents, ASansGroupes,
                               true);
        return liste.Items();
    }
};

} // namespace

// A part gives its groups, its class, itself, then its linked parts; a declared link
// (B2, B1) links B1 to B2 too.
TEST_F(TRequetesRessourceEssai, RessourcesConcernees) {
    LierParties(B2, B1);
    const TypeGenreRessourceEtNumero g{GR::Groupe, G}, a{GR::Classe, A}, b{GR::Classe, B},
        a1{GR::PartieDivision, A1}, a2{GR::PartieDivision, A2}, b1{GR::PartieDivision, B1},
        b2{GR::PartieDivision, B2};
    TypeProfesseur p = Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s);
    const uint32_t prof = Base->XiProfesseur->Creer(p);
    // Lists are compared in order, not as sets. The flags drop, in turn, the sub-resources, the
    // parents and the groups: B1 with all three set keeps only itself, and G without its
    // sub-resources loses 6A and B1. A1 gives no G although groups are allowed there, since G
    // holds 6A and not the part.
    const struct {
        GR genre;
        uint32_t numero;
        bool sansSous, sansParents, sansGroupes;
        QList<TypeGenreRessourceEtNumero> attendu;
    } cas[] = {
        {GR::PartieDivision, B1, false, false, false, {g, b, b1, b2}},
        {GR::PartieDivision, B1, true, true, true, {b1}},
        {GR::PartieDivision, B2, false, false, false, {b, b2, b1}},
        {GR::PartieDivision, A1, false, true, false, {a1}},
        {GR::Classe, A, false, false, false, {a, g, a1, a2}},
        {GR::Classe, B, false, false, false, {b, g, b1, b2}},
        {GR::Classe, A, true, false, true, {a}},
        {GR::Groupe, G, false, false, false, {g, a, b1}},
        {GR::Groupe, G, true, false, false, {g}},
        {GR::Professeur, prof, false, false, false, {{GR::Professeur, prof}}},
        {GR::Eleve, Anne, false, false, false, {}},
        {GR::Partition, 1, false, false, false, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Concernees(c.genre, c.numero, c.sansSous, c.sansParents, c.sansGroupes),
                  c.attendu)
            << int(c.genre) << " " << c.numero << c.sansSous << c.sansParents << c.sansGroupes;

    // The same links, sorted into one set per kind. 6B reaches G through B1, and it stands in its
    // own set of classes.
    TypeEnsemblesRessources ensembles;
    R.RessourcesLieesParGenre(GR::Classe, B, ensembles);
    EXPECT_TRUE(ensembles[GR::Groupe].IsEqual({G}));
    EXPECT_TRUE(ensembles[GR::PartieDivision].IsEqual({B1, B2}));
    EXPECT_TRUE(ensembles[GR::Classe].IsEqual({B}));
    // G holds both 6A and B1, yet the sets of A1 and those of 6B do not meet.
    TypeEnsemblesRessources deA1;
    R.RessourcesLieesParGenre(GR::PartieDivision, A1, deA1);
    EXPECT_TRUE(R.EnsemblesParGenreSeChevauchent(deA1, ensembles) == false);

    // A group with its sub-resources brings theirs: 6A's parts, B1's class and linked part.
    TypeListeGenreRessourceEtNumero liees;
    // This result runs by kind, group first, then classes, then parts, whereas the lists above can
    // put a class ahead of its group.
    R.RessourcesLiees(liees, Annee, GR::Groupe, G, true, true, false, false);
    EXPECT_EQ(liees.Items(), (QList<TypeGenreRessourceEtNumero>{g, a, b, a1, a2, b1, b2}));
}

// Members go downward only (a part never brings its class); the linked parts come after
// each part when asked, each resource once however often it is met.
TEST_F(TRequetesRessourceEssai, MembresDeRessource) {
    LierParties(B2, B1);
    const TypeGenreRessourceEtNumero g{GR::Groupe, G}, a{GR::Classe, A}, b{GR::Classe, B},
        a1{GR::PartieDivision, A1}, a2{GR::PartieDivision, A2}, b1{GR::PartieDivision, B1},
        b2{GR::PartieDivision, B2};
    // Asking for linked parts changes the answer for G, which reaches B2 only through its link
    // with B1. It changes nothing for 6B, where B2 is already a part and must not come twice.
    // Number 0 gives an empty list.
    const struct {
        GR genre;
        uint32_t numero;
        bool liees;
        QList<TypeGenreRessourceEtNumero> attendu;
    } cas[] = {
        {GR::Groupe, G, false, {g, a, a1, a2, b1}},
        {GR::Groupe, G, true, {g, a, a1, a2, b1, b2}},
        {GR::Classe, B, false, {b, b1, b2}},
        {GR::Classe, B, true, {b, b1, b2}},
        {GR::PartieDivision, B1, false, {b1}},
        {GR::PartieDivision, B1, true, {b1, b2}},
        {GR::Classe, 0, true, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.MembresDeRessource(Annee, c.genre, c.numero, c.liees).Items(), c.attendu)
            << int(c.genre) << " " << c.numero << " " << c.liees;
}

// Groups, classes and parts meet one another only through their composition, their class
// or a link; the answer never depends on the order of the two resources.
TEST_F(TRequetesRessourceEssai, RessourcesSeChevauchent) {
    LierParties(A2, A1);
    // This second group holds B1 alone, so it shares that part with G.
    TypeGroupe autre;
    Base->XiGroupe->ValeursParDefautDe(autre);
    autre.NomTav = autre.NomDorvane = u"H"_s;
    const uint32_t H = Base->XiGroupe->Creer(autre);
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, H, B1, GR::PartieDivision});
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // S groups the rooms s1 and s2, which have no link with each other.
    const uint32_t S = Base->XiSalle->Creer(TypeSalle{0, u"S"_s, 2, 0, 0, false, {}, 0});
    const uint32_t s1 = Base->XiSalle->Creer(TypeSalle{0, u"s1"_s, 1, 0, 0, false, {}, 0});
    const uint32_t s2 = Base->XiSalle->Creer(TypeSalle{0, u"s2"_s, 1, 0, 0, false, {}, 0});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, s1, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, S, s2, 2});
    // Two rooms of the same group do not overlap, though each overlaps the group. A teacher
    // overlaps itself, but a pupil does not: that kind gives false even for the same number.
    const struct {
        GR genre1;
        uint32_t numero1;
        GR genre2;
        uint32_t numero2;
        bool chevauchent;
    } cas[] = {
        {GR::Groupe, G, GR::Groupe, H, false}, // B1 in both, yet two groups
        {GR::Groupe, G, GR::Groupe, G, true},
        {GR::Groupe, G, GR::Classe, A, true},
        {GR::Groupe, G, GR::PartieDivision, B1, true},
        {GR::Groupe, G, GR::PartieDivision, A1, false}, // only direct components
        {GR::Classe, A, GR::PartieDivision, B1, false},
        {GR::Classe, A, GR::PartieDivision, A1, true},
        {GR::Classe, A, GR::Classe, B, false},
        {GR::PartieDivision, A1, GR::PartieDivision, A2, true}, // declared (A2, A1)
        {GR::PartieDivision, B1, GR::PartieDivision, B2, false},
        {GR::PartieDivision, A1, GR::PartieDivision, B1, false},
        {GR::Professeur, prof, GR::Classe, A, false},
        {GR::Professeur, prof, GR::Professeur, prof, true},
        {GR::Salle, s1, GR::Salle, S, true},
        {GR::Salle, s1, GR::Salle, s2, false},
        {GR::Eleve, Anne, GR::Eleve, Anne, false},
    };
    // Each pair is asked both ways round, because pairs of different kinds, such as a class and
    // its part, must give the same answer whichever comes first.
    for (const auto &c : cas) {
        EXPECT_EQ(R.RessourcesSeChevauchent(Annee, c.genre1, c.numero1, c.genre2, c.numero2),
                  c.chevauchent)
            << int(c.genre1) << " " << c.numero1 << " " << int(c.genre2) << " " << c.numero2;
        EXPECT_EQ(R.RessourcesSeChevauchent(Annee, c.genre2, c.numero2, c.genre1, c.numero1),
                  c.chevauchent)
            << int(c.genre2) << " " << c.numero2 << " " << int(c.genre1) << " " << c.numero1;
    }
    // Being linked is narrower than overlapping. Parts answer both ways round whatever the order
    // of the declaration, rooms only from the group to its member, and a class is not linked to
    // itself.
    EXPECT_TRUE(R.SontRessourcesLiees(Annee, GR::PartieDivision, A1, A2));
    EXPECT_TRUE(R.SontRessourcesLiees(Annee, GR::PartieDivision, A2, A1));
    EXPECT_FALSE(R.SontRessourcesLiees(Annee, GR::PartieDivision, B1, B2));
    EXPECT_TRUE(R.SontRessourcesLiees(Annee, GR::Salle, S, s1));
    EXPECT_FALSE(R.SontRessourcesLiees(Annee, GR::Salle, s1, S));
    EXPECT_FALSE(R.SontRessourcesLiees(Annee, GR::Classe, A, A));
}

TEST_F(TRequetesRessourceEssai, Groupes) {
    TypeGroupe r;
    Base->XiGroupe->ValeursParDefautDe(r);
    r.NomTav = r.NomDorvane = u"H"_s;
    const uint32_t H = Base->XiGroupe->Creer(r); // B2 alone
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, H, B2, GR::PartieDivision});
    r.NomTav = r.NomDorvane = u"K"_s;
    const uint32_t K = Base->XiGroupe->Creer(r); // A1 alone
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, K, A1, GR::PartieDivision});

    // G reaches 6B through B1 and H through B2. No link between those two parts is declared in
    // this test, so the groups are disjoint.
    EXPECT_TRUE(R.GroupesSontDisjoints(Annee, G, H, false));
    // 6A whole in G holds A1, K's part.
    EXPECT_FALSE(R.GroupesSontDisjoints(Annee, G, K, false));
    EXPECT_FALSE(R.GroupesSontDisjoints(Annee, K, G, false));
    // A part brings neither its class nor its groups: only 6A, G's class, reaches A1.
    EXPECT_TRUE(R.GroupeContientComposanteLiee(Annee, K, G));
    EXPECT_FALSE(R.GroupeContientComposanteLiee(Annee, G, K));
    EXPECT_FALSE(R.GroupeContientComposanteLiee(Annee, G, H));
    // 6A brings its parts, and A1 among them is what K holds. In the next check A2 does not bring
    // 6A, so G, which holds the class, is not matched.
    EXPECT_TRUE(R.GroupeContientRessourceLiee(Annee, GR::Classe, A, K));
    EXPECT_FALSE(R.GroupeContientRessourceLiee(Annee, GR::PartieDivision, A2, G));

    EXPECT_TRUE(R.ClasseEstDansUnGroupe(A));
    EXPECT_TRUE(R.ClasseEstDansUnGroupe(B)); // by its part B1
    EXPECT_FALSE(R.ClasseEstDansUnGroupe(Base->CreerClasse(u"6C"_s)));

    // G counts as a resource of 6B because of B1 alone. In the last of these checks the number is
    // that of 6A, but the kind is a room, so the answer is false.
    EXPECT_TRUE(R.RessourceEstDeLaClasse(GR::Groupe, G, B));
    EXPECT_FALSE(R.RessourceEstDeLaClasse(GR::Groupe, H, A));
    EXPECT_TRUE(R.RessourceEstDeLaClasse(GR::PartieDivision, A2, A));
    EXPECT_FALSE(R.RessourceEstDeLaClasse(GR::Salle, A, A));

    // The last argument makes this a Gaev partition. The trait is then found on the partition
    // itself, on its part, and on a group made of that part.
    const uint32_t gaev = CreerPartition(B, GAPDedoublement, true);
    const uint32_t g1 = CreerPartie(B, gaev, u"Gaev 1"_s);
    const uint32_t groupeGaev = CreerGroupe(u"GG"_s, {{GR::PartieDivision, g1}});
    EXPECT_TRUE(R.EstRessourceGaev(GR::Groupe, groupeGaev));
    EXPECT_TRUE(R.EstRessourceGaev(GR::PartieDivision, g1));
    EXPECT_TRUE(R.EstRessourceGaev(GR::Partition, gaev));
    EXPECT_FALSE(R.EstRessourceGaev(GR::Groupe, G));
    // g1 and B2 are parts of 6B from two different partitions. The last argument alone changes the
    // answer: with false the two groups meet, with true they are disjoint.
    EXPECT_FALSE(R.GroupesSontDisjoints(Annee, groupeGaev, H, false));
    EXPECT_TRUE(R.GroupesSontDisjoints(Annee, groupeGaev, H, true));
}
