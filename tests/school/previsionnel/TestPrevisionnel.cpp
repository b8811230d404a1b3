/*
 * Checks the forecast part of the school: classes and their extraction, pupils placed in classes
 * by a simulation, pairs and groups of pupils to join or keep apart, and the distribution
 * criteria. The fixture creates pupils, classes and a simulation in a new base; its helpers take
 * pupil indices and turn them into table numbers. The tests build on successive writes, so a later
 * expectation often depends on a change made a few lines above. The criteria are checked apart,
 * without a base.
 */
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/ParametresRepartiteurEleves.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/eleves/GenreAnnee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Eight pupils, two levels and four forecast classes (two of the first level, one of the
// second, one without level), one simulation.
struct TPrevisionnelEssai : ::testing::Test {
    // Base must be declared before the references below, which are bound to tables it holds.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiClassePrev &Classes = *Base->XiClassePrev;
    TXiRelationEleveClassePrev &Relations = *Base->XiRelationEleveClassePrev;
    TXiCoupleCompatibiliteEleve &Couples = *Base->XiCoupleCompatibiliteEleve;
    uint32_t E[8] = {};
    uint32_t N1 = 0, N2 = 0;
    uint32_t C1 = 0, C2 = 0, C3 = 0, C4 = 0;
    uint32_t Simulation = 0;

    TPrevisionnelEssai() {
        for (int i = 0; i < 8; ++i) E[i] = Base->CreerEleve(u"E%1"_s.arg(i));
        const TCardinalDynArray niveaux = Base->XiNiveau->TousLesNumeros();
        // value() gives 0 instead of failing when the list is too short. A missing level would
        // then pass for no level, which is why the test of the classes first asserts that both
        // numbers are not 0.
        N1 = niveaux.value(0);
        N2 = niveaux.value(1);
        // The names are created out of alphabetical order, 2B, 2A, 1A, so that a list sorted by
        // name can be told from one in the order of creation.
        C1 = Classes.Creer(TypeClassePrev{0, u"2B"_s, N1, true});
        C2 = Classes.Creer(TypeClassePrev{0, u"2A"_s, N1, false});
        C3 = Classes.Creer(TypeClassePrev{0, u"1A"_s, N2, true});
        C4 = Classes.Creer(TypeClassePrev{0, u"X"_s, 0, false});
        Simulation = Base->XiSimulationRepartitionEleve->Creer(TypeSimulationRepartitionEleve{
            0, u"S1"_s, ParametresRepartitionParDefaut(), IA_Previsionnelle});
    }
    // AEleve is an index into E, whereas AClasse is a class number, with 0 for a pupil of the
    // simulation who has no class.
    uint32_t Placer(int AEleve, uint32_t AClasse, bool AVerrou = false) {
        return Relations.Creer(
            TypeRelationEleveClassePrev{0, Simulation, E[AEleve], AClasse, AVerrou});
    }
    // Stores the pupils in the order given, without putting the smaller first, so that the tests
    // can create pairs both ways round.
    uint32_t Couple(int A, int B, bool ACompatibilite) {
        return Couples.Creer(TypeCoupleCompatibiliteEleve{0, E[A], E[B], ACompatibilite});
    }
    // Keeps the order and the repeats of the indices, which matters for the lists passed as
    // arguments as well as for the expected ones.
    TCardinalDynArray Eleves(std::initializer_list<int> AIndices) {
        TCardinalDynArray r;
        for (const int i : AIndices) r.append(E[i]);
        return r;
    }
};

} // namespace

// Lookups by name and level, extraction: an exact extraction with an empty list takes
// every class out; level 0 counts every class.
TEST_F(TPrevisionnelEssai, ClassesPrev) {
    ASSERT_NE(N1, 0u);
    ASSERT_NE(N2, 0u);
    EXPECT_EQ(Classes.ClassePrevDeNom(u"2A"_s), C2);
    EXPECT_EQ(Classes.ClassePrevDeNom(u"2C"_s), 0u);
    // The classes of a level come in the order of creation, 2B then 2A, while the extracted
    // classes on the next line come by name: 1A (C3), then 2B (C1).
    EXPECT_EQ(Classes.ClassesPrevDeNiveau(N1), (TCardinalDynArray{C1, C2}));
    EXPECT_EQ(Classes.ClassesPrevExtraites(), (TCardinalDynArray{C3, C1}));
    EXPECT_EQ(Classes.NombreClassesPrevExtraites(), 2);
    EXPECT_EQ(Classes.NomDeClassePrev(C3), u"1A"_s);
    EXPECT_EQ(Classes.NomDeClassePrev(999), QString());
    EXPECT_EQ(Classes.NiveauDeClassePrev(999), 0u);
    // Two ways to treat an unknown class: the plain lookup gives 0, as it would for a class
    // without level, and this one raises an exception.
    EXPECT_THROW(Classes.NiveauDeClassePrevExistante(999), EExceptionArticleInexistant);
    EXPECT_EQ(Classes.ClassesPrevDeNiveauEnOrdre(0), (TCardinalDynArray{C1, C2, C3, C4}));
    EXPECT_EQ(Classes.NombreClassesPrevDeNiveau(0), 4);
    EXPECT_EQ(Classes.NombreClassesPrevDeNiveau(N2), 1);
    // The order and the repeats of the levels asked do not count: N2 is given twice and first, yet
    // C3 comes once and last.
    EXPECT_EQ(Classes.ClassesPrevDeNiveaux({N2, N1, N2}), (TCardinalDynArray{C1, C2, C3}));
    EXPECT_THROW(Classes.Creer(TypeClassePrev{0, u"2A"_s, N1, false}), std::exception);

    // The result tells whether something changed: C1 is already extracted and 999 does not exist,
    // so both give false; C2 was not extracted and gives true.
    EXPECT_FALSE(Classes.ModifierExtractionClassePrev(C1, true));
    EXPECT_FALSE(Classes.ModifierExtractionClassePrev(999, true));
    EXPECT_TRUE(Classes.ModifierExtractionClassePrev(C2, true));
    // With false, the classes listed leave the extraction and the others keep their state: C1 goes
    // out, C4 was already out, C3 and C2 remain.
    Classes.ModifierExtractionClassesPrev({C1, C4}, false);
    EXPECT_EQ(Classes.ClassesPrevExtraites(), (TCardinalDynArray{C3, C2}));
    // With true, the list replaces the extraction: C4 enters, and C3 and C2 leave although they
    // are not named.
    Classes.ModifierExtractionClassesPrev({C4}, true);
    EXPECT_EQ(Classes.ClassesPrevExtraites(), TCardinalDynArray{C4});
    Classes.ModifierExtractionClassesPrev({}, true);
    EXPECT_EQ(Classes.NombreClassesPrevExtraites(), 0);
    Classes.ExtraireToutesClassesPrev();
    EXPECT_EQ(Classes.NombreClassesPrevExtraites(), 4);
    // The writes go through the table, so a rollback gives the extraction back.
    FaireEtAnnuler(*Base, [&] { Classes.ModifierExtractionClassesPrev({}, true); });
    EXPECT_EQ(Classes.NombreClassesPrevExtraites(), 4);
}

// The pupils of a simulation: once per simulation; class 0 counts as a pupil of the
// simulation and not as a class; locks; pupils without a row.
TEST_F(TPrevisionnelEssai, ElevesDesClassesPrev) {
    // The pupils are placed in the order 0, 3, 1, 2, 5, so the expected lists, by increasing
    // pupil, do not match the order of creation.
    const uint32_t r0 = Placer(0, C1);
    Placer(3, C1, true);
    Placer(1, C2);
    Placer(2, 0);
    Placer(5, C1);
    // Pupil 0 already has a row in this simulation; asking for another class does not make it a
    // different one.
    EXPECT_THROW(Placer(0, C2), std::exception);
    EXPECT_EQ(Relations.RelationDEleveDansSimulation(Simulation, E[0]), r0);
    EXPECT_EQ(Relations.ClassePrevDEleve(Simulation, E[1]), C2);
    EXPECT_EQ(Relations.ClassePrevDEleve(Simulation, E[7]), 0u);
    EXPECT_TRUE(Relations.EstVerrouille(Simulation, E[3]));
    EXPECT_FALSE(Relations.EstVerrouille(Simulation, E[7]));
    EXPECT_EQ(Relations.ElevesDeSimulation(Simulation), Eleves({0, 1, 2, 3, 5}));
    EXPECT_EQ(Relations.ElevesDeClassePrevDansSimulation(Simulation, C1), Eleves({0, 3, 5}));
    EXPECT_EQ(Relations.NombreElevesDeClassePrev(Simulation, C1), 3);
    // The classes are followed in the order asked, pupil 1 of C2 coming before those of C1. The
    // last argument, when true, keeps the locked pupils, here pupil 3.
    EXPECT_EQ(Relations.ElevesDeClassesPrev(Simulation, {C2, C1}, false), Eleves({1, 0, 3, 5}));
    EXPECT_EQ(Relations.ElevesDeClassesPrev(Simulation, {C2, C1}, true), Eleves({3}));
    // Pupil 7 has no row and is left out; no 0 takes its place in the result.
    EXPECT_EQ(Relations.RelationsDElevesDansSimulation(Simulation, Eleves({7, 0})),
              TCardinalDynArray{r0});
    // Pupil 0 has a row and is dropped; the rest come back sorted and without repeats, so 7, 6, 7
    // becomes 6, 7.
    EXPECT_EQ(Relations.ElevesSansRelation(Simulation, Eleves({7, 0, 6, 7})), Eleves({6, 7}));
    // Pupil 2 has class 0, which is not returned, and pupils 5 and 0 share C1, which comes once.
    EXPECT_EQ(Relations.ClassesPrevDEleves(Simulation, Eleves({2, 5, 1, 0})),
              (TCardinalDynArray{C1, C2}));
    EXPECT_EQ(Relations.RelationsDeClassePrev(C1).size(), 3);
    EXPECT_EQ(Relations.RelationsDEleve(E[0]), TCardinalDynArray{r0});
    EXPECT_EQ(Base->XiSimulationRepartitionEleve->PremiereSimulation(), Simulation);
    EXPECT_EQ(Base->XiSimulationRepartitionEleve->SimulationDeLibelle(u"S1"_s), Simulation);
    EXPECT_EQ(Base->XiSimulationRepartitionEleve->GenreAnneeProvenanceDeSimulation(Simulation),
              IA_Previsionnelle);
    // An unknown simulation falls back to the current year, which differs from the value stored in
    // S1 and so shows that no row was read.
    EXPECT_EQ(Base->XiSimulationRepartitionEleve->GenreAnneeProvenanceDeSimulation(999),
              IA_EnCours);
}

// A pair is found in either order, and also when stored larger pupil first; its reverse
// is then refused, on creation as on change; a pair without a row adds 0.
TEST_F(TPrevisionnelEssai, CouplesDEleves) {
    const uint32_t c37 = Couple(3, 7, true);
    // Stored with the larger pupil first, to check that a search does not rely on the smaller one
    // being first.
    const uint32_t c52 = Couple(5, 2, false);
    const uint32_t c34 = Couple(3, 4, false);
    EXPECT_EQ(Couples.CoupleDEleves(E[7], E[3]), c37);
    EXPECT_EQ(Couples.CoupleDEleves(E[3], E[7]), c37);
    EXPECT_EQ(Couples.CoupleDEleves(E[2], E[5]), c52);
    EXPECT_EQ(Couples.CoupleDEleves(E[5], E[2]), c52);
    EXPECT_EQ(Couples.CoupleDEleves(E[1], E[2]), 0u);
    EXPECT_THROW(Couple(7, 3, false), EExceptionCreationImpossible);
    EXPECT_THROW(Couple(2, 5, false), EExceptionCreationImpossible);
    EXPECT_THROW(Couple(3, 7, false), EExceptionCreationImpossible);
    // The change would turn c34 into (7, 3), the reverse of c37, so it is refused and c34 keeps
    // its pupils 3 and 4. The row's current Ident is passed on unchanged.
    EXPECT_THROW(Couples.Modifier(
                     c34, TypeCoupleCompatibiliteEleve{Couples.Get(c34)->Ident, E[7], E[3], false}),
                 EExceptionModificationImpossible);
    // A change of the row itself, or one that reverses its own pair, is no duplicate.
    Couples.Modifier(c52, TypeCoupleCompatibiliteEleve{Couples.Get(c52)->Ident, E[2], E[5], true});
    EXPECT_EQ(Couples.CoupleDEleves(E[5], E[2]), c52);

    EXPECT_EQ(Couples.CouplesDEleve(E[3]), (TCardinalDynArray{c37, c34}));
    EXPECT_EQ(Couples.CouplesDEleveSelonCompatibilite(E[3], false), TCardinalDynArray{c34});
    // Pupil 7 brings c37 and pupil 2 brings c52, which counts as compatible only since the change
    // made above.
    EXPECT_EQ(Couples.CouplesDElevesSelonCompatibilite(Eleves({7, 2}), true),
              (TCardinalDynArray{c37, c52}));
    // The result is sorted, not aligned with the pupils asked: 7 gives c37 and 1 gives 0, and the
    // 0 comes first. A caller cannot match the entries to the pupils by position.
    EXPECT_EQ(Couples.CouplesDEleveAvec(E[3], Eleves({7, 1})), (TCardinalDynArray{0, c37}));
    EXPECT_EQ(Couples.ElevesLiesA(E[3], true), Eleves({7}));
    // The other pupil of the pair is returned whichever side the one asked is on: 5 is now the
    // second of c52, while 3 was the first of c37.
    EXPECT_EQ(Couples.ElevesLiesA(E[5], true), Eleves({2}));
    EXPECT_EQ(Couples.CouplesSelonCompatibilite(false), TCardinalDynArray{c34});
}

// Groups of pupils and their members.
TEST_F(TPrevisionnelEssai, GroupesDeCompatibilite) {
    TXiGroupeCompatibiliteEleve &groupes = *Base->XiGroupeCompatibiliteEleve;
    TXiRelationEleveGroupeCompatibilite &membres = *Base->XiRelationEleveGroupeCompatibilite;
    const uint32_t g1 = groupes.Creer(TypeGroupeCompatibiliteEleve{0, u"Amis"_s, true});
    const uint32_t g2 = groupes.Creer(TypeGroupeCompatibiliteEleve{0, u"Séparés"_s, false});
    // The name alone must be unique: the other compatibility value does not make a second Amis
    // acceptable.
    EXPECT_THROW(groupes.Creer(TypeGroupeCompatibiliteEleve{0, u"Amis"_s, false}), std::exception);
    EXPECT_EQ(groupes.GroupesSelonCompatibilite(false), TCardinalDynArray{g2});
    EXPECT_EQ(groupes.NomDeGroupe(g1), u"Amis"_s);
    EXPECT_EQ(groupes.NomDeGroupe(999), QString());
    const uint32_t m1 = membres.Creer(TypeRelationEleveGroupeCompatibilite{0, E[1], g1});
    const uint32_t m2 = membres.Creer(TypeRelationEleveGroupeCompatibilite{0, E[2], g1});
    // A pupil may belong to several groups; what is refused next is the same pupil twice in the
    // same group.
    membres.Creer(TypeRelationEleveGroupeCompatibilite{0, E[1], g2});
    EXPECT_THROW(membres.Creer(TypeRelationEleveGroupeCompatibilite{0, E[1], g1}), std::exception);
    EXPECT_EQ(membres.RelationDEleveEtGroupe(E[2], g1), m2);
    EXPECT_EQ(membres.GroupesDEleve(E[1]), (TCardinalDynArray{g1, g2}));
    EXPECT_EQ(membres.ElevesDeGroupe(g1), Eleves({1, 2}));
    // Sorted as for the pairs: pupils 2, 1 and 5 give m2, m1 and 0, returned as 0, m1, m2.
    EXPECT_EQ(membres.RelationsDElevesEtGroupe(Eleves({2, 1, 5}), g1),
              (TCardinalDynArray{0, m1, m2}));
}

// The criteria's labels, "NC" out of range; the defaults and the fixed criteria.
TEST(ParametresRepartiteurEleves, LibellesEtDefauts) {
    // Both option criteria have the same label, so a label does not identify a criterion.
    const struct {
        TypeCritereRepartition critere;
        QString libelle;
    } cas[] = {{crEffectif, u"Effectif"_s},
               {crAbsenteisme, u"Absentéisme"_s},
               {crClasse, u"Ancienne classe"_s},
               {crOptions1, u"Options"_s},
               {crOptions2, u"Options"_s},
               {crRegime, u"Régime"_s},
               {crVoeuxSeparation, u"Séparations"_s},
               {crEtablissementOrigine, u"Établissement d'origine"_s},
               {TypeCritereRepartition(14), u"NC"_s}};
    for (const auto &c : cas) EXPECT_EQ(LibelleCritere(c.critere), c.libelle) << int(c.critere);
    // The heterogeneous kind reads as grouping and the homogeneous one as spreading, which agrees
    // with the kinds imposed below on the wishes to group and to separate.
    EXPECT_EQ(LibelleGenreRepartition(grHeterogene), u"Regrouper"_s);
    EXPECT_EQ(LibelleGenreRepartition(grHomogene), u"Répartir"_s);
    EXPECT_EQ(LibelleGenreRepartition(TypeGenreRepartition(2)), u"NC"_s);

    TypeParametresRepartition p = ParametresRepartitionParDefaut();
    // By default each weight is 1, three criteria are active, and three others have the grouping
    // kind; the conditions below name them.
    for (int c = 0; c < NombreCriteresRepartition; ++c) {
        EXPECT_EQ(p[size_t(c)].Poids, 1) << c;
        EXPECT_EQ(p[size_t(c)].Actif, c == crEffectif || c == crAge || c == crSexe) << c;
        EXPECT_EQ(p[size_t(c)].Genre, c == crClasse || c == crOptions1 || c == crVoeuxRegroupement
                                          ? grHeterogene
                                          : grHomogene)
            << c;
    }
    // These three criteria are set against the fixed rules on purpose, to see what
    // ImposerCriteresFixes puts back and what it leaves to the user.
    p[crEffectif] = {false, grHeterogene, 4};
    p[crVoeuxRegroupement].Genre = grHomogene;
    p[crVoeuxSeparation] = {true, grHeterogene, 3};
    ImposerCriteresFixes(p);
    EXPECT_TRUE(p[crEffectif].Actif);
    EXPECT_EQ(p[crEffectif].Genre, grHomogene);
    // The class size criterion is restored whole: active, spreading, and weight 4 brought back to
    // 1.
    EXPECT_EQ(p[crEffectif].Poids, 1);
    EXPECT_EQ(p[crVoeuxRegroupement].Genre, grHeterogene);
    EXPECT_EQ(p[crVoeuxSeparation].Genre, grHomogene);
    // For separations the kind is imposed but the weight of 3 chosen above is kept.
    EXPECT_EQ(p[crVoeuxSeparation].Poids, 3);
    const auto actifs = CriteresActifs(p);
    EXPECT_TRUE(actifs[crVoeuxSeparation]);
    // crRegime is inactive by default and was not touched, whereas the separations were switched
    // on above.
    EXPECT_FALSE(actifs[crRegime]);
}
