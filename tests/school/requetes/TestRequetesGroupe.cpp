/*
 * Checks the answers that the group queries reached through Base->RequetesGroupe give on a small
 * school of known make-up. The fixture adds groups and a second partition of 6A to the classes,
 * halves and pupils of its base, and the tests compare what R() returns with sets, lists and flags
 * worked out by hand. Where an answer depends on a class's level, notation, positioning or colour,
 * the test first rewrites the class through ModifierClasse and then asks, so the order of the
 * steps inside a test matters. Vide and the number 0 recur as the cases with nothing to find.
 */
#include "school/requetes/RequetesGroupe.h"

#include "school/requetes/ElevesEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/familles/RelationPersonnelRessource.h"
#include "school/notation/Evolution.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreGenerationAutomatiquePartie.h"
#include "school/types/GenreNotation.h"
#include "school/types/GenreRessource.h"
#include "school/types/Positionnement.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// The pupil school (6A halved into A1, A2, 6B into B1, B2, G = 6A + B1) with a Gaev
// partition of 6A (Ga1, Ga2) and these groups:
// - Gaev: Ga1 alone;        - Classes: 6A and 6B whole;   - H: B2;
// - K: A1;                  - L: A2 and Ga2;              - Seul: 6B whole;
// - Vide: no component.
// Through the partitions of their parts, G and H form one family, K, L and Gaev another.
struct TGroupesEssai : TElevesEssai {
    // 0 until SetUp has created the records; the tests use these numbers both as arguments and as
    // expected results.
    uint32_t Ga1 = 0, Ga2 = 0;
    uint32_t Gaev = 0, Classes = 0, H = 0, K = 0, L = 0, Seul = 0, Vide = 0;

    void SetUp() override {
        // Has to come first: A, B, the halves and G come from the base fixture, and the groups
        // below are built on them.
        TElevesEssai::SetUp();
        // A second partition of 6A beside its halves, so the class is cut in two independent ways.
        // The final true sets it apart from the plain partition that PartiesDedoubleesEnGroupes
        // makes with the same GAPAucun.
        const uint32_t gaev = CreerPartition(A, GAPAucun, true);
        Ga1 = CreerPartie(A, gaev, u"Ga1"_s);
        Ga2 = CreerPartie(A, gaev, u"Ga2"_s);
        Gaev = CreerGroupe(u"Gaev"_s, {{PartieDivision, Ga1}});
        Classes = CreerGroupe(u"Classes"_s, {{Classe, A}, {Classe, B}});
        H = CreerGroupe(u"H"_s, {{PartieDivision, B2}});
        K = CreerGroupe(u"K"_s, {{PartieDivision, A1}});
        // L takes a part from both partitions of 6A. It is the bridge that puts K, which knows
        // only the halves, and Gaev, which knows only the Gaev parts, in one family.
        L = CreerGroupe(u"L"_s, {{PartieDivision, A2}, {PartieDivision, Ga2}});
        Seul = CreerGroupe(u"Seul"_s, {{Classe, B}});
        Vide = CreerGroupe(u"Vide"_s, {});
    }

    TRequetesGroupe &R() { return *Base->RequetesGroupe; }
    // Copies the stored class, lets AChanger alter the copy and writes the whole record back, so
    // the fields the callback leaves alone keep their values. AClasse must exist, since the record
    // found is dereferenced unchecked. AChanger has run by the time this returns, so its captures
    // may refer to the caller's locals.
    void ModifierClasse(uint32_t AClasse, const std::function<void(TypeClasse &)> &AChanger) {
        TypeClasse r = *Base->XiClasse->GetArticleExistant(AClasse);
        AChanger(r);
        Base->XiClasse->Modifier(AClasse, r);
    }
};

using RequetesGroupe = TGroupesEssai;

// Builds the expected set from a plain list of numbers; E({}) is the empty set.
TypeEnsembleCardinal E(std::initializer_list<uint32_t> ANumeros) {
    return TypeEnsembleCardinal(ANumeros);
}

} // namespace

TEST_F(RequetesGroupe, Composition) {
    EXPECT_EQ(R().ClassesDeGroupe(G), E({A, B}));
    // L holds two parts, A2 and Ga2, but both belong to 6A, so the class is expected once.
    EXPECT_EQ(R().ClassesDeGroupe(L), E({A}));
    EXPECT_EQ(R().ClassesDeGroupe(Vide), E({}));
    // Holding one part of a class is enough to be listed: G and Classes have 6A whole, while Gaev,
    // K and L only have parts of it.
    EXPECT_EQ(R().GroupesDeClasse(A), E({G, Gaev, Classes, K, L}));
    EXPECT_EQ(R().GroupesDeClasse(B), E({G, Classes, H, Seul}));
    EXPECT_EQ(R().GroupesDeClasse(0), E({}));
    struct Cas {
        uint32_t groupe, classe;
        // The flag seule asks for the class to be the group's one class, not for it to be there
        // whole: H holds just B2 and is still a group of 6B alone. G contains 6A but fails,
        // because B1 brings in 6B.
        bool contient, seule;
    };
    // The last three cases give a class 0, a group 0 and a group without components; both
    // questions answer false for them.
    for (const Cas &c : {Cas{G, A, true, false}, Cas{H, B, true, true}, Cas{H, A, false, false},
                         Cas{K, A, true, true}, Cas{L, A, true, true}, Cas{G, 0, false, false},
                         Cas{0, A, false, false}, Cas{Vide, A, false, false}}) {
        EXPECT_EQ(R().GroupeContientClasse(c.groupe, c.classe), c.contient)
            << c.groupe << " " << c.classe;
        EXPECT_EQ(R().GroupeEstDeLaSeuleClasse(c.groupe, c.classe), c.seule)
            << c.groupe << " " << c.classe;
    }
}

TEST_F(RequetesGroupe, Gaev) {
    struct Cas {
        uint32_t groupe;
        bool gaev;
    };
    // One Gaev part makes the group Gaev, whatever else it holds: L qualifies through Ga2 despite
    // A2. Holding 6A whole does not, although that class has a Gaev partition, as Classes and G
    // show.
    for (const Cas &c : {Cas{Gaev, true}, Cas{L, true}, Cas{Classes, false}, Cas{Seul, false},
                         Cas{G, false}, Cas{K, false}, Cas{Vide, false}}) {
        EXPECT_EQ(R().EstGroupeGaev(c.groupe), c.gaev) << c.groupe;
        // Not while the configuration leaves Gaev groups alone.
        EXPECT_FALSE(R().EstGroupeGaevGere(c.groupe)) << c.groupe;
    }
    // Must follow the loop above, which relies on the setting still being off.
    Base->ParametresConfiguration->SetGestionGAEVDansDorvane(true);
    for (const Cas &c : {Cas{Gaev, true}, Cas{L, true}, Cas{Classes, false}, Cas{Vide, false}})
        EXPECT_EQ(R().EstGroupeGaevGere(c.groupe), c.gaev) << c.groupe;
    // The two lists share out the eight groups of the fixture with no overlap, and Vide falls on
    // the non-Gaev side.
    EXPECT_EQ(R().GroupesGaev(), E({Gaev, L}));
    EXPECT_EQ(R().GroupesNonGaev(), E({G, Classes, H, K, Seul, Vide}));
}

TEST_F(RequetesGroupe, FamillesParPartitions) {
    struct Cas {
        uint32_t groupe;
        // avecGroupe keeps the asked group in the answer and enTete moves it to the front. Without
        // enTete it stays at its place among the others, so H yields {G, H} instead of {H, G}.
        bool avecGroupe, enTete;
        TCardinalDynArray attendus;
    };
    // The search goes on from group to group. From K, A1 leads to its other half A2 and so to L,
    // then Ga2 leads to Ga1 and so to Gaev: {K, Gaev, L}. A class held whole opens no partition,
    // which is why G, with all of 6A, does not reach K, and why Seul and Classes find no one else.
    const Cas cas[] = {
        {G, true, true, {G, H}},      {H, true, true, {H, G}},       {H, true, false, {G, H}},
        {H, false, true, {G}},        {K, true, true, {K, Gaev, L}}, {L, true, true, {L, Gaev, K}},
        {Gaev, false, false, {K, L}}, {Seul, true, true, {Seul}},    {Seul, true, false, {Seul}},
        {Seul, false, false, {}},     {Classes, false, true, {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(R().GroupesLiesParPartitions(c.groupe, c.avecGroupe, c.enTete), c.attendus)
            << c.groupe << " " << c.avecGroupe << c.enTete;
    // Its own parts are left out of the search: K holds A1, L the other half.
    const std::pair<uint32_t, TCardinalDynArray> partitions[] = {
        {G, {G, H}}, {K, {K, L}}, {L, {L, Gaev, K}}, {Gaev, {Gaev, L}}, {Seul, {Seul}}};
    // Unlike the query above, this one stops after one step, with the asked group at the head of
    // the list. K finds L through A2 but not Gaev, which only L's own part Ga2 would lead to; L
    // finds both, having a part in each partition.
    for (const auto &[groupe, attendus] : partitions)
        EXPECT_EQ(R().GroupesDesPartitionsDuGroupe(groupe), attendus) << groupe;
}

TEST_F(RequetesGroupe, GroupesDesMemesClasses) {
    // Covers 6A and 6B like G and Classes, but with another half of 6B: the comparison is on the
    // classes touched, not on the components.
    const uint32_t autre = CreerGroupe(u"6A et B2"_s, {{Classe, A}, {PartieDivision, B2}});
    // Also touches both classes, but through a Gaev part. It is missing from G's answer and gets
    // an empty one itself, so Gaev groups are matched with Gaev groups and the others among
    // themselves.
    const uint32_t gaevAB = CreerGroupe(u"Gaev AB"_s, {{PartieDivision, Ga2}, {Classe, B}});
    EXPECT_EQ(R().GroupesDeMemesClasses(G), E({Classes, autre}));
    EXPECT_EQ(R().GroupesDeMemesClasses(gaevAB), E({}));
    EXPECT_EQ(R().GroupesDeMemesClasses(K), E({}));
    // L is the other Gaev group of 6A alone. K has the same class but no Gaev part, and the asked
    // group is not in its own answer.
    EXPECT_EQ(R().GroupesDeMemesClasses(Gaev), E({L}));
    EXPECT_EQ(R().GroupesDeMemesClasses(Vide), E({}));
    struct Cas {
        QList<uint32_t> groupes;
        bool memes;
    };
    // Fewer than two groups is never a match, hence false for {G} and for the empty list. Here the
    // Gaev distinction plays no part: K and L match because both have 6A alone.
    for (const Cas &c : {Cas{{G}, false}, Cas{{}, false}, Cas{{G, Classes, autre}, true},
                         Cas{{G, Classes, K}, false}, Cas{{K, L}, true}})
        EXPECT_EQ(R().GroupesOntMemesClasses(c.groupes), c.memes) << c.groupes.size();
}

TEST_F(RequetesGroupe, Niveaux) {
    TXiNiveau &N = *Base->XiNiveau;
    TypeNiveau utilisateur;
    N.ValeursParDefautDe(utilisateur);
    utilisateur.Libelle = u"Atelier"_s;
    const uint32_t atelier = N.Creer(utilisateur);
    utilisateur.Libelle = u"Atelier 2"_s;
    const uint32_t atelier2 = N.Creer(utilisateur);
    const uint32_t n6 = N.NumeroNiveau6EME(), n5 = N.NumeroNiveau5EME();
    // The table below uses 0 for a class without a level, so a missing predefined level would blur
    // the cases.
    ASSERT_NE(n6, 0u);
    ASSERT_NE(n5, 0u);
    const uint32_t C = Base->CreerClasse(u"Atelier"_s), D = Base->CreerClasse(u"Atelier 2"_s);
    const uint32_t CD = CreerGroupe(u"CD"_s, {{Classe, C}, {Classe, D}});
    const uint32_t AC = CreerGroupe(u"AC"_s, {{Classe, A}, {Classe, C}});
    struct Cas {
        uint32_t niveauA, niveauB, niveauC, niveauD;
        uint32_t groupe;
        TypeEnsembleCardinal niveaux;
        uint32_t principal;
    };
    // A class without a level still puts 0 in the set, so CD with no levels expects {0} where Vide
    // expects the empty set; the main level is 0 for both. In the case with two user levels, C
    // carries atelier2 and D atelier, yet the smaller number is expected: the order of the classes
    // does not settle the tie.
    const Cas cas[] = {
        // The predefined rank decides: 5EME comes after 6EME.
        {n6, n5, 0, 0, G, E({n6, n5}), n5},
        {n5, n6, 0, 0, G, E({n5, n6}), n5},
        {n6, n6, 0, 0, G, E({n6}), n6},
        // A level outside the predefined ones ranks 0, and the first of equal ranks stays.
        {n6, n5, atelier, 0, AC, E({n6, atelier}), n6},
        {0, 0, atelier2, atelier, CD, E({atelier, atelier2}), std::min(atelier, atelier2)},
        {0, 0, 0, 0, CD, E({0}), 0},
        {n6, n5, 0, 0, Vide, E({}), 0},
    };
    for (const Cas &c : cas) {
        const uint32_t niveaux[] = {c.niveauA, c.niveauB, c.niveauC, c.niveauD};
        const uint32_t classes[] = {A, B, C, D};
        // All four classes are rewritten for each case, so no level survives from the case before.
        for (int i = 0; i < 4; ++i)
            ModifierClasse(classes[i],
                           [&](TypeClasse &AClasse) { AClasse.NumeroNiveau = niveaux[i]; });
        EXPECT_EQ(R().NiveauxDeGroupe(c.groupe), c.niveaux) << c.groupe << " " << c.niveauA;
        EXPECT_EQ(R().NiveauPrincipalDeGroupe(c.groupe), c.principal)
            << c.groupe << " " << c.niveauA;
    }
}

TEST_F(RequetesGroupe, NiveauxDesEleves) {
    const uint32_t n6 = Base->XiNiveau->NumeroNiveau6EME(), n5 = Base->XiNiveau->NumeroNiveau5EME();
    ModifierClasse(A, [&](TypeClasse &AClasse) { AClasse.NumeroNiveau = n6; });
    ModifierClasse(B, [&](TypeClasse &AClasse) { AClasse.NumeroNiveau = n5; });
    // First day of week 2. The periods below end on semaine2 - 1, the day before, to see the
    // school before Bruno changes class.
    const TDateTime semaine2 = J(2018, 9, 10);
    // Week 1: Anne and Bruno of 6A, Chloé of 6B in B1.
    EXPECT_EQ(R().ClassesDesElevesDeGroupe(G, Debut, semaine2 - 1), E({A, B}));
    EXPECT_EQ(R().NiveauxDesElevesDeGroupe(G, Debut, semaine2 - 1), E({n6, n5}));
    // The unique level is given only when the pupils found share one; with n6 and n5 both present
    // it is 0.
    EXPECT_EQ(R().NiveauUniqueDesElevesDeGroupe(G, Debut, semaine2 - 1), 0u);
    // Two pupils of one level and one of another: no level.
    EXPECT_EQ(R().NiveauDesElevesDeGroupeEntreDates(G, Debut, semaine2 - 1), 0u);
    // K holds A1: Anne alone.
    EXPECT_EQ(R().NiveauUniqueDesElevesDeGroupe(K, Debut, Fin), n6);
    EXPECT_EQ(R().NiveauDesElevesDeGroupeEntreDates(K, Debut, Fin), n6);
    EXPECT_EQ(R().NiveauDesElevesDeGroupeEntreDates(Vide, Debut, Fin), 0u);
    // The pupils of 6B are in G through B1 (Chloé, and Bruno from week 2), in H through B2
    // (David, until he leaves for 6A in week 3).
    const TDateTime semaine3 = J(2018, 9, 17);
    EXPECT_EQ(R().GroupesDesElevesDeClasse(B, Debut, Fin), E({G, Classes, H, Seul}));
    // From week 3 on, no pupil of 6B is in B2, so H drops out although it still has that part: the
    // query follows the pupils, not the components.
    EXPECT_EQ(R().GroupesDesElevesDeClasse(B, semaine3, Fin), E({G, Classes, Seul}));
    // Done after the mixed checks on purpose: with both classes at n6, the same group and dates
    // that gave 0 now give a level.
    ModifierClasse(B, [&](TypeClasse &AClasse) { AClasse.NumeroNiveau = n6; });
    EXPECT_EQ(R().NiveauDesElevesDeGroupeEntreDates(G, Debut, semaine2 - 1), n6);
    EXPECT_EQ(R().NiveauUniqueDesElevesDeGroupe(G, Debut, Fin), n6);
}

TEST_F(RequetesGroupe, Notation) {
    using enum TypeGenreNotation;
    struct CasCommun {
        TypeGenresNotation genres;
        TypeGenreNotation commun;
    };
    // One genre gives itself, none gives Aucun and two give Multiple. Aucun counts as a genre like
    // the others, so {Aucun, Trimestrielle} is Multiple and not Trimestrielle.
    for (const CasCommun &c :
         {CasCommun{{Trimestrielle, Semestrielle}, Multiple}, CasCommun{{Annuelle}, Annuelle},
          CasCommun{{}, Aucun}, CasCommun{{Aucun}, Aucun}, CasCommun{{Multiple}, Multiple},
          CasCommun{{Aucun, Trimestrielle}, Multiple}})
        EXPECT_EQ(TRequetesGroupe::GenreNotationCommun(c.genres), c.commun) << int(c.commun);

    ModifierClasse(A, [](TypeClasse &AClasse) { AClasse.GenreNotation = Trimestrielle; });
    ModifierClasse(B, [](TypeClasse &AClasse) { AClasse.GenreNotation = Semestrielle; });
    EXPECT_EQ(R().GenresNotationDeGroupe(G), TypeGenresNotation({Trimestrielle, Semestrielle}));
    EXPECT_EQ(R().GenreNotationDeGroupe(G), Multiple);
    EXPECT_EQ(R().GenreNotationDeGroupe(K), Trimestrielle);
    EXPECT_EQ(R().GenreNotationDeGroupe(Vide), Aucun);
    EXPECT_EQ(R().GenresNotationDesElevesDeGroupe(K, Debut, Fin),
              TypeGenresNotation({Trimestrielle}));

    struct CasMoyenne {
        TypePositionnement a, b;
        bool sansMoyenneG, sansMoyenneK;
    };
    // A group is without average only if none of its classes has one. With 6A on POS_Echelle and
    // 6B on POS_Moyenne, G still has an average through B1, while K, made of 6A alone, has none.
    for (const CasMoyenne &c : {CasMoyenne{POS_Moyenne, POS_Moyenne, false, false},
                                CasMoyenne{POS_Echelle, POS_Moyenne, false, true},
                                CasMoyenne{POS_Echelle, POS_ObjApprentissage, true, true}}) {
        ModifierClasse(A, [&](TypeClasse &AClasse) { AClasse.Positionnement = c.a; });
        ModifierClasse(B, [&](TypeClasse &AClasse) { AClasse.Positionnement = c.b; });
        EXPECT_EQ(R().EstGroupeSansMoyenne(G), c.sansMoyenneG) << int(c.a) << int(c.b);
        EXPECT_EQ(R().EstGroupeSansMoyenne(K), c.sansMoyenneK) << int(c.a) << int(c.b);
    }
    // With no class to supply an average, the empty group counts as being without one.
    EXPECT_TRUE(R().EstGroupeSansMoyenne(Vide));
}

TEST_F(RequetesGroupe, CouleurEtEtablissements) {
    // The colour expected when the classes give no single colour, either because they differ or
    // because there is no class at all.
    constexpr TColor melange = 0x99FFFF;
    ModifierClasse(A, [](TypeClasse &AClasse) { AClasse.Couleur = 0x123456; });
    ModifierClasse(B, [](TypeClasse &AClasse) { AClasse.Couleur = 0x123456; });
    EXPECT_EQ(R().CouleurDeGroupe(G), 0x123456);
    // Only 6B changes, so G now mixes two colours while H, which touches 6B alone, takes the new
    // one.
    ModifierClasse(B, [](TypeClasse &AClasse) { AClasse.Couleur = 0x654321; });
    EXPECT_EQ(R().CouleurDeGroupe(G), melange);
    EXPECT_EQ(R().CouleurDeGroupe(H), 0x654321);
    EXPECT_EQ(R().CouleurDeGroupe(Vide), melange);

    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    ASSERT_NE(principal, 0u);
    // Both classes of G belong to the main establishment, which is expected once.
    EXPECT_EQ(R().EtablissementsDeGroupe(G), E({principal}));
    EXPECT_EQ(R().EtablissementsDeGroupe(Vide), E({}));
    EXPECT_EQ(
        R().GenresEtablissementDeGroupe(G),
        TypeGenresEtablissement({Base->XiEtablissementBase->GetStatutEtablissement(principal)}));
    EXPECT_TRUE(R().GenresEtablissementDeGroupe(Vide).EstVide());
    EXPECT_TRUE(R().GroupeAClasseDeLEtablissement(H, principal));
    EXPECT_FALSE(R().GroupeAClasseDeLEtablissement(H, principal + 100));
    EXPECT_FALSE(R().GroupeAClasseDeLEtablissement(Vide, principal));
}

TEST_F(RequetesGroupe, PersonnelLieAuGroupe) {
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Martin"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"martin"_s);
    const uint32_t personnel = Base->XiPersonnel->Creer(p);
    TXiRelationPersonnelRessource &liens = *Base->XiRelationPersonnelRessource;
    // The one link that counts: it reaches G through B1, H through B2 and Seul through the whole
    // class.
    liens.Creer(TypeRelationPersonnelRessource{0, personnel, Classe, B});
    // A link to a group or a part is no link to its class.
    liens.Creer(TypeRelationPersonnelRessource{0, personnel, Groupe, K});
    liens.Creer(TypeRelationPersonnelRessource{0, personnel, PartieDivision, A1});
    struct Cas {
        uint32_t groupe;
        bool lie;
    };
    for (const Cas &c : {Cas{G, true}, Cas{H, true}, Cas{Seul, true}, Cas{K, false},
                         Cas{Gaev, false}, Cas{Vide, false}})
        EXPECT_EQ(R().PersonnelEstLieAuGroupe(personnel, c.groupe), c.lie) << c.groupe;
    // The same group answers true for the linked person, so the false here comes from the person's
    // number.
    EXPECT_FALSE(R().PersonnelEstLieAuGroupe(personnel + 100, G));
}

TEST_F(RequetesGroupe, PartiesDedoubleesEnGroupes) {
    // The halves of 6A and of 6B are splits; the Gaev partition is not.
    EXPECT_TRUE(R().PartiesDedoubleesEnGroupes(B));
    // True because the halves are all placed: A1 in K and A2 in L, as B1 is in G and B2 in H.
    EXPECT_TRUE(R().PartiesDedoubleesEnGroupes(A));
    // Takes B2 out of the one group that held it. B1 is still in G, but a single unplaced half is
    // enough to turn the answer to false.
    Base->XiRelationGroupeComposante->Supprimer(
        {Base->XiRelationGroupeComposante->NumeroRelation(H, PartieDivision, B2)});
    EXPECT_FALSE(R().PartiesDedoubleesEnGroupes(B));
    const uint32_t sansPartie = Base->CreerClasse(u"6C"_s);
    // With no parts there is nothing left unplaced, so the answer is true, as it is for class 0.
    EXPECT_TRUE(R().PartiesDedoubleesEnGroupes(sansPartie));
    EXPECT_TRUE(R().PartiesDedoubleesEnGroupes(0));
    const uint32_t libres = CreerPartition(sansPartie, GAPAucun);
    // Libre is in no group, yet the answer stays true because its partition is not a split.
    CreerPartie(sansPartie, libres, u"Libre"_s);
    EXPECT_TRUE(R().PartiesDedoubleesEnGroupes(sansPartie));
    // True as soon as one class of the list fails the query above, here 6B with its loose B2.
    // Without 6B, or with an empty list, no class fails.
    EXPECT_TRUE(R().UneClasseADesPartiesDedoubleesHorsGroupe(QList<uint32_t>{A, B, sansPartie}));
    EXPECT_FALSE(R().UneClasseADesPartiesDedoubleesHorsGroupe(QList<uint32_t>{A, sansPartie}));
    EXPECT_FALSE(R().UneClasseADesPartiesDedoubleesHorsGroupe({}));
}
