/*
 * Exercises the analyses that say which teachers, groups, class parts, classes, partitions and
 * subjects may be deleted, and which data would go or change with them. Each test fills a test
 * school with services, marks, appreciations and courses, runs an analysis, then compares its
 * output sets with the record numbers it kept. The fixtures share those output sets between calls,
 * so an assertion speaks only of the latest call. Tables of cases run several analyses over the
 * same records, which therefore have to survive each one. Two outcomes recur: a refusal by
 * blocking data, and a refusal by the resource's own table.
 */
#include "services/suppression/EcoleSuppressionEssai.h"
#include "services/suppression/SuppressionClasses.h"
#include "services/suppression/SuppressionGroupes.h"
#include "services/suppression/SuppressionMatieres.h"
#include "services/suppression/SuppressionPartiesDeClasse.h"
#include "services/suppression/SuppressionPartitions.h"
#include "services/suppression/SuppressionProfesseurs.h"

#include "school/cours/OrigineCreationMatiere.h"
#include "school/notation/NiveauMaitriseEleveService.h"

#include <limits>

namespace {

using G = TypeGenreRessource;

// The tests never clear these members between calls: a case expecting an empty Supprimables or a
// shorter list in Donnees relies on the analysis replacing what the previous one left there.
struct TEssaiRessources : TEcoleSuppressionEssai {
    TypeEnsembleCardinal Supprimables, Refuses, PerdantCoEnseignement;
    TypeDonneesSuppression Donnees;

    // Only the teachers, the completeness and the blocking kinds vary between tests; the two empty
    // arguments stay fixed.
    void Professeurs(TCardinalDynArray ANumeros, bool AComplete,
                     TypesDonneesSuppressionRessources ABloquantes) {
        DonneesSuppressionProfesseurs(Supprimables, *Base, ANumeros, AComplete, {}, ABloquantes, {},
                                      Refuses, Donnees, PerdantCoEnseignement);
    }
    // A kind in AIgnorees is neither listed nor able to refuse a part. Most part tests pass
    // DonneesCoursEnseignement there so that courses stay out of their results.
    void Parties(TCardinalDynArray ANumeros, bool AComplete, TypeModeSuppressionParties AMode,
                 TypesDonneesSuppressionRessources ABloquantes,
                 TypesDonneesSuppressionRessources AIgnorees = {}) {
        DonneesSuppressionPartiesDeClasse(Supprimables, *Base, ANumeros, AComplete, AMode, {},
                                          ABloquantes, AIgnorees, Refuses, Donnees);
    }
    // Asks the table itself, record by record, and returns the first number it will not delete. 0
    // means that every record may go, so callers must deal with 0 before using the result as a
    // resource.
    uint32_t NonSupprimable(TXiClientServeur_ &ATable) const {
        for (const uint32_t n : ATable.TousLesNumeros())
            if (!ATable.ArticleSupprimable(n)) return n;
        return 0;
    }
};

// --- teachers ---

struct TEssaiProfesseurs : TEssaiRessources {
    // Default member initialisers run in declaration order: teachers come first, then the services
    // that take their numbers, then the marks and evaluations placed on those services. Reordering
    // the fields would pass numbers not yet set.
    uint32_t P1 = Professeur(u"UN"_s), P2 = Professeur(u"DEUX"_s), P3 = Professeur(u"TROIS"_s);
    // P1 and P2 co-teach; P3 teaches alone.
    uint32_t Commun = ServiceCoEnseigne(P1, P2, Groupe);
    // The class argument is 0, so this service rests on the group alone.
    uint32_t Propre = Service(Francais, P3, 0, Groupe);
    uint32_t DevoirCommun = Devoir(Commun, Debut + 5, {Mobile});
    // Shares its service and date with DevoirCommun, so the tests can make one kind block without
    // the other on identical teaching.
    uint32_t EvaluationCommune = Evaluation(G::Groupe, Groupe, Commun, Debut + 5, {Mobile});
    uint32_t DevoirPropre = Devoir(Propre, Debut + 6, {Mobile});
};

// Data of a shared service are lost only if no teacher is left to keep them. P1 alone may go
// although marks block, because P2 keeps DevoirCommun; asking for P1 and P2 together leaves
// nobody, and both are refused.
TEST_F(TEssaiProfesseurs, UnServiceCoEnseigneNeCompteQuePourTousSesProfesseurs) {
    const struct {
        const char *cas;
        TCardinalDynArray demandes;
        TypesDonneesSuppressionRessources bloquantes;
        TypeEnsembleCardinal notes, supprimables;
    } cas[] = {
        {"un co-enseignant seul", {P1}, {DBSC_Notes}, {}, E({P1})},
        {"les deux co-enseignants", {P1, P2}, {DBSC_Notes}, E({DevoirCommun}), {}},
        {"les deux, seules les évaluations bloquent", {P2, P1}, {DBSC_Evaluations}, {}, {}},
        {"le professeur seul", {P3}, {}, E({DevoirPropre}), E({P3})},
    };
    for (const auto &c : cas) {
        Professeurs(c.demandes, false, c.bloquantes);
        // When evaluations block, only the refusal is checked. The empty notes of that case is not
        // an expected result, since the analysis is not asked to be complete.
        if (!c.bloquantes.Contient(DBSC_Evaluations)) {
            EXPECT_EQ(Donnees[DBSC_Notes], c.notes) << c.cas;
        }
        EXPECT_EQ(Supprimables, c.supprimables) << c.cas;
    }
    // The data of the co-taught service are listed once, for both.
    Professeurs({P1, P2}, true, {});
    EXPECT_EQ(Donnees[DBSC_Notes], E({DevoirCommun}));
    EXPECT_EQ(Donnees[DBSC_Evaluations], E({EvaluationCommune}));
}

TEST_F(TEssaiProfesseurs, RangsDAppreciationEtCoursDUnProfesseurRefuse) {
    TypeEnsembleCardinal releves, bulletins;
    // The ranks sit on the edges of the expected ranges: 1 and 3 are bulletin ranks, 9 is one on
    // its own, and 0 is the releve rank. Ranks 4, 8 and 10 are created but kept in neither set, so
    // the exact comparisons below fail if one of them is listed.
    for (const uint32_t rang : {0u, 1u, 3u, 4u, 8u, 9u, 10u}) {
        const uint32_t a = Appreciation(Mobile, Classe, Propre, Periode1, rang);
        if (rang == 0) releves.Add(a);
        if ((rang >= 1 && rang <= 3) || rang == 9) bulletins.Add(a);
    }
    const uint32_t cours = Cours({{G::Professeur, P3}});
    // DevoirPropre is enough to refuse P3, who is the only teacher of its service.
    Professeurs({P3}, false, {DBSC_Notes});
    EXPECT_TRUE(Supprimables.IsEmpty());
    // Refused for its marks, the teacher still has its courses listed.
    EXPECT_EQ(Donnees[DBSC_CoursNormalASupprimer], E({cours}));
    // Complete and with nothing blocking, this second run has no refusal to stop it before the
    // appreciations.
    Professeurs({P3}, true, {});
    EXPECT_EQ(Donnees[DBSC_AppreciationsReleves], releves);
    EXPECT_EQ(Donnees[DBSC_AppreciationsBulletins], bulletins);
}

TEST_F(TEssaiProfesseurs, LeProfesseurParDefautEstRefuseParSaTable) {
    const uint32_t parDefaut = NonSupprimable(*Base->XiProfesseur);
    // The test cannot go on with 0, which would build a service and a course without the protected
    // teacher.
    ASSERT_NE(parDefaut, 0u);
    const uint32_t s = Service(Francais, parDefaut, 0, Groupe);
    const uint32_t d = Devoir(s, Debut + 2, {Mobile});
    const uint32_t cours = Cours({{G::Professeur, parDefaut}});
    // No kind blocks here, so the refusal below can come only from the table. The marks are listed
    // all the same.
    Professeurs({parDefaut}, true, {});
    EXPECT_EQ(Refuses, E({parDefaut}));
    EXPECT_TRUE(Supprimables.IsEmpty());
    EXPECT_EQ(Donnees[DBSC_Notes], E({d}));
    // Refused by its table, its courses are not analysed.
    EXPECT_FALSE(Donnees[DBSC_CoursNormalASupprimer].Contains(cours));
}

// --- groups ---

TEST_F(TEssaiRessources, GroupesEleves_NomSeulement_EvaluationsSansResultats) {
    const uint32_t p = Professeur(u"PROF"_s);
    const uint32_t vide = NouveauGroupe(u"VIDE"_s, {});
    const uint32_t eleve = Base->CreerEleve(u"DIRECT"_s);
    // The pupil belongs to the group directly rather than through a class part, and this link is
    // what makes DBSC_Eleves refuse the group.
    Appartenir(eleve, G::Groupe, Groupe, Debut, Fin);
    const uint32_t s = Service(Maths, p, 0, Groupe);
    Devoir(s, Debut + 2, {eleve});
    const uint32_t cours = Cours({{G::Groupe, Groupe}});
    Cours({{G::Groupe, vide}});
    // An evaluation without any pupil has no results to lose. It is expected neither in the list
    // nor as a reason to refuse this group, although DBSC_Evaluations blocks in the call below.
    Evaluation(G::Groupe, vide, 0, Debut, {});
    const TCardinalDynArray groupes{Groupe, vide};
    DonneesSuppressionGroupes(Supprimables, *Base, groupes, false, false, {},
                              {DBSC_Eleves, DBSC_Evaluations}, {}, Refuses, Donnees);
    EXPECT_EQ(Supprimables, E({vide}));
    EXPECT_FALSE(Donnees[DBSC_Eleves].IsEmpty());
    // Stopped at its pupils: neither its marks nor its courses are listed.
    EXPECT_TRUE(Donnees[DBSC_Notes].IsEmpty());
    // Looks for this one course instead of an empty list: the other group is not refused, so its
    // own course may be listed.
    EXPECT_FALSE(Donnees[DBSC_CoursNormalASupprimer].Contains(cours));
    EXPECT_TRUE(Donnees[DBSC_Evaluations].IsEmpty());

    // Deleting names only: courses neither listed nor refusing.
    DonneesSuppressionNomsDeGroupes(Supprimables, *Base, groupes, true,
                                    {DBSC_CoursNormalASupprimer}, {}, Refuses, Donnees);
    EXPECT_EQ(Supprimables, E({Groupe, vide}));
    // Walks the enumerators between these two bounds, so the check depends on the course kinds
    // being contiguous. It also shows that nothing remains from the previous analysis.
    for (int k = DBSC_CoursNormalAModifier; k <= DBSC_ConseilDeClasseASupprimer; ++k)
        EXPECT_TRUE(Donnees.Listes[k].IsEmpty()) << k;
    // GroupesSupprimables with marks blocking: every group without marks, whatever its courses.
    EXPECT_EQ(GroupesSupprimables(*Base, groupes, {}, {DBSC_Notes}), E({vide}));

    const uint32_t parDefaut = NonSupprimable(*Base->XiGroupe);
    // A base without a protected group gives 0 and simply skips this last check.
    if (parDefaut) {
        const TCardinalDynArray defaut{parDefaut};
        DonneesSuppressionGroupes(Supprimables, *Base, defaut, true, false, {}, {}, {}, Refuses,
                                  Donnees);
        EXPECT_EQ(Refuses, E({parDefaut}));
        EXPECT_TRUE(Supprimables.IsEmpty());
    }
}

// --- class parts: the pupil who moved from A to B ---

struct TEssaiParties : TEssaiRessources {
    // Each pair of data has one item dated before Changement, while Mobile is in A, and one dated
    // after it, when Mobile is in B. Declaration order matters here too, as the service needs P
    // and the data need S.
    uint32_t P = Professeur(u"PROF"_s);
    uint32_t S = Service(Maths, P, Classe, Groupe);
    uint32_t DevoirDansA = Devoir(S, Debut + 10, {Mobile});
    uint32_t DevoirDansB = Devoir(S, Changement + 10, {Mobile});
    uint32_t EvaluationDansA = Evaluation(G::Groupe, Groupe, S, Debut + 11, {Mobile});
    uint32_t EvaluationDansB = Evaluation(G::Groupe, Groupe, S, Changement + 11, {Mobile});
    // For appreciations the period plays the part of the date: the one of Periode1 goes with A,
    // the one of Periode2 with B.
    uint32_t AppreciationDansA = Appreciation(Mobile, Classe, S, Periode1, 1);
    uint32_t AppreciationDansB = Appreciation(Mobile, Classe, S, Periode2, 1);
    // Covers the whole year, hence both parts: it is lost only when A and B go together.
    uint32_t Annuelle = AppreciationAnnuelle(Mobile, S);
};

TEST_F(TEssaiParties, UnEleveQuiAChangeDePartieGardeSesDonneesDansLAutre) {
    const TypesDonneesSuppressionRessources aucuneCours = DonneesCoursEnseignement;
    const struct {
        const char *cas;
        TCardinalDynArray parties;
        TypeEnsembleCardinal notes, evaluations, bulletins, annuelles;
    } cas[] = {
        {"A seule", {A}, E({DevoirDansA}), E({EvaluationDansA}), E({AppreciationDansA}), {}},
        {"A et B",
         {A, B},
         E({DevoirDansA, DevoirDansB}),
         E({EvaluationDansA, EvaluationDansB}),
         E({AppreciationDansA, AppreciationDansB}),
         E({Annuelle})},
    };
    for (const auto &c : cas) {
        // Complete with nothing blocking, so the lists show everything that would be lost. With A
        // alone, DevoirDansB must be missing because Mobile still has B to keep it.
        Parties(c.parties, true, mspParties, {}, aucuneCours);
        EXPECT_EQ(Donnees[DBSC_Notes], c.notes) << c.cas;
        EXPECT_EQ(Donnees[DBSC_Evaluations], c.evaluations) << c.cas;
        EXPECT_EQ(Donnees[DBSC_AppreciationsBulletins], c.bulletins) << c.cas;
        EXPECT_EQ(Donnees[DBSC_AppreciationsAnnuelles], c.annuelles) << c.cas;
        EXPECT_EQ(Donnees[DBSC_Eleves], E({Mobile})) << c.cas;
    }
}

// A rank 9 appreciation depends on the class teaching as a whole. While B remains it is kept, so
// deleting A alone must not list it.
TEST_F(TEssaiParties, AppreciationsDeClasseQuandToutesLesPartiesDuGroupePartent) {
    const uint32_t rang9 = Appreciation(Mobile, Classe, S, Periode1, 9);
    Parties({A}, true, mspParties, {}, DonneesCoursEnseignement);
    EXPECT_FALSE(Donnees[DBSC_AppreciationsBulletins].Contains(rang9));
    Parties({A, B}, false, mspParties, {DBSC_AppreciationsClasse}, DonneesCoursEnseignement);
    // The kind that blocks differs from the kind that lists: DBSC_AppreciationsClasse refuses the
    // part, while the appreciation itself appears under DBSC_AppreciationsBulletins.
    EXPECT_TRUE(Donnees[DBSC_AppreciationsBulletins].Contains(rang9));
    // A, refused first, is no longer deleted when B is looked at: B keeps nothing to lose.
    EXPECT_EQ(Supprimables, E({B}));
}

TEST_F(TEssaiParties, PartiesFixesPermanenceEtModes) {
    const uint32_t eleve = Base->CreerEleve(u"ÉTUDE"_s);
    Appartenir(eleve, G::PartieDivision, Permanence, Debut, Fin);
    // The same pupil is in the study part and in a fixed half, so it would block through S1 but
    // must not through Permanence.
    Appartenir(eleve, G::PartieDivision, S1, Debut, Fin);
    // Here fixes holds the parts expected under DBSC_PartiesFixes. In the second case S2 is absent
    // from it, although S2 was requested too.
    const struct {
        const char *cas;
        TCardinalDynArray parties;
        TypeModeSuppressionParties mode;
        TypesDonneesSuppressionRessources bloquantes;
        TypeEnsembleCardinal supprimables, fixes;
    } cas[] = {
        {"une moitié, parties seules",
         {S1, Permanence},
         mspParties,
         {DBSC_PartiesFixes},
         E({Permanence}),
         E({S1})},
        // S2 goes with S1's partition before it is looked at.
        {"une moitié refuse sa partition",
         {S1, S2, Permanence},
         mspPartitions,
         {DBSC_PartiesFixes},
         E({Permanence}),
         E({S1})},
        {"les élèves de permanence ne bloquent pas",
         {Permanence},
         mspParties,
         {DBSC_Eleves},
         E({Permanence}),
         {}},
    };
    for (const auto &c : cas) {
        Parties(c.parties, false, c.mode, c.bloquantes, DonneesCoursEnseignement);
        EXPECT_EQ(Supprimables, c.supprimables) << c.cas;
        EXPECT_EQ(Donnees[DBSC_PartiesFixes], c.fixes) << c.cas;
        // The condition can fail only for the last case, the one with a single part in mspParties.
        // For the others the expression is false whatever the list holds.
        EXPECT_FALSE(Donnees[DBSC_Eleves].Contains(eleve) && c.mode == mspParties &&
                     c.parties.size() == 1)
            << c.cas;
    }
    // Mode classes: one refused part refuses every part of its class.
    Parties({A, B, S1, S2, Permanence}, false, mspClasses, {DBSC_Eleves}, DonneesCoursEnseignement);
    // Even Permanence, deletable in each case above, is refused here along with the other parts.
    EXPECT_TRUE(Supprimables.IsEmpty());
}

// Runs the same request on A twice with normal courses blocking, first analysing courses and then
// ignoring them.
TEST_F(TEssaiParties, CoursDesPartiesEtPartiesSupprimables) {
    const uint32_t cours = Cours({{G::PartieDivision, A}});
    Parties({A}, true, mspParties, {DBSC_CoursNormalASupprimer}, {});
    EXPECT_EQ(Donnees[DBSC_CoursNormalASupprimer], E({cours}));
    EXPECT_TRUE(Supprimables.IsEmpty());
    // Ignoring a kind wins over blocking it: DBSC_CoursNormalASupprimer still blocks, yet the
    // course is no longer listed and A may go.
    Parties({A}, true, mspParties, {DBSC_CoursNormalASupprimer}, DonneesCoursEnseignement);
    EXPECT_TRUE(Donnees[DBSC_CoursNormalASupprimer].IsEmpty());
    EXPECT_EQ(Supprimables, E({A}));
    // With nothing blocking every kind is ignored: all parts but the default one go.
    const uint32_t parDefaut = NonSupprimable(*Base->XiPartieDeClasse);
    TCardinalDynArray demandes{A, B, S1};
    // The protected part is requested only if the base has one; the expected result is the same
    // either way.
    if (parDefaut) demandes.append(parDefaut);
    EXPECT_EQ(PartiesDeClasseSupprimables(*Base, demandes, {}, {}), E({A, B, S1}));
}

// --- classes and partitions ---

TEST_F(TEssaiParties, ClassesAppreciationsElevesEtPartiesRefusees) {
    // The other class has no pupil; its appreciations land by rank.
    const uint32_t eleve = Base->CreerEleve(u"AUTRE"_s);
    // Service 0 ties both appreciations to the class itself and not to a teaching.
    const uint32_t rang0 = Appreciation(eleve, Autre, 0, Periode1, 0);
    // Rank 5 counts as a bulletin appreciation for a class, whereas the subject analysis leaves it
    // out.
    const uint32_t rang5 = Appreciation(eleve, Autre, 0, Periode1, 5);
    const TCardinalDynArray classes{Classe, Autre};
    DonneesSuppressionClasses(Supprimables, *Base, classes, false, {}, {}, {}, Refuses, Donnees);
    EXPECT_EQ(Donnees[DBSC_AppreciationsReleves], E({rang0}));
    EXPECT_EQ(Donnees[DBSC_AppreciationsBulletins], E({rang5}));
    // The class with pupils: its analysis stops there even when pupils do not block.
    EXPECT_TRUE(Donnees[DBSC_Notes].IsEmpty());
    // A part with blocking data refuses its class.
    const uint32_t seul = Base->CreerClasse(u"3C"_s);
    const uint32_t partition = Partition(seul, GAPAucun, u"G"_s);
    const uint32_t partie = Partie(seul, partition, u"C1"_s);
    // The pupil is put in the part and not in the class, so the refusal has to come up from the
    // part.
    Appartenir(Base->CreerEleve(u"PARTIE"_s), G::PartieDivision, partie, Debut, Fin);
    const TCardinalDynArray demande{seul};
    DonneesSuppressionClasses(Supprimables, *Base, demande, false, {}, {DBSC_Eleves}, {}, Refuses,
                              Donnees);
    EXPECT_TRUE(Supprimables.IsEmpty());
}

TEST_F(TEssaiParties, ClasseRefuseeParSaTable) {
    const uint32_t parDefaut = NonSupprimable(*Base->XiClasse);
    if (!parDefaut) GTEST_SKIP() << "la base n'a pas de classe protégée";
    const uint32_t eleve = Base->CreerEleve(u"PROTÉGÉ"_s);
    Appartenir(eleve, G::Classe, parDefaut, Debut, Fin);
    const uint32_t cours = Cours({{G::Classe, parDefaut}});
    const TCardinalDynArray demande{parDefaut};
    DonneesSuppressionClasses(Supprimables, *Base, demande, true, {}, {}, {}, Refuses, Donnees);
    EXPECT_EQ(Refuses, E({parDefaut}));
    // A refusal by the table does not stop a complete analysis from listing the pupils.
    EXPECT_EQ(Donnees[DBSC_Eleves], E({eleve}));
    // Refused by its table, its courses are not analysed.
    EXPECT_FALSE(Donnees[DBSC_CoursNormalASupprimer].Contains(cours));
}

TEST_F(TEssaiParties, PartitionRefuseeParUneDeSesParties) {
    const TCardinalDynArray partitions{Plain, Etude};
    DonneesSuppressionPartitions(Supprimables, *Base, partitions, true, {}, {DBSC_Notes},
                                 DonneesCoursEnseignement, Refuses, Donnees);
    EXPECT_EQ(Supprimables, E({Etude}));
    // The analysis is complete, so the marks are listed although they refuse Plain. Both sides of
    // Mobile's move appear because its two parts would go together.
    EXPECT_EQ(Donnees[DBSC_Notes], E({DevoirDansA, DevoirDansB}));
    // The split's fixed parts go with their partition.
    EXPECT_EQ(PartitionsSupprimables(*Base, TCardinalDynArray{Split}, {}, {DBSC_PartiesFixes}),
              E({Split}));
}

// --- subjects ---

struct TEssaiMatieres : TEssaiRessources {
    uint32_t P = Professeur(u"PROF"_s);
    uint32_t NonDesignee = NonDesigneeDeLaBase();

    // Reuses the base's own undesignated subject and creates one only if there is none. It runs
    // while the members are being initialised, so it may use the base fixture but no field
    // declared after NonDesignee.
    uint32_t NonDesigneeDeLaBase() {
        const uint32_t n = Base->XiMatiere->NumeroMatiereNonDesignee();
        if (n) return n;
        TypeMatiere m = Base->XiMatiere->Defaut();
        m.Code = m.Libelle = u"ND"_s;
        m.OrigineCreation = OCMa_Util_NonDesignee;
        return Base->XiMatiere->Creer(m);
    }
    // AForces holds the course statuses to delete outright. Without EnseignementHistorique in it,
    // the historical course of Maths is not listed for deletion.
    void Matieres(TCardinalDynArray ANumeros, bool AComplete,
                  TypesDonneesSuppressionRessources ABloquantes, TypeEnsembleStatut AForces = {}) {
        DonneesSuppressionMatieres(Supprimables, *Base, ANumeros, AComplete, AForces, ABloquantes,
                                   {}, Refuses, Donnees);
    }
};

// Deleting an ordinary subject changes its normal courses, while deleting the undesignated one
// deletes them. Hence normal is expected under AModifier and nd under ASupprimer.
TEST_F(TEssaiMatieres, CoursDesMatieres) {
    const uint32_t normal = Cours({{G::Professeur, P}}, EnseignementNormal, Maths);
    const uint32_t historique = Cours({{G::Professeur, P}}, EnseignementHistorique, Maths);
    const uint32_t nd = Cours({{G::Professeur, P}}, EnseignementNormal, NonDesignee);
    const uint32_t conseil = CoursDuConseil(Conseil({Classe}));
    TypeCours c = Base->XiCours->GetExistant(conseil);
    // The council's course gets the undesignated subject so that it could be counted with nd. The
    // change is made on a local copy and reaches the base only through Modifier.
    c.NumeroMatiere = NonDesignee;
    Base->XiCours->Modifier(conseil, c);
    const uint32_t sansCours = Matiere(u"VIDE"_s);
    const struct {
        const char *cas;
        TCardinalDynArray matieres;
        TypesDonneesSuppressionRessources bloquantes;
        TypeEnsembleStatut forces;
        TypeEnsembleCardinal supprimables, aSupprimer, aModifier, historiquesASupprimer;
    } cas[] = {
        {"la non désignée", {NonDesignee}, {}, {}, E({NonDesignee}), E({nd}), {}, {}},
        {"historiques forcés",
         {Maths},
         {},
         {EnseignementHistorique},
         E({Maths}),
         {},
         E({normal}),
         E({historique})},
        {"seul le changement bloque",
         {NonDesignee},
         {DBSC_CoursNormalAModifier},
         {},
         {},
         E({nd}),
         {},
         {}},
        {"seule la suppression bloque",
         {Maths},
         {DBSC_CoursNormalASupprimer},
         {},
         E({Maths}),
         {},
         E({normal}),
         {}},
        {"sans cours", {sansCours}, {DBSC_CoursNormalAModifier}, {}, E({sansCours}), {}, {}, {}},
        {"les conseils ne comptent pas",
         {NonDesignee},
         {DBSC_ConseilDeClasseASupprimer},
         {},
         E({NonDesignee}),
         E({nd}),
         {},
         {}},
    };
    for (const auto &k : cas) {
        Matieres(k.matieres, false, k.bloquantes, k.forces);
        // The two blocking kinds are not symmetrical. Blocking changes also refuses NonDesignee,
        // whose course would be deleted; blocking deletions leaves Maths free, as its course is
        // only changed.
        EXPECT_EQ(Supprimables, k.supprimables) << k.cas;
        EXPECT_EQ(Donnees[DBSC_CoursNormalASupprimer], k.aSupprimer) << k.cas;
        EXPECT_EQ(Donnees[DBSC_CoursNormalAModifier], k.aModifier) << k.cas;
        EXPECT_EQ(Donnees[DBSC_HistoriqueASupprimer], k.historiquesASupprimer) << k.cas;
    }
}

TEST_F(TEssaiMatieres, DonneesDesServicesDeLaMatiere) {
    const uint32_t s = Service(Maths, P, Classe, 0);
    const uint32_t d = Devoir(s, Debut + 1, {Mobile});
    const uint32_t rang5 = Appreciation(Mobile, Classe, s, Periode1, 5);
    const uint32_t rang1 = Appreciation(Mobile, Classe, s, Periode1, 1);
    // Creates a positioning of Mobile on the service itself, with no acquisition level, so that
    // only the note can give it a value.
    const auto positionnement = [&](uint32_t APeriode, TypeNote ANote) {
        TypeNiveauMaitriseEleveService r;
        Base->XiNiveauMaitriseEleveService->ValeursParDefautDe(r);
        r.NumeroEleve = Mobile;
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = s;
        r.NumeroElementEvalue = s;
        r.NumeroNiveauDAcquisition = 0;
        r.Note = ANote;
        return Base->XiNiveauMaitriseEleveService->Creer(r);
    };
    // These bits are a NaN, which does not compare equal even to itself. With no level either,
    // this record carries no result and must stay out of DBSC_Positionnements, unlike the 14.0 of
    // Periode2.
    positionnement(Periode1, std::bit_cast<double>(uint64_t(0xFFF8000000000000ull)));
    const uint32_t note = positionnement(Periode2, 14.0);
    Matieres({Maths}, true, {});
    EXPECT_EQ(Donnees[DBSC_Notes], E({d}));
    // Rank 5 is a class's appreciation, never a subject service's.
    EXPECT_EQ(Donnees[DBSC_AppreciationsBulletins], E({rang1}));
    EXPECT_FALSE(Donnees[DBSC_AppreciationsBulletins].Contains(rang5));
    EXPECT_EQ(Donnees[DBSC_Positionnements], E({note}));
    // Marks blocking, not complete: refused, the analysis stops at the marks.
    Matieres({Maths}, false, {DBSC_Notes});
    EXPECT_TRUE(Supprimables.IsEmpty());
    EXPECT_TRUE(Donnees[DBSC_AppreciationsBulletins].IsEmpty());
}

} // namespace
