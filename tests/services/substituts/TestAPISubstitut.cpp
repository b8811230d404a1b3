/*
 * Checks the substitute API against a real test database and fake direct services that log the
 * calls they receive. A fixture links the base, the service list, the fake and the API; a test
 * fills the tables, calls the API, then compares the answer, the log and the stored records. Fakes
 * set to refuse throw, which shows whether a refusal passes through, becomes 0 or False, or leaves
 * the publisher blocked. Later fixtures register a richer fake in the same list, which the API
 * then reaches instead of the first one. The base and the list are shared state, so setup and
 * teardown keep a strict order.
 */
#include "services/substituts/APISubstitut.h"
#include "services/substituts/EssaiCreationSubstitut.h"

#include "services/contrats/FacadeCours.h"
#include "services/contrats/IndividuAuteurConnecte.h"
#include "services/cours/GestionDerniereOperationCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/socle/RefusServices.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contraintes/CompositionContraintesCours.h"
#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/Calendrier.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The soft lock reaches the direct service, which tells whether the API events were held.
class TVerrouSoupleEssai : public TFauxSubstitutDirect {
    TAV_CLASSE(TVerrouSoupleEssai, TFauxSubstitutDirect)
public:
    using TFauxSubstitutDirect::TFauxSubstitutDirect;
    // Holds what the last SetVerrouSouple call saw, and stays false until a call arrives, so a
    // true value proves both that the call came and that the events were held.
    bool Bloquee = false;
    // The blocked state is read inside the call because the API has freed the events again by the
    // time the test gets control back. Both records are made before Refus, which may throw, so a
    // refused call still leaves its trace.
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine, bool AVerrou) override {
        Bloquee = BaseViVur()->Publisher().ApiBloquee();
        Appels.append(QStringLiteral("souple %1 %2").arg(ANumeroSubstitut).arg(AVerrou));
        Refus();
    }
};

// Shared ground for most tests. Members are destroyed in reverse order of declaration, so the list
// dies before the base; the destructor has to undo the link between them by hand.
struct TEssaiAPISubstitut : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxSubstitutDirect> Direct;
    TPtr<TAPISubstitut> Api;

    TEssaiAPISubstitut() {
        // The base is given the list before any service is created on the two of them.
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Direct = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        Api = ::Creer<TAPISubstitut>(&Liste, Base.get());
    }
    // Services go first, then the list's own entries, then the base's pointer to the list. Without
    // the last step the base would still point to the list when its own destruction runs, after
    // the list is gone.
    ~TEssaiAPISubstitut() override {
        Api.reset();
        Direct.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Builds a set of weeks from its cycle numbers, so Cycles({1, 2}) holds cycles 1 and 2.
    static TypeDomaine Cycles(std::initializer_list<uint32_t> ACycles) {
        TypeDomaine d;
        for (const uint32_t c : ACycles) d.AjouterCycle(c);
        return d;
    }
    // Creates a course directly in the table and returns its number, with no check by any service.
    // By default it is simple and placed; the potential weeks are full in either case.
    uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                   TypeParenteCours AParente = CoursSimple, TypeEtatCours AEtat = Pose) {
        TypeCours c = Base->XiCours->Defaut();
        c.StatutCours = AStatut;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Parente = AParente;
        c.Etat = AEtat;
        c.DomainePotentiel = DomainePlein;
        // Only a placed course is held on some weeks. One still to place gets an empty set here,
        // so a test that needs its weeks must look at the potential ones.
        c.DomaineCours = AEtat == Pose ? DomainePlein : TypeDomaine();
        const uint32_t n = Base->XiCours->Creer(c);
        // The number is known only once the record exists, so the course is read back and then
        // written a second time as its own father, whatever its kinship.
        c = Base->XiCours->GetExistant(n);
        c.NumeroCoursPere = n;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    // Ties a substitute to the normal course it stands for, on the given weeks. The substitute's
    // own held weeks are not touched, so a test that needs both to agree must set them itself.
    void Lier(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine) {
        TypeRelationCoursSubstitut r = Base->XiRelationCoursSubstitut->Defaut();
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        Base->XiRelationCoursSubstitut->Creer(r);
    }
};

} // namespace

// A father is refused unless the options allow it; the direct service then has the call.
TEST_F(TEssaiAPISubstitut, AnnulerUnPereEstRefuse) {
    const uint32_t pere = Cours(EnseignementNormal, 0, 2, CoursPere);
    // ADD_FAILURE marks the case where nothing is thrown; a bare catch would let a missing refusal
    // go unnoticed. This form is used where the message itself must be compared, which
    // EXPECT_THROW does not do.
    try {
        Api->AnnulerCours(pere, DomainePlein, cacManuelle, 0, {});
        ADD_FAILURE() << "aucun refus";
    } catch (const EArgumentInvalide &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Le cours est invalide"));
    }
    // An empty log shows that the refusal comes before the direct service is reached.
    EXPECT_TRUE(Direct->Appels.isEmpty());
    Api->AnnulerCours(pere, DomainePlein, cacManuelle, 0,
                      TypeOptionsAnnulationCours{cAutoriserAnnulerCoursPere});
    // One entry in all: the refused attempt added none and the allowed one passed exactly once.
    EXPECT_EQ(Direct->Appels, QStringList{QStringLiteral("annuler %1").arg(pere)});
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// The normal course and the weeks a reference stands for.
TEST_F(TEssaiAPISubstitut, RemplacementCoursRefEnAnnulationCoursNormal) {
    // The out values start as 7 and the full weeks so that their clearing shows: for reference 0
    // both must come back as 0 and empty, even though week 1 was asked.
    uint32_t normal = 7;
    TypeDomaine domaine = DomainePlein;
    Api->RemplacementCoursRefEnAnnulationCoursNormal(0, Cycles({1}), normal, domaine);
    EXPECT_EQ(normal, 0u);
    EXPECT_TRUE(domaine.EstVide());
    const uint32_t a = Cours(EnseignementNormal, 0, 1);
    const uint32_t b = Cours(EnseignementNormal, 0, 1);
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    // The same substitute stands for two courses on weeks that do not overlap, so the answer tells
    // which relation was used.
    Lier(a, s, Cycles({1, 2}));
    Lier(b, s, Cycles({5, 6}));
    // A reference that is itself a normal course comes back unchanged, with the asked weeks as
    // they are; its relation on weeks 1 and 2 does not narrow the asked week 3.
    Api->RemplacementCoursRefEnAnnulationCoursNormal(a, Cycles({3}), normal, domaine);
    EXPECT_EQ(normal, a);
    EXPECT_EQ(domaine, Cycles({3}));
    // The last relation wins, its weeks cut to the asked ones when they meet.
    Api->RemplacementCoursRefEnAnnulationCoursNormal(s, Cycles({6, 9}), normal, domaine);
    // Weeks 6 and 9 against the relation's 5 and 6 leave 6, and the course is b, the later one
    // linked.
    EXPECT_EQ(normal, b);
    EXPECT_EQ(domaine, Cycles({6}));
    // Week 9 does not meet 5 and 6, so the cut would be empty; the relation's whole weeks are
    // given back instead.
    Api->RemplacementCoursRefEnAnnulationCoursNormal(s, Cycles({9}), normal, domaine);
    EXPECT_EQ(domaine, Cycles({5, 6}));
    try {
        // A reference with no record raises an error of the substitutes' family that quotes the
        // number, rather than answering 0 as reference 0 does.
        Api->RemplacementCoursRefEnAnnulationCoursNormal(999, Cycles({1}), normal, domaine);
        ADD_FAILURE() << "aucun refus";
    } catch (const EErreurPoseSubstitut &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cours réf inexistant: 999"));
    }
}

// The first longest free run of the lesson, or the whole lesson when none is free.
TEST_F(TEssaiAPISubstitut, SubstitutComplementaireSurLaPremierePlaceLibre) {
    struct TCas {
        std::initializer_list<uint32_t> Occupees; // offsets in the 4-place lesson
        uint32_t Place, Duree;
    };
    // The lesson covers places 10 to 13. With offsets 0 and 2 taken, 1 and 3 are free runs of
    // equal length, and the earlier gives place 11 for 1. With only 0 taken, offsets 1 to 3 give
    // place 11 for 3. Nothing taken and everything taken both give place 10 for 4.
    const TCas cas[] = {
        {{0, 2}, 11, 1},
        {{}, 10, 4},
        {{0, 1, 2, 3}, 10, 4},
        {{0}, 11, 3},
    };
    for (const TCas &c : cas) {
        // Each case has its own lesson at the same place. Substitutes of earlier cases remain in
        // the base, but they are linked to other lessons and so occupy nothing here.
        const uint32_t initial = Cours(EnseignementNormal, 10, 4);
        for (const uint32_t k : c.Occupees) {
            const uint32_t s = Cours(EnseignementRemplacement, 10 + k, 1);
            // Week 5 is also the cycle asked of the API below, so these substitutes count as
            // occupying their places.
            Lier(initial, s, Cycles({5}));
        }
        const uint32_t cree = Api->CreerSubstitutComplementaire(initial, 5, cForcerNon);
        // An assertion that stops the test, since the reads below would otherwise look up course
        // 0.
        ASSERT_NE(cree, 0u);
        EXPECT_EQ(Base->XiCours->GetPlace(cree), c.Place);
        EXPECT_EQ(Base->XiCours->GetDuree(cree), c.Duree);
    }
}

// Locked cycles stay; the answer says whether the whole request was removed.
TEST_F(TEssaiAPISubstitut, EnleverDomaineSaufVerrouille) {
    // Week 3 is the only locked one, so each request below can be judged by whether it contains 3.
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles({3}));
    const uint32_t normal = Cours(EnseignementNormal, 0, 1);
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    TypeCours c = Base->XiCours->GetExistant(s);
    // The helper holds a placed course on the full weeks; they are cut to those of the relation
    // made below so that the two agree at the start.
    c.DomaineCours = Cycles({2, 3, 4});
    Base->XiCours->Modifier(s, c);
    Lier(normal, s, Cycles({2, 3, 4}));
    // Of weeks 2 and 3 only 2 can go. The course keeps 3 and 4, and the answer is False because
    // part of the request remains, although something was removed.
    EXPECT_FALSE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({2, 3}), 0));
    EXPECT_EQ(Base->XiCours->GetDomaineCours(s), Cycles({3, 4}));
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // Week 7 is not held by the substitute: nothing can be removed, so the answer is False and the
    // snapshots before and after must be identical.
    EXPECT_FALSE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({7}), 0));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // Week 4 is held and not locked, so the whole request is met.
    EXPECT_TRUE(Api->EnleverDomaineSubstitutSaufVerrouille(s, Cycles({4}), 0));
}

// The question is asked in a transaction always rolled back; only a refusal of the
// substitutes' family answers False.
TEST_F(TEssaiAPISubstitut, SubstitutTmpEstPlacableNeLaissePasDeTrace) {
    const uint32_t place = Cours(EnseignementRemplacement, 2, 1);
    // The question makes sense only for a substitute still to place; asking it of one already
    // placed raises an exception instead of answering False.
    EXPECT_THROW(Api->SubstitutTmpEstPlacable(place, 4, 0, TypeDomaine()), EArgumentInvalide);
    const uint32_t tmp = Cours(EnseignementRemplacement, 60, 1, CoursSimple, APoser);
    // Taken once the temporary course exists, so that course is part of the state which must come
    // back unchanged.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The fake refuses in the first pass and accepts in the second. The answers differ, but the
    // base must be the same after both: an accepted placing is undone just like a refused one.
    for (const bool refuser : {true, false}) {
        Direct->RefuserFairePlace = refuser;
        EXPECT_EQ(Api->SubstitutTmpEstPlacable(tmp, 4, 0, TypeDomaine()), !refuser);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
    // One call for each pass of the loop; the question about the placed course stopped before the
    // direct service.
    EXPECT_EQ(Direct->Appels.size(), 2);
}

// Every failure of the permanence changes is a 0, never an exception.
TEST_F(TEssaiAPISubstitut, PermanencesRendentZeroSurEchec) {
    const uint32_t normal = Cours(EnseignementNormal, 3, 1);
    // The course exists here and the fake does not refuse, yet the change back from permanence
    // still answers 0; the next call fails on a course number with no record.
    EXPECT_EQ(Api->MettreEnNonPermanence(normal, DomainePlein, 3, 1), 0u);
    EXPECT_EQ(Api->MettreEnPermanence(4242, DomainePlein, 3, 1), 0u);
    // The exception thrown by the fake is turned into 0, and the events must be free again
    // although the direct call ended abnormally.
    Direct->Refuser = true;
    EXPECT_EQ(Api->MettreEnPermanence(normal, DomainePlein, 3, 1), 0u);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    Direct->Refuser = false;
    // The same call with the refusal lifted gives a number, which shows that the 0 above came from
    // the refusal and not from the arguments.
    EXPECT_NE(Api->MettreEnPermanence(normal, DomainePlein, 3, 1), 0u);
}

// 0 keeps the rooms, 4294967295 removes them, a room number replaces them by that room.
TEST_F(TEssaiAPISubstitut, SalleRemplacanteEncodee) {
    const uint32_t s = Cours(EnseignementRemplacement, 0, 1);
    // Pairs the encoded room argument with the expected log entry: first the flag asking for the
    // rooms to be replaced, then the replacing room. The largest 32-bit value thus becomes flag 1
    // with room 0.
    struct TCas {
        uint32_t Salle;
        const char *Appel;
    };
    for (const TCas c :
         {TCas{0, "salles 0 0"}, TCas{4294967295u, "salles 1 0"}, TCas{7, "salles 1 7"}}) {
        // The log grows from call to call, so it is emptied to compare each case alone.
        Direct->Appels.clear();
        Api->ModifierRessourceSubstitut(s, TypeGenreRessource::Professeur, 0, 0, c.Salle,
                                        DomainePlein, DomainePlein, 0, 1, cForcerNon, {});
        EXPECT_EQ(Direct->Appels, QStringList{QString::fromLatin1(c.Appel)});
    }
}

// A temporary substitute is a local course of the model's subject, with its resources on
// the model's weeks; it goes with its release.
TEST_F(TEssaiAPISubstitut, SubstitutTemporaire) {
    try {
        // The potential weeks are the empty ones here; the model's weeks are full, and they do not
        // make up for it.
        Api->CreerSubstitutTmp(0, DomainePlein, TypeDomaine(), 1);
        ADD_FAILURE() << "aucun refus";
    } catch (const EArgumentInvalide &e) {
        // The comparison is exact, so the space at the end of the message is part of what is
        // expected.
        EXPECT_EQ(e.Message(), QStringLiteral("Création cours sans domaine "));
    }
    const uint32_t modele = Cours(EnseignementNormal, 3, 2);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("3A"));
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = modele;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    // The class follows the model on the full weeks, wider than either set passed below, so any
    // narrowing comes from the call.
    r.DomaineRelation = DomainePlein;
    Base->XiRelationCoursRessource->Creer(r);
    // The two sets overlap only on week 2, so the checks can tell them apart. The model's weeks
    // are 1 and 2, the potential ones 2 and 3; both the new course and its copied class relation
    // end up with 2 and 3.
    const uint32_t tmp = Api->CreerSubstitutTmp(modele, Cycles({1, 2}), Cycles({2, 3}), 1);
    ASSERT_NE(tmp, 0u);
    const TypeCours c = Base->XiCours->GetExistant(tmp);
    EXPECT_EQ(c.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.DomainePotentiel, Cycles({2, 3}));
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(tmp);
    // Stops the test unless the model's single relation was copied once, since first() on an empty
    // list is not allowed.
    ASSERT_EQ(relations.size(), 1);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(relations.first()).DomaineRelation,
              Cycles({2, 3}));
    // The temporary course is a real record in the table until this call, so whoever creates one
    // has to release it.
    Api->LibererSubstitutTmp(tmp);
    EXPECT_FALSE(Base->XiCours->Existe(tmp));
}

// Off unless the half-board is on; a Tuesday course over the first service counts its class
// once in the second service's Tuesday of each cycle where it is held.
TEST_F(TEssaiAPISubstitut, RemplissageDesServicesDeDemiPension) {
    // The year's dates, the frequency weeks and the half-board grid are set before the first
    // request for the table.
    Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
    Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
    Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
    Base->GrilleDemiPensionEssai();
    TParametresGrille &g = *Base->ParametresGrille;
    const uint32_t classe = Base->CreerClasse(QStringLiteral("3A"));
    const uint32_t parJour = g.GetPlacesParJour();
    // The course place below is worked out from this length, and the expected cell assumes four
    // places a day.
    ASSERT_EQ(parJour, 4u);
    // Place 5 with four places a day: 5 / 4 gives day index 1 and 5 % 4 gives index 1 within the
    // day, so the course is on the second place of the second day.
    const uint32_t cours = Cours(EnseignementNormal, parJour + 1, 1);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = cours;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = classe;
    // The class attends on weeks 4 and 5 while the later request covers 5 and 6, so only week 5
    // can count, even though the course itself is held on all its weeks.
    r.DomaineRelation = Cycles({4, 5});
    Base->XiRelationCoursRessource->Creer(r);
    // Everything needed for a count is already in place, so the empty table here is due to the
    // activation setting alone.
    EXPECT_EQ(Api->GetRemplissageServices(DomainePlein, 0), TypeTableauRemplissage{});
    g.SetActivationRepartitionDemiPension(true);
    const TypeTableauRemplissage t = Api->GetRemplissageServices(Cycles({5, 6}), 0);
    uint32_t total = 0;
    // Sums every cell of the table. In this loop parJour names the counts of one cycle and hides
    // the number of places per day declared above.
    for (const auto &parCycle : t)
        for (const auto &parJour : parCycle)
            for (const uint32_t n : parJour) total += n;
    // The indexes are service, cycle and day: second service, cycle 5, second day. With a total of
    // 1 as well, no other cell can hold anything.
    EXPECT_EQ(t[1][5][1], 1u);
    EXPECT_EQ(total, 1u);
    // The course ignored counts for nothing.
    EXPECT_EQ(Api->GetRemplissageServices(Cycles({5, 6}), cours), TypeTableauRemplissage{});
}

// One failed set of lessons makes the change of durations answer False, whatever the others.
TEST_F(TEssaiAPISubstitut, ModifierDureeSeancesFauxDesQuUnEchoue) {
    // Each entry pairs a course number with weeks. No such courses are created, as the sets are
    // only handed on to the fake.
    const TypeCardinalDomaineDynArray seances{{4, Cycles({1})}, {5, Cycles({2})}};
    // Both out lists start with a stale entry for 9; the equality checks below would fail if the
    // call added to them instead of replacing them.
    TypeCardinalDomaineDynArray resultat{{9, Cycles({9})}}, echecs{{9, Cycles({9})}};
    EXPECT_TRUE(Api->ModifierDureeSeances(seances, 2, resultat, echecs, OOT_ContinuerSiErreur));
    EXPECT_EQ(resultat, seances);
    EXPECT_TRUE(echecs.isEmpty());
    // The fake now reports the set of course 5 as failed: it moves to the failures, the set of
    // course 4 stays in the result, and this one failure turns the answer to False.
    Direct->EchecsSeances = {{5, Cycles({2})}};
    EXPECT_FALSE(Api->ModifierDureeSeances(seances, 2, resultat, echecs, OOT_ContinuerSiErreur));
    EXPECT_EQ(resultat, (TypeCardinalDomaineDynArray{{4, Cycles({1})}}));
    EXPECT_EQ(echecs, Direct->EchecsSeances);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// Forwarded with the API events held, released also when the direct service refuses.
TEST_F(TEssaiAPISubstitut, VerrouSoupleTransmisSousBlocage) {
    // Created on the same list after the fixture's own fake, it becomes the direct service that
    // the API calls in this test.
    const TPtr<TVerrouSoupleEssai> direct = ::Creer<TVerrouSoupleEssai>(&Liste, Base.get());
    Api->SetVerrouSouple(7, DomainePlein, true);
    EXPECT_EQ(direct->Appels, QStringList{QStringLiteral("souple 7 1")});
    EXPECT_TRUE(direct->Bloquee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    direct->Refuser = true;
    // Unlike the permanence changes, this call lets the refusal reach the caller; the events still
    // have to be freed on the way out.
    EXPECT_THROW(Api->SetVerrouSouple(7, DomainePlein, false), EEtapeRefusee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

namespace {

// Who is connected, for the course operations' author.
class TAuteurEssai : public TObjetInterfacable, public IIndividuAuteurConnecte {
    TAV_INTERFACES(TAuteurEssai, TObjetInterfacable, IIndividuAuteurConnecte)
public:
    TAuteurEssai() : TObjetInterfacable(true) {}
    // The same author whatever the base; number 12 is the one expected after "auteur" in the
    // logged operations.
    TypeIndividuAuteur GetIndividuAuteur(TBaseViVur &) override { return {GIA_Professeur, 12}; }
};

// The direct changes record what they receive and the course operation running then.
class TOperationsEssai : public TFauxSubstitutDirect {
    TAV_CLASSE(TOperationsEssai, TFauxSubstitutDirect)
public:
    using TFauxSubstitutDirect::TFauxSubstitutDirect;
    // Not owned: the fixture sets it after construction. It must be set before any call that logs
    // through Operation(), which reads it without a null check.
    TGestionDerniereOperationCours *Suivi = nullptr;
    TypeModeleSubstitutTmp Modele{};
    TypeRecModelesRCRTmp Ressources;
    TypeRecModelePrecisionsDroitsTmp Precisions;

    // Read while the direct call runs, because the operation is back to opcNulle once the API
    // returns and could not be observed afterwards.
    QString Operation() const {
        return QStringLiteral("op %1 auteur %2")
            .arg(int(Suivi->Operation))
            .arg(Suivi->Modifiant.Numero);
    }
    // The answer is the course number plus 100, a value that can only come from here, so a test
    // can tell that the API hands on the direct service's result. The weeks, forcing and options
    // are not logged.
    uint32_t ModifierRessourceSubstitut(uint32_t ACours, TypeGenreRessource AGenre,
                                        uint32_t ARemplacee, uint32_t ARemplacante,
                                        bool ARemplacerSalles, uint32_t, TypeDomaine, TypeDomaine,
                                        uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        Appels.append(QStringLiteral("modifier %1 %2 %3 %4 %5 %6 %7, %8")
                          .arg(ACours)
                          .arg(int(AGenre))
                          .arg(ARemplacee)
                          .arg(ARemplacante)
                          .arg(ARemplacerSalles)
                          .arg(APlace)
                          .arg(ADuree)
                          .arg(Operation()));
        Refus();
        return ACours + 100;
    }
    // The other forwarded changes: their name, a number and whether the events were held.
    void Noter(const QString &AOperation, uint32_t ANumero) {
        Appels.append(QStringLiteral("%1 %2 %3")
                          .arg(AOperation)
                          .arg(ANumero)
                          .arg(BaseViVur()->Publisher().ApiBloquee()));
        Refus();
    }
    void SupprimerRessourcesSubstitut(uint32_t ACours, TypeGenreRessource,
                                      std::span<const uint32_t> ARessources, TypeDomaine,
                                      TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
        // The course number and the count of resources are added into one figure: a course s with
        // two resources is logged as s + 2.
        Noter(QStringLiteral("supprimer ressources"), ACours + uint32_t(ARessources.size()));
    }
    bool PermuterSallesAvecGenantsSimples(uint32_t ACours, uint32_t, uint32_t, TypeDomaine,
                                          TypeOptionsModifRessourceSubstitut,
                                          TCardinalDynArray &AGenants) override {
        Noter(QStringLiteral("permuter salles"), ACours);
        AGenants = {ACours};
        return true;
    }
    // Appends to the out lists, so entries left by the caller would show up in the result. It
    // returns a null result, which leaves the failure list as the only sign of a failure.
    TPtr<IResultat> SupprimerRessourceSubstitutSeances(const TypeCardinalDomaineDynArray &ASeances,
                                                       TypeGenreRessource, uint32_t ARessource,
                                                       TypeForcageSubstitut,
                                                       TypeCardinalDomaineDynArray &AResultat,
                                                       TypeCardinalDomaineDynArray &AEchecs,
                                                       TypeOptionOperationTableau) override {
        Noter(QStringLiteral("supprimer ressource séances"), ARessource);
        AResultat += ASeances;
        AEchecs += EchecsSeances;
        return nullptr;
    }
    // The returned success flag and the failure list are set separately by the test, so each can
    // signal a failure without the other.
    bool SupprimerRessourcesSubstitutSeances(const TypeCardinalDomaineDynArray &ASeances,
                                             TypeGenreRessource, std::span<const uint32_t>,
                                             TypeForcageSubstitut,
                                             TypeCardinalDomaineDynArray &AResultat,
                                             TypeCardinalDomaineDynArray &AEchecs) override {
        Noter(QStringLiteral("supprimer ressources séances"), uint32_t(ASeances.size()));
        AResultat += ASeances;
        AEchecs += EchecsSeances;
        return ReussiteSeances;
    }
    TPtr<IResultat> MettreEnPermanenceSeances(const TypeCardinalDomaineDynArray &ASeances,
                                              TypeCardinalDomaineDynArray &AResultat,
                                              TypeCardinalDomaineDynArray &AEchecs,
                                              TypeOptionOperationTableau) override {
        Noter(QStringLiteral("permanence séances"), uint32_t(ASeances.size()));
        AResultat += ASeances;
        AEchecs += EchecsSeances;
        return nullptr;
    }
    uint32_t TransfererElevesVersCours(uint32_t ASource, uint32_t, TypeDomaine, TypeDomaine,
                                       bool ARemplacerSalles, uint32_t ASalle,
                                       TypeForcageSubstitut) override {
        // The flag for replacing the rooms is put into the label, because Noter takes a single
        // number and that one is the room.
        Noter(QStringLiteral("transférer élèves salles %1").arg(ARemplacerSalles), ASalle);
        return ASource;
    }
    void FairePlaceRessource(TypeStatutCours, TypeGenreRessource, uint32_t ARessource, TypeDomaine,
                             uint32_t, uint32_t, uint32_t, TypeForcageSubstitut) override {
        Noter(QStringLiteral("place ressource"), ARessource);
    }
    TCardinalDynArray DeplacerCoursSolidairement(std::span<const uint32_t> ACours,
                                                 std::span<const uint32_t>, TypeDomaine,
                                                 TypeDomaine, int32_t ADelta, bool,
                                                 TypeForcageSubstitut, bool) override {
        // The shift is signed but logged as unsigned; a shift of 3 reads 3, while a negative one
        // would appear as a very large number.
        Noter(QStringLiteral("déplacer"), uint32_t(ADelta));
        return TCardinalDynArray(ACours.begin(), ACours.end());
    }
    void MaintenirAbsencesDeCoursDeCoEnseignementAVenir(const TypeDateEffet &, uint32_t ACours,
                                                        TypeDomaine) override {
        Noter(QStringLiteral("maintenir"), ACours);
    }
    // What the form taking several resources answers; true unless a test changes it.
    bool ReussiteSeances = true;
    // Adds 200 where the resource change adds 100, so the answers of the two operations cannot be
    // confused.
    uint32_t ScinderSubstitut(uint32_t ACours, TypeDomaine, uint32_t APlace, uint32_t ADuree,
                              TypeForcageSubstitut) override {
        Appels.append(QStringLiteral("scinder %1 %2 %3, %4")
                          .arg(ACours)
                          .arg(APlace)
                          .arg(ADuree)
                          .arg(Operation()));
        Refus();
        return ACours + 200;
    }
    // The reference is logged before it is changed, and the templates are kept before Refus. The
    // reference is set to 0 only when the call is accepted, so a test can follow it in both
    // directions; 77 stands out as the answer handed back.
    uint32_t PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp &AModele,
                                     const TypeRecModelesRCRTmp &ARessources,
                                     const TypeRecModelePrecisionsDroitsTmp &APrecisions,
                                     uint32_t &ACoursRef, uint32_t APlace, TypeDomaine, bool,
                                     TypeForcageSubstitut, TypeDomaine) override {
        Appels.append(QStringLiteral("poser ref %1 place %2 bloquee %3")
                          .arg(ACoursRef)
                          .arg(APlace)
                          .arg(BaseViVur()->Publisher().ApiBloquee()));
        Modele = AModele;
        Ressources = ARessources;
        Precisions = APrecisions;
        Refus();
        ACoursRef = 0;
        return 77;
    }
};

// Adds to the base fixture a tracker of the running course operation and a known connected user.
// Its fake is created after the base fixture's constructor has run, and is the direct service that
// the API then reaches.
struct TEssaiOperationsSubstitut : TEssaiAPISubstitut {
    TPtr<TOperationsEssai> Operations = ::Creer<TOperationsEssai>(&Liste, Base.get());
    TPtr<TGestionDerniereOperationCours> Suivi = ::Creer<TGestionDerniereOperationCours>();

    TEssaiOperationsSubstitut() {
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        // The tracker is registered on the base under its class, and the same object is given to
        // the fake below, so both the API's operation and the log refer to one state.
        Base->EnregistrerObjet(TGestionDerniereOperationCours::ClassType(), Suivi.get(), false);
        // The author object has two bases; the cast selects its connected-author interface, which
        // is then stored under that interface's identifier.
        Base->DictionnaireExtensions().AjouterExtension(
            IIndividuAuteurConnecte::IID,
            TPtr<IInterface>(static_cast<IIndividuAuteurConnecte *>(Creer<TAuteurEssai>().get())));
        Operations->Suivi = Suivi.get();
    }
    // This body runs before the members are destroyed, so the tracker is taken off the base while
    // the fixture still holds it.
    ~TEssaiOperationsSubstitut() override {
        Base->DeEnregistrerObjet(TGestionDerniereOperationCours::ClassType(), false);
    }
    // Links a resource of any kind to a course on its own weeks, which may differ from those of
    // the course.
    void Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  TypeDomaine ADomaine) {
        TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.DomaineRelation = ADomaine;
        Base->XiRelationCoursRessource->Creer(r);
    }
};

} // namespace

// Moving a substitute replaces no resource and keeps the rooms, inside a course operation of
// the connected user named by what changes; splitting it is a change of duration. The
// operation ends also when the direct service refuses.
TEST_F(TEssaiOperationsSubstitut, PlacerEtScinderDansUneOperationDeLUtilisateur) {
    const uint32_t s = Cours(EnseignementRemplacement, 2, 2);
    const uint32_t pere = Cours(EnseignementRemplacement, 2, 2, CoursPere);
    // The three zeros are the replaced resource, the replacing one and the room flag; 5 is the new
    // place. The gaps take the course, the resource kind, the duration and the operation.
    const QString modifier = QStringLiteral("modifier %1 %2 0 0 0 5 %3, op %4 auteur 12");
    // The substitute lasts 2 and the weeks given first are {4}. Same weeks and duration make a
    // manual placing, duration 1 a change of duration, and other weeks, {5}, a change of weeks.
    const struct {
        TypeDomaine Remplacant;
        uint32_t Duree;
        TypeOperationCours Operation;
    } cas[] = {
        {Cycles({4}), 2, opcPlaceManuel}, {Cycles({4}), 1, opcDuree}, {Cycles({5}), 2, opcDomaine}};
    for (const auto &c : cas) {
        Operations->Appels.clear();
        // The fake moves nothing in the base, so each case starts from the same substitute at
        // place 2 with duration 2.
        EXPECT_EQ(Api->PlacerSubstitut(s, Cycles({4}), c.Remplacant, 5, c.Duree, cForcerNon, {}),
                  s + 100);
        EXPECT_EQ(Operations->Appels, QStringList{modifier.arg(s)
                                                      .arg(int(TypeGenreRessource::Groupe))
                                                      .arg(c.Duree)
                                                      .arg(int(c.Operation))});
        // The log shows the operation open during the call; here it must be closed again.
        EXPECT_EQ(Suivi->Operation, opcNulle);
    }
    Operations->Appels.clear();
    EXPECT_EQ(Api->ScinderSubstitut(s, Cycles({4}), 3, 1, cForcerNon), s + 200);
    EXPECT_EQ(
        Operations->Appels,
        QStringList{QStringLiteral("scinder %1 3 1, op %2 auteur 12").arg(s).arg(int(opcDuree))});
    Operations->Refuser = true;
    EXPECT_THROW(Api->PlacerSubstitut(s, Cycles({4}), Cycles({4}), 5, 2, cForcerNon, {}),
                 EEtapeRefusee);
    EXPECT_THROW(Api->ScinderSubstitut(s, Cycles({4}), 3, 1, cForcerNon), EEtapeRefusee);
    EXPECT_EQ(Suivi->Operation, opcNulle);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    // A father is no substitute to move.
    Operations->Appels.clear();
    // The fake is still set to refuse, so an EArgumentInvalide instead of EEtapeRefusee shows that
    // the father is rejected before the direct service is called.
    EXPECT_THROW(Api->PlacerSubstitut(pere, Cycles({4}), Cycles({4}), 5, 2, cForcerNon, {}),
                 EArgumentInvalide);
    EXPECT_THROW(Api->ScinderSubstitut(pere, Cycles({4}), 3, 1, cForcerNon), EArgumentInvalide);
    EXPECT_TRUE(Operations->Appels.isEmpty());
}

// The temporary substitute goes to the direct service as templates: its record with the
// potential weeks, each resource once, ascending, beside the weeks of its own relations (read
// in another order), its rights precisions by holder in the table's order; the API events held
// meanwhile, the reference course passed back, the temporary course kept.
TEST_F(TEssaiOperationsSubstitut, PoserSubstitutTmpParSesModeles) {
    // Still to place, so its held weeks are empty; the template's weeks can only come from the
    // potential ones set just below.
    const uint32_t tmp = Cours(EnseignementRemplacement, 60, 2, CoursSimple, APoser);
    TypeCours c = Base->XiCours->GetExistant(tmp);
    c.DomainePotentiel = Cycles({1, 2, 3});
    c.EstPermanence = true;
    Base->XiCours->Modifier(tmp, c);
    const auto prof = [&](const char *ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(QString::fromLatin1(ANom), {}));
    };
    const uint32_t p1 = prof("P1"), p2 = prof("P2");
    const uint32_t salle =
        Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S1"), 1, 30, 0, false, {}, 0});
    // The second teacher is linked before the first, with the room in between, so keeping the
    // order of creation would not give the ascending lists expected below.
    Relation(tmp, TypeGenreRessource::Professeur, p2, Cycles({3}));
    Relation(tmp, TypeGenreRessource::Salle, salle, Cycles({1, 2, 3}));
    Relation(tmp, TypeGenreRessource::Professeur, p1, Cycles({1, 2}));
    // The precisions are also created with the second teacher first, so the expected order by
    // holder differs from the order of creation.
    for (const TypePrecisionDroitPour pour :
         {TypePrecisionDroitPour{GPDP_Professeur, p2}, TypePrecisionDroitPour{GPDP_Professeur, p1}})
        Base->XiPrecisionDroit->Creer(
            TypePrecisionDroit{0, GPD_SuppressionCours, pour, {GPDS_Cours, tmp}});
    // Passed by reference: the log must show 9 going in, and 0 must come back from the direct
    // service.
    uint32_t reference = 9;
    EXPECT_EQ(Api->PoserSubstitutTmp(tmp, reference, Cycles({2}), 6, false, cForcerNon, {}), 77u);
    EXPECT_EQ(Operations->Appels, QStringList{QStringLiteral("poser ref 9 place 6 bloquee 1")});
    EXPECT_EQ(reference, 0u);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    // Posing does not release the temporary course; that remains a separate step for the caller.
    EXPECT_TRUE(Base->XiCours->Existe(tmp));
    const TypeModeleSubstitutTmp &m = Operations->Modele;
    EXPECT_EQ(m.StatutCours, EnseignementRemplacement);
    EXPECT_EQ(m.Duree, 2u);
    EXPECT_EQ(m.Domaine, Cycles({1, 2, 3}));
    EXPECT_TRUE(m.EstPermanence);
    const TypeRecModelesRCRTmp &r = Operations->Ressources;
    EXPECT_EQ(r.ModelesProfesseur, (TCardinalDynArray{std::min(p1, p2), std::max(p1, p2)}));
    // This list runs parallel to the teachers' one: the weeks at an index belong to the teacher at
    // the same index. P1 has weeks 1 and 2 and P2 week 3, so the expected order follows whichever
    // number is smaller.
    EXPECT_EQ(r.DomainesRelationProf, p1 < p2 ? (QList<TypeDomaine>{Cycles({1, 2}), Cycles({3})})
                                              : (QList<TypeDomaine>{Cycles({3}), Cycles({1, 2})}));
    EXPECT_EQ(r.ModelesSalle, TCardinalDynArray{salle});
    EXPECT_EQ(r.DomainesRelationSalle, QList<TypeDomaine>{Cycles({1, 2, 3})});
    EXPECT_TRUE(r.ModelesClasse.isEmpty());
    const TypeRecModelePrecisionsDroitsTmp &d = Operations->Precisions;
    EXPECT_EQ(d.ModelesProfesseur, (TypeModelePrecisionsDroitsTmp{
                                       {GPD_SuppressionCours, GPDP_Professeur, std::min(p1, p2)},
                                       {GPD_SuppressionCours, GPDP_Professeur, std::max(p1, p2)}}));
    EXPECT_TRUE(d.ModelesUtilisateur.isEmpty());
    // A refusal passes through and leaves the events free.
    Operations->Refuser = true;
    EXPECT_THROW(Api->PoserSubstitutTmp(tmp, reference, Cycles({2}), 6, false, cForcerNon, {}),
                 EEtapeRefusee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    // The refusal is still on, so this other exception shows that a missing temporary course is
    // detected before the direct service is reached.
    EXPECT_THROW(Api->PoserSubstitutTmp(4242, reference, Cycles({2}), 6, false, cForcerNon, {}),
                 EExceptionArticleInexistant);
}

namespace {

// Tells the temporary substitutes it makes and releases.
class TAPIEvaluationEssai : public TAPISubstitut {
    TAV_CLASSE(TAPIEvaluationEssai, TAPISubstitut)
public:
    using TAPISubstitut::TAPISubstitut;
    QStringList Temporaires;
    uint32_t CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele,
                               TypeDomaine ADomainePotentiel, uint32_t ADuree) override {
        Temporaires.append(QStringLiteral("creer %1 durée %2").arg(ACoursModele).arg(ADuree));
        return TAPISubstitut::CreerSubstitutTmp(ACoursModele, ADomaineModele, ADomainePotentiel,
                                                ADuree);
    }
    void LibererSubstitutTmp(uint32_t ASubstitut) override {
        Temporaires.append(QStringLiteral("libérer"));
        TAPISubstitut::LibererSubstitutTmp(ASubstitut);
    }
};

// A normal course of the teacher at place 0 and another of theirs at place 3.
struct EvaluationSubstitut : TEssaiCreationSubstitut {
    TPtr<TAPIEvaluationEssai> Evaluation;
    uint32_t Cours = 0;

    void SetUp() override {
        // The inherited setup must run first, as the API and the courses below are created on the
        // base and list it prepares.
        TEssaiCreationSubstitut::SetUp();
        Evaluation = ::Creer<TAPIEvaluationEssai>(&Liste, Base.get());
        Cours = Placer(EnseignementNormal, 0, Toutes);
        Placer(EnseignementNormal, 3, Toutes);
        OuvrirCalcul();
    }
    void TearDown() override {
        // The API is let go before the inherited teardown runs.
        Evaluation.reset();
        TEssaiCreationSubstitut::TearDown();
    }
    // The places refused on week 4.
    std::set<int32_t> Evaluer(uint32_t ADuree, TypeDomaine ADomaine = Cycles({4})) {
        TValeursPlacesAssouplies v(*Base);
        TypeDiagnostics inactifs;
        Evaluation->EvaluerSubstitut(Cours, meEvaluerSubstitutPlacesPossibles, v, nullptr, nullptr,
                                     inactifs, ADuree, ADomaine, ADomaine);
        std::set<int32_t> r;
        for (int32_t p = 0; p < v.NombrePlaces(); ++p)
            if (!v.Possible(4u, p)) r.insert(p);
        return r;
    }
};

} // namespace

// With no duration the course itself is evaluated, its own place free and no temporary
// course made; with one, a copy of that duration, released after, also when the evaluation
// fails; with no weeks, nothing at all.
TEST_F(EvaluationSubstitut, LeCoursLuiMemeOuUneCopie) {
    // The number of courses is the measure of leftovers: every temporary copy must be gone when it
    // is compared again.
    const int32_t cours = Base->XiCours->NombreArticles();
    // The evaluation fails after the copy is made, so the log must still show the release, and the
    // count must be back to its start.
    EXPECT_THROW(Evaluer(1), Exception); // no constraint set open yet
    EXPECT_EQ(Evaluation->Temporaires, (QStringList{QStringLiteral("creer %1 durée 1").arg(Cours),
                                                    QStringLiteral("libérer")}));
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    Evaluation->Temporaires.clear();
    // No constraint set is open here either, yet nothing is thrown: with no weeks the call ends
    // before it evaluates or creates anything.
    EXPECT_TRUE(Evaluer(1, TypeDomaine()).empty());
    EXPECT_TRUE(Evaluation->Temporaires.isEmpty());

    OuvrirContraintesCoursDeBase(*Base, nullptr);
    // Place 3 is refused because the teacher's other course is there, while place 0 is the
    // evaluated course's own and does not hinder it.
    const std::set<int32_t> soiMeme = Evaluer(0);
    EXPECT_TRUE(Evaluation->Temporaires.isEmpty());
    EXPECT_TRUE(soiMeme.contains(3));
    EXPECT_FALSE(soiMeme.contains(0));
    // The copy has another number than the course at place 0, yet that place must still be free
    // for it: the model does not stand in the way of its own copy.
    const std::set<int32_t> copie = Evaluer(1);
    EXPECT_EQ(Evaluation->Temporaires, (QStringList{QStringLiteral("creer %1 durée 1").arg(Cours),
                                                    QStringLiteral("libérer")}));
    EXPECT_TRUE(copie.contains(3));
    EXPECT_FALSE(copie.contains(0));
    EXPECT_EQ(Base->XiCours->NombreArticles(), cours);
    // Closes what this test opened itself, before the fixture's teardown.
    FermerContraintesCoursDeBase(*Base);
}

// The other changes reach the direct service with the API events held: the courses of the
// resource changes checked first, the room argument encoded, nothing at all for a resource
// over no weeks; the lesson-set forms answer True only when nothing failed, their out lists
// emptied first.
TEST_F(TEssaiOperationsSubstitut, LesAutresChangementsTransmis) {
    const uint32_t s = Cours(EnseignementRemplacement, 2, 1);
    const uint32_t pere = Cours(EnseignementRemplacement, 2, 1, CoursPere);
    const uint32_t ressources[] = {4, 5};
    TCardinalDynArray genants;
    // A father is rejected by both calls, and the empty log checked after them shows that neither
    // reached the direct service.
    EXPECT_THROW(Api->SupprimerRessourcesSubstitut(pere, TypeGenreRessource::Professeur, ressources,
                                                   Cycles({4}), cForcerNon, {}),
                 EArgumentInvalide);
    EXPECT_THROW(Api->PermuterSallesAvecGenantsSimples(pere, 1, 2, Cycles({4}), {}, genants),
                 EArgumentInvalide);
    EXPECT_TRUE(Operations->Appels.isEmpty());
    // An empty set of weeks is no error: the call returns quietly and logs nothing.
    Api->FairePlaceRessource(EnseignementNormal, TypeGenreRessource::Salle, 8, TypeDomaine(), 0, 1,
                             0, cForcerNon);
    EXPECT_TRUE(Operations->Appels.isEmpty());

    Api->SupprimerRessourcesSubstitut(s, TypeGenreRessource::Professeur, ressources, Cycles({4}),
                                      cForcerNon, {});
    EXPECT_TRUE(Api->PermuterSallesAvecGenantsSimples(s, 1, 2, Cycles({4}), {}, genants));
    EXPECT_EQ(genants, TCardinalDynArray{s});
    // The room is encoded as for the resource change: 0 gives flag 0, the largest value gives flag
    // 1 with room 0, and 7 gives flag 1 with room 7.
    for (const uint32_t salle : {0u, 4294967295u, 7u})
        EXPECT_EQ(Api->TransfererElevesVersCours(s, s, Cycles({4}), Cycles({4}), salle, cForcerNon),
                  s);
    Api->FairePlaceRessource(EnseignementNormal, TypeGenreRessource::Salle, 8, Cycles({4}), 0, 1, 0,
                             cForcerNon);
    const uint32_t liste[] = {s};
    EXPECT_EQ(Api->DeplacerCoursSolidairement(liste, {}, Cycles({4}), Cycles({4}), 3, false,
                                              cForcerNon, false),
              TCardinalDynArray{s});
    Api->MaintenirAbsencesDeCoursDeCoEnseignementAVenir(TypeDateEffet::MakeAnnuelAction, s,
                                                        Cycles({4}));
    // Compared as a whole, so the order of the calls and the absence of extra ones count too. The
    // closing 1 of each entry says the events were held.
    EXPECT_EQ(Operations->Appels,
              (QStringList{QStringLiteral("supprimer ressources %1 1").arg(s + 2),
                           QStringLiteral("permuter salles %1 1").arg(s),
                           QStringLiteral("transférer élèves salles 0 0 1"),
                           QStringLiteral("transférer élèves salles 1 0 1"),
                           QStringLiteral("transférer élèves salles 1 7 1"),
                           QStringLiteral("place ressource 8 1"), QStringLiteral("déplacer 3 1"),
                           QStringLiteral("maintenir %1 1").arg(s)}));

    const TypeCardinalDomaineDynArray seances{{s, Cycles({4})}, {pere, Cycles({5})}};
    // Stale entries again: the fake only appends, so the lists can match below only if the API
    // empties them before each call.
    TypeCardinalDomaineDynArray resultat{{9, Cycles({9})}}, echecs{{9, Cycles({9})}};
    struct TCas {
        TypeCardinalDomaineDynArray Echecs;
        bool Reussite;
    };
    // The cases are full success, a reported failure with a flag of true, and a flag of false with
    // no failure listed. The form taking several resources needs both signals to be good; the
    // other two depend on the failure list alone.
    for (const TCas &c : {TCas{{}, true}, TCas{{{pere, Cycles({5})}}, true}, TCas{{}, false}}) {
        Operations->EchecsSeances = c.Echecs;
        Operations->ReussiteSeances = c.Reussite;
        const bool attendu = c.Reussite && c.Echecs.isEmpty();
        EXPECT_EQ(Api->SupprimerRessourcesSubstitutSeances(
                      seances, TypeGenreRessource::Salle, ressources, cForcerNon, resultat, echecs),
                  attendu);
        // The fake puts every set in the result, including the failed one, and the API hands that
        // list on without taking the failures out.
        EXPECT_EQ(resultat, seances);
        EXPECT_EQ(echecs, c.Echecs);
        EXPECT_EQ(Api->SupprimerRessourceSubstitutSeances(seances, TypeGenreRessource::Salle, 4,
                                                          cForcerNon, resultat, echecs,
                                                          OOT_ContinuerSiErreur),
                  c.Echecs.isEmpty());
        EXPECT_EQ(Api->MettreEnPermanenceSeances(seances, resultat, echecs, OOT_ContinuerSiErreur),
                  c.Echecs.isEmpty());
        EXPECT_EQ(resultat, seances);
        EXPECT_EQ(echecs, c.Echecs);
    }
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}
