#include "services/cours/APICoursHistorique.h"
#include "services/cours/APICoursNormal.h"
#include "services/cours/ApplicateurSubstitutionRessource.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/substituts/APISubstitut.h"
#include "services/support/AllerRetourService.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "data/publication/EcouteursEssai.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Modalite.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAlternance.h"

#include "data/transactions/CompteurVerrouillage.h"

#include "core/dates/Calendrier.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <utility>

// A peer's way to a child placement: the facade is in process only, so a peer reaches it
// through a service of its own, whose refusals cross in their binary form.
#define TAV_METHODES_IPoseFilsEssai(METHODE)                                                       \
    METHODE(void, PoserFils, (ENTREE, uint32_t, AFils), (ENTREE, uint32_t, APlace))
TAV_INTERFACE_DECRITE(IPoseFilsEssai, IInterface, "{5C0E7A93-18D4-4B62-9F3E-27A1D04B8C61}",
                      TAV_METHODES_IPoseFilsEssai)

namespace {

// Serves the test of refusals crossing to a peer: it forwards to the facade with fixed arguments,
// leaving only the child and the place to the caller. It catches nothing, so what the facade
// raises goes on to the proxy.
class TPoseFilsEssai : public TServiceDizudo, public IPoseFilsEssai {
    TAV_INTERFACES(TPoseFilsEssai, TServiceDizudo, IPoseFilsEssai)
    TAV_CLASSE(TPoseFilsEssai, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    void PoserFils(uint32_t AFils, uint32_t APlace) override {
        DonnerService<IServiceCours>(*BaseViVur())
            ->PoserFils(TypeDateEffet(), AFils, APlace, TypeGenrePeriode::SemaineAB, 0,
                        DomainePlein, {});
    }

protected:
    // Offers the interface through the generic proxy, the way by which the round trip of the test
    // reaches this service.
    void DefinirProxies() override {
        AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(
            InfoServiceInvocableAuto<IPoseFilsEssai>(), TypesClientsServicesMetier, false));
    }
};

// A direct service whose duplication makes two copies of each model.
class TCoursDirectDoublant : public TServiceCoursDirect {
    TAV_CLASSE(TCoursDirectDoublant, TServiceCoursDirect)
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    // Adds the numbers of both calls, so one model gives a list of two and a caller that counts on
    // a single copy has to notice.
    TCardinalDynArray Dupliquer(std::span<const uint32_t> AModeles, uint32_t APere,
                                const TypeDomaine &ADomaine, uint32_t ADuree,
                                TypeModeDuplicationCours AMode) override {
        return TServiceCoursDirect::Dupliquer(AModeles, APere, ADomaine, ADuree, AMode) +
               TServiceCoursDirect::Dupliquer(AModeles, APere, ADomaine, ADuree, AMode);
    }
};

struct TEssaiAPICoursNormal : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCours> Api;
    TPtr<TFauxPlacementCoursDirect> Placement;
    TPtr<TFauxSubstitutDirect> SubstitutsDirects;
    QStringList Journal;
    TEcouteurChemin Cours{QStringLiteral("cours"), &Journal};
    TEcouteurChemin Ressources{QStringLiteral("ressources"), &Journal};
    TypeDomaine SemainesA, SemainesB;

    // The year and the week domains come first, then the list is attached and filled, and the
    // listeners subscribe at the end.
    TEssaiAPICoursNormal() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        // Odd cycles go to the weeks A and even ones to the weeks B: 1, 3, 5 on one side and 2, 4,
        // 6 on the other, up to 62. The tests on substitution rely on this split.
        for (uint32_t c = 1; c <= 62; ++c) (c % 2 ? SemainesA : SemainesB).AjouterCycle(c);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesA);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesB);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        ::Creer<TFauxCahierDeTexte>(&Liste, Base.get());
        SubstitutsDirects = ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TAPISubstitut>(&Liste, Base.get());
        Placement = ::Creer<TFauxPlacementCoursDirect>(&Liste, Base.get());
        ::Creer<TAPICoursNormal>(&Liste, Base.get());
        Api = Liste.GetService<IServiceCours>();
        // The solver's accessors look in the extension dictionary.
        Base->DictionnaireExtensions().AjouterExtension(IServiceSubstitut::IID,
                                                        Liste.GetService<IServiceSubstitut>());
        Base->Publisher().Abonner(TPublisherStd::CheminApi(TAPICoursNormal::CanalCours()),
                                  Cours.Callback());
        Base->Publisher().Abonner(TPublisherStd::CheminApi(TAPICoursNormal::CanalRessources()),
                                  Ressources.Callback());
    }
    // Undoes the constructor before the members die: the publisher lets go of callbacks that
    // belong to the listeners, the dictionary gives up its service, and the pointers are released
    // before the list is emptied. The base is detached last, since it outlives the list.
    ~TEssaiAPICoursNormal() override {
        Base->Publisher().Desabonner(TPublisherStd::CheminApi(TAPICoursNormal::CanalCours()),
                                     Cours.Callback());
        Base->Publisher().Desabonner(TPublisherStd::CheminApi(TAPICoursNormal::CanalRessources()),
                                     Ressources.Callback());
        Base->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
        Api.reset();
        Placement.reset();
        SubstitutsDirects.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Salle(const char *ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, QString::fromUtf8(ANom), 1, 30, 0, false, {}, 0});
    }
    // A simple normal course on every week, with the rooms given.
    uint32_t UnCours(std::span<const uint32_t> ASalles = {}) {
        // Asks the direct service, not the facade, for the course, so that preparing a test does
        // not go through the code it checks. One course is requested, and its number is the first
        // of the list returned.
        return Liste.GetService<IServiceCoursDirect>()
            ->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, DomainePlein, 2,
                                Base->XiCours->Defaut().NumeroMatiere, ASalles,
                                TypeGenreRessource::Salle, 0, ASalles.empty(), 0, {})
            .first();
    }
    void Poser(uint32_t ACours, uint32_t APlace) {
        TypeCours c = Base->XiCours->GetExistant(ACours);
        c.Etat = Pose;
        c.Place = APlace;
        c.DomaineCours = c.DomainePotentiel;
        Base->XiCours->Modifier(ACours, c);
    }
    // Builds the line the journal holds for a course event: code 5 on course 12 reads
    // "cours:API/APICoursNormal/5/12".
    QString Evenement(uint8_t ACode, uint32_t ACours) const {
        return QStringLiteral("cours:API/APICoursNormal/%1/%2").arg(ACode).arg(ACours);
    }
    // This counter and the one below are at 0 when nobody holds the lock; a value left above 0
    // after a call means a lock was not given back.
    int32_t Compactage() const {
        return Base->CompteursVerrouillages->FPourCompactageCours.Compteur();
    }
    int32_t MajAnnulations() const {
        return Base->CompteursVerrouillages->FPourMajAnnulations.Compteur();
    }
};

} // namespace

// Code 5 for each course before, code 6 after; meanwhile the after-paths are switched off.
TEST_F(TEssaiAPICoursNormal, SupprimerPublieCinqPuisSixPourChaqueCours) {
    const uint32_t a = UnCours();
    const uint32_t b = UnCours();
    QList<bool> actifsPendant;
    // These are the paths of code 6, the event told after a deletion. Their state is read twice:
    // by the hook during the call, and once it has ended.
    const TCheminEvenement apresA = TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 6, a);
    const TCheminEvenement apresB = TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 6, b);
    const TCardinalDynArray liste{a, b};
    // The substitutes' lock is taken inside the bracket: the moment to look.
    SubstitutsDirects->AuVerrouillage = [&] {
        actifsPendant = {Base->Publisher().EvenementActif(apresA),
                         Base->Publisher().EvenementActif(apresB)};
    };
    Journal.clear();
    // An empty list of refusals means that both courses could be deleted.
    EXPECT_TRUE(Api->Supprimer({}, liste, {}).isEmpty());
    EXPECT_FALSE(Base->XiCours->Existe(a));
    EXPECT_FALSE(Base->XiCours->Existe(b));
    EXPECT_EQ(actifsPendant, (QList<bool>{false, false}));
    // The paths have to be switched on again even though their courses are gone.
    EXPECT_TRUE(Base->Publisher().EvenementActif(apresA));
    EXPECT_TRUE(Base->Publisher().EvenementActif(apresB));
    const QStringList cours = Journal.filter(QStringLiteral("cours:"));
    // The order matters: both courses are announced before the first is told as deleted, and each
    // group follows the order of the list.
    EXPECT_EQ(cours,
              (QStringList{Evenement(5, a), Evenement(5, b), Evenement(6, a), Evenement(6, b)}));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    EXPECT_EQ(Compactage(), 0);
    EXPECT_EQ(MajAnnulations(), 0);
}

// A change whose direct service raises still tells each course and gives every lock back.
TEST_F(TEssaiAPICoursNormal, UnAppelQuiLeveLibereToutEtPublieQuandMeme) {
    const uint32_t a = UnCours();
    const uint32_t b = UnCours();
    Poser(a, 3);
    Poser(b, 5);
    // Raises from inside the direct service, when the facade has already published the first
    // events and taken its locks.
    Placement->LeverAuDepot = [] { throw EEtapeRefusee(QStringLiteral("dépose refusée")); };
    Journal.clear();
    const TCardinalDynArray liste{a, b};
    EXPECT_THROW(Api->Deposer({}, liste, DomainePlein, {}), EEtapeRefusee);
    // The same events as for a success: the code 4 that closes a change is published although the
    // exception reaches the caller.
    EXPECT_EQ(Journal.filter(QStringLiteral("cours:")),
              (QStringList{Evenement(3, a), Evenement(3, b), Evenement(4, a), Evenement(4, b)}));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    EXPECT_EQ(Compactage(), 0);
    EXPECT_EQ(MajAnnulations(), 0);
    // An empty list does nothing at all.
    Journal.clear();
    // No event at all, not even a first one, so an empty list must be recognised before anything
    // is published.
    EXPECT_TRUE(Api->Deposer({}, {}, DomainePlein, {}).isEmpty());
    EXPECT_TRUE(Journal.isEmpty());
}

// A course gone by the end of a change is told as gone, never as changed.
TEST_F(TEssaiAPICoursNormal, UnCoursSupprimePendantUneModificationEstDitSupprime) {
    const uint32_t a = UnCours();
    const uint32_t b = UnCours();
    Poser(a, 3);
    Poser(b, 5);
    // Deletes b in the middle of the change, after its code 3 was published and before the closing
    // events are chosen.
    Placement->LeverAuDepot = [&] {
        Placement->LeverAuDepot = nullptr;
        Base->XiCours->SupprimerNumeros({b});
    };
    Journal.clear();
    const TCardinalDynArray liste{a, b};
    Api->Deposer({}, liste, DomainePlein, {});
    // Course a ends with code 4 as a changed course, b with code 6 as a deleted one; the choice is
    // made at the end, by looking at what still exists.
    EXPECT_EQ(Journal.filter(QStringLiteral("cours:")),
              (QStringList{Evenement(3, a), Evenement(3, b), Evenement(4, a), Evenement(6, b)}));
}

// A nested operation gives back only the switch-offs it made: one on a course already gone
// leaves the enclosing operation's after-path switched off.
TEST_F(TEssaiAPICoursNormal, UneOperationImbriqueeNeRallumePasLeCheminDeLaPrecedente) {
    const uint32_t a = UnCours();
    const uint32_t b = UnCours();
    Poser(a, 3);
    Poser(b, 5);
    // The path the outer call switches off for b; the inner call concerns the same course, and so
    // the same path.
    const TCheminEvenement apresB = TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 4, b);
    QList<bool> actifs;
    bool fait = false;
    Placement->LeverAuDepot = [&] {
        // Once: the nested unplacing comes back here.
        if (std::exchange(fait, true)) return;
        Base->XiCours->SupprimerNumeros({b});
        try {
            Api->DeposerCours({}, b, DomainePlein, {});
        } catch (...) {
            // Whether it refuses a missing course does not matter here.
        }
        // Read once the inner call is over but while the outer one is still running: false shows
        // that the inner call did not switch the path on for the outer one.
        actifs = {Base->Publisher().EvenementActif(apresB)};
    };
    const TCardinalDynArray liste{a, b};
    Api->Deposer({}, liste, DomainePlein, {});
    EXPECT_EQ(actifs, QList<bool>{false});
    // The outer call, which made the switch-off, is the one that undoes it, even for a course that
    // no longer exists.
    EXPECT_TRUE(Base->Publisher().EvenementActif(apresB));
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// Courses whose paths the facade keeps in the same slot (their numbers 16 apart) each get
// their own events, and each call switches off its own course's after-path.
TEST_F(TEssaiAPICoursNormal, LesCheminsGardesRestentCeuxDeLeurCours) {
    QList<uint32_t> crees;
    // Twenty courses are enough to hold a pair 16 apart when their numbers follow each other, such
    // as 1 and 17.
    for (int i = 0; i < 20; ++i) crees << UnCours();
    uint32_t a = 0, b = 0;
    // Keeps the first pair found: once a is set, the test on !a stops any later pair from
    // replacing it.
    for (const uint32_t x : crees)
        for (const uint32_t y : crees)
            if (!a && x < y && (y - x) % 16 == 0) {
                a = x;
                b = y;
            }
    // Without such a pair the test would not exercise a shared slot, so it fails here instead of
    // passing for nothing.
    ASSERT_NE(a, 0u);
    uint32_t enCours = 0;
    QStringList coupes;
    // Runs during each placement and notes which of the two after-paths is switched off, followed
    // by the course being placed. Placing a must give a, then "pour" a; the number of b there
    // would mean that the wrong path was cut.
    Placement->LeverAuPlacement = [&] {
        for (const uint32_t c : {a, b})
            if (!Base->Publisher().EvenementActif(
                    TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 4, c)))
                coupes << QString::number(c);
        coupes << QStringLiteral("pour %1").arg(enCours);
    };
    Journal.clear();
    QStringList attendu, coupesAttendues;
    // The sequence alternates the two courses, then repeats b, so that a slot is both taken over
    // by the other course and used twice running by the same one.
    for (const uint32_t c : {a, b, a, b, b, a}) {
        enCours = c;
        Api->Placer({}, c, 4, TypeGenrePeriode::SemaineAB, 0, DomainePlein, {});
        attendu << Evenement(3, c) << Evenement(4, c);
        coupesAttendues << QString::number(c) << QStringLiteral("pour %1").arg(c);
    }
    EXPECT_EQ(Journal.filter(QStringLiteral("cours:")), attendu);
    EXPECT_EQ(coupes, coupesAttendues);
}

// A placement that does not apply is a partial refusal; a child's raises to the caller, and
// a peer receives it with its class and message.
TEST_F(TEssaiAPICoursNormal, PlacerNonApplicableDevientUnRefusPartiel) {
    const uint32_t a = UnCours();
    Placement->LeverAuPlacement = [] {
        throw EOperationNonApplicable(QStringLiteral("placement non applicable"));
    };
    Journal.clear();
    const TypeResultatPlacement r =
        Api->Placer({}, a, 4, TypeGenrePeriode::SemaineAB, 0, DomainePlein, {});
    // The exception of the placement does not leave Placer: it is turned into a refusal in the
    // result.
    EXPECT_EQ(r.Refus, TypeRefus{CODE_REFUS_PARTIEL});
    EXPECT_EQ(Journal.filter(QStringLiteral("cours:")),
              (QStringList{Evenement(3, a), Evenement(4, a)}));
    EXPECT_TRUE(Placement->BloqueePendantAppel);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());

    // The same hook still raises, but this call lets the exception through instead of turning it
    // into a refusal.
    EXPECT_THROW(Api->PoserFils({}, a, 0, TypeGenrePeriode::SemaineAB, 0, DomainePlein, {}),
                 EOperationNonApplicable);
    ::Creer<TPoseFilsEssai>(&Liste, Base.get());
    // Built after the service has been added to the list, since it is asked for that interface.
    TAllerRetourService route{Liste, *Base, IPoseFilsEssai::IID};
    try {
        route.Client<IPoseFilsEssai>()->PoserFils(a, 0);
        ADD_FAILURE() << "aucun refus";
    } catch (const EExceptionSerialisable &e) {
        // The class is compared by its name because the exception arrives here as a serialisable
        // one rebuilt from its binary form.
        EXPECT_EQ(e.ClassName(), QStringLiteral("EOperationNonApplicable"));
        EXPECT_EQ(e.Message(), QStringLiteral("placement non applicable"));
    }
}

// The simulation leaves the base and the three counters as they were, whether the course
// fits, does not fit, or the placement raises.
TEST_F(TEssaiAPICoursNormal, DomaineAnnulationSurPlaceNeLaisseRien) {
    const uint32_t a = UnCours();
    // This leaves the violations counter at 1. Finding 1 again after each round shows a restored
    // value, where a reset to 0 would be an error.
    Placement->ActiverViolations(cActiverViolations);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const TypePlaceEtDuree place =
        TypePlaceEtDuree::Create(6, 2, TypeGenrePeriode::SemaineAB, DomainePlein);
    struct TCas {
        bool Refuser;
        bool Lever;
    };
    for (const TCas c : {TCas{false, false}, TCas{true, false}, TCas{false, true}}) {
        Placement->Refuses = c.Refuser ? TCardinalDynArray{a} : TCardinalDynArray{};
        Placement->LeverAuPlacement = nullptr;
        if (c.Lever)
            Placement->LeverAuPlacement = [] { throw EErreurAnormale(QStringLiteral("levée")); };
        TypeCausesAnnulationCours causes{cacManuelle};
        if (c.Lever)
            EXPECT_THROW(Api->DomaineAnnulationSurPlace(a, place, causes), EErreurAnormale);
        else
            EXPECT_TRUE(Api->DomaineAnnulationSurPlace(a, place, causes).EstVide());
        // Compared in every round with the one snapshot taken before the loop, so a trace left by
        // any round would show.
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
        EXPECT_EQ(Compactage(), 0) << c.Refuser << c.Lever;
        EXPECT_EQ(MajAnnulations(), 0) << c.Refuser << c.Lever;
        EXPECT_EQ(Placement->Violations(), 1) << c.Refuser << c.Lever;
    }
    // This cause is refused as an argument, whereas cacManuelle is accepted in the rounds above.
    EXPECT_THROW(
        Api->DomaineAnnulationSurPlace(a, place, TypeCausesAnnulationCours{cacPourFairePlace}),
        EArgumentInvalide);
}

// The guards that make nothing and tell nothing.
TEST_F(TEssaiAPICoursNormal, CeQuiNeFaitRienNePublieRien) {
    const uint32_t a = UnCours();
    Journal.clear();
    // Starts at 99 so that the 0 read below proves the call wrote its output, even though nothing
    // was created.
    uint32_t cree = 99;
    // The course already lies on the full domain and the split asks for that same domain, so there
    // is no separate part to make into a new course.
    EXPECT_TRUE(Api->Fractionner(a, DomainePlein, cModeManuel, cree).EstVide());
    EXPECT_EQ(cree, 0u);
    // Filled beforehand with 7 and 8: the lists must come back empty, and not merely without
    // additions.
    TCardinalDynArray creees{7}, supprimees{8};
    const uint32_t salle = Salle("S1");
    // The room exists, but the domain is empty, so there is no week on which to add it.
    EXPECT_TRUE(Api->ModifierRessources({}, {&a, 1}, TypeGenreRessource::Salle, {}, {&salle, 1},
                                        TypeDomaine(), {}, creees, supprimees)
                    .isEmpty());
    EXPECT_TRUE(creees.isEmpty());
    EXPECT_TRUE(supprimees.isEmpty());
    EXPECT_TRUE(Base->XiRelationCoursRessource->RelationsDuCours(a).isEmpty());
    // A council course keeps its week choice.
    TypeCours c = Base->XiCours->GetExistant(a);
    c.StatutCours = ConseilDeClasse;
    Base->XiCours->Modifier(a, c);
    const TypeResultatPlacement r = Api->ModifierChoixSemaineEtReplacer(
        {}, a, TypeGenrePeriode::SemaineA, TypeChoixSemaine{S1}, DomainePlein);
    EXPECT_TRUE(r.Refus.EstVide());
    // Together with the empty journal, this shows that the council course was left alone before
    // any placement was tried and before any event was sent.
    EXPECT_TRUE(Placement->Appels.isEmpty());
    EXPECT_TRUE(Journal.isEmpty());
}

// A resource of 0 replaced is a pure addition: the relation made is handed back.
TEST_F(TEssaiAPICoursNormal, ModifierRessourceUniqueSansRemplaceeAjoute) {
    const uint32_t a = UnCours();
    const uint32_t salle = Salle("S1");
    uint32_t creee = 0, supprimee = 0;
    Journal.clear();
    EXPECT_TRUE(Api->ModifierRessourceUnique(TypeDateEffet::MakeAnnuelAction, a,
                                             TypeGenreRessource::Salle, 0, salle, DomainePlein, {},
                                             creee, supprimee)
                    .EstVide());
    // Fatal when 0, because the next line reads the relation by this number.
    ASSERT_NE(creee, 0u);
    EXPECT_EQ(Base->XiRelationCoursRessource->GetExistant(creee).NumeroRessource, salle);
    EXPECT_EQ(supprimee, 0u);
    // The event on resources is addressed by the kind of resource, here rooms, and not by the
    // course or the room.
    EXPECT_TRUE(Journal.contains(
        QStringLiteral("ressources:API/RESSOURCE/%1").arg(int(TypeGenreRessource::Salle))));
}

// A copy that makes nothing answers 0 and tells no creation.
TEST_F(TEssaiAPICoursNormal, DupliquerUniqueSansCreationRendZero) {
    Journal.clear();
    EXPECT_EQ(Api->DupliquerUnique(4242, DomainePlein, 0, false), 0u);
    // The code is a segment of the event's path, so "/2/" picks out creations whatever the course.
    EXPECT_TRUE(Journal.filter(QStringLiteral("/2/")).isEmpty());
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    const uint32_t a = UnCours();
    const uint32_t copie = Api->DupliquerUnique(a, DomainePlein, 0, false);
    ASSERT_NE(copie, 0u);
    EXPECT_TRUE(Journal.contains(Evenement(2, copie)));
}

// A single duplication that made several courses raises with them, told as created.
TEST_F(TEssaiAPICoursNormal, UneDuplicationUniqueQuiCreePlusieursCoursLeve) {
    const uint32_t a = UnCours();
    ::Creer<TCoursDirectDoublant>(&Liste, Base.get());
    struct TCas {
        const char *Contexte;
        std::function<void()> Appel;
    };
    const TCas cas[] = {
        {"TAPICoursNormal.DupliquerUnique",
         [&] { Api->DupliquerUnique(a, DomainePlein, 0, false); }},
        {"TAPICoursNormal.DupliquerCoursEnSimple",
         [&] { Api->DupliquerCoursEnSimple(a, DomainePlein); }},
    };
    for (const TCas &c : cas) {
        Journal.clear();
        try {
            c.Appel();
            ADD_FAILURE() << c.Contexte;
        } catch (const ETropCoursCrees &e) {
            // The message starts with the name of the method called, which tells the two entry
            // points apart.
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Contexte) +
                                       QStringLiteral(" a anormalement créé plus d'un cours"));
            ASSERT_EQ(e.CoursCrees.size(), 2) << c.Contexte;
            for (uint32_t n : e.CoursCrees) {
                // The copies are not taken back: the exception carries their numbers, so the
                // caller can decide what to do with courses that exist and were announced.
                EXPECT_TRUE(Base->XiCours->Existe(n)) << c.Contexte;
                EXPECT_TRUE(Journal.contains(Evenement(2, n))) << c.Contexte;
            }
        }
        // Checked after the exception: publication has to be free again on this way out too.
        EXPECT_FALSE(Base->Publisher().ApiBloquee()) << c.Contexte;
    }
}

// The imports are creations: code 2 on each course made.
TEST_F(TEssaiAPICoursNormal, LesImportsPublientLesCreations) {
    const uint32_t classes[] = {Base->CreerClasse(QStringLiteral("6A"))};
    const uint32_t modalite = Base->XiModalite->Creer(
        TypeModalite{0, OCMod_Utilisateur, 0, QStringLiteral("CO"), QStringLiteral("CO")});
    const uint32_t matiere = Base->XiCours->Defaut().NumeroMatiere;
    const uint32_t ppj = Base->ParametresGrille->GetPlacesParJour();
    // One place more than a day holds: the first import has to make two courses out of this single
    // duration, while the second, given exactly a day, makes one.
    const uint32_t durees[] = {ppj + 1};
    Journal.clear();
    const TCardinalDynArray series =
        Api->CreerCoursImportNonCoenseignement(matiere, classes, {}, durees, modalite, {});
    const uint32_t matieres[] = {matiere};
    const TCardinalDynArray co =
        Api->CreerCoursImportCoenseignement(ppj, matiere, classes, {}, matieres, modalite, {});
    ASSERT_EQ(series.size(), 2);
    ASSERT_EQ(co.size(), 1);
    for (uint32_t c : series + co) EXPECT_TRUE(Journal.contains(Evenement(2, c))) << c;
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

// Only the courses whose alternation is automatic follow when asked so.
TEST_F(TEssaiAPICoursNormal, AlternancesAutomatiquesRespectentLeChoixManuel) {
    const uint32_t automatique = UnCours();
    const uint32_t manuel = UnCours();
    // Computed to know which alternation to avoid: the test needs one that the automatic
    // calculation would not give.
    const uint32_t calculee =
        Base->RequetesAlternance->NumeroAlternanceDuCours(Base->XiCours->GetExistant(manuel));
    uint32_t autre = 0;
    // Keeps the last existing alternation that differs from the computed one; which one it is does
    // not matter. Existence is tested because the list of numbers is not taken as proof of a row.
    for (const uint32_t n : Base->XiAlternance->TousLesNumeros())
        if (Base->XiAlternance->Existe(n) && n != calculee) autre = n;
    ASSERT_NE(autre, 0u);
    for (const uint32_t n : {automatique, manuel}) {
        TypeCours c = Base->XiCours->GetExistant(n);
        c.NumeroAlternance = autre;
        // Both courses receive the same wrong alternation and differ by this flag alone, so the
        // flag is what explains their different outcomes.
        c.AlternanceAutomatique = n == automatique;
        Base->XiCours->Modifier(n, c);
    }
    Api->AppliquerAlternancesAutomatiques(DomainePlein, 0, true);
    const TypeCours a = Base->XiCours->GetExistant(automatique);
    // The expected number is computed again from the row as it stands after the call, not taken
    // from the value found earlier.
    EXPECT_EQ(a.NumeroAlternance, Base->RequetesAlternance->NumeroAlternanceDuCours(a));
    // Still the wrong alternation set above: the last argument, true, restricts the call to
    // automatic courses.
    EXPECT_EQ(Base->XiCours->GetExistant(manuel).NumeroAlternance, autre);
}

// A room replaced on the weeks A only of a course of every week: the course keeps the weeks
// A with the new room, a copy takes the weeks B with the old one.
TEST_F(TEssaiAPICoursNormal, SubstitutionSurLesSemainesASeulementDedoubleLeCours) {
    const uint32_t ancienne = Salle("S1");
    const uint32_t nouvelle = Salle("S2");
    const uint32_t a = UnCours({&ancienne, 1});
    Poser(a, 3);
    const TCardinalDynArray relations = Base->XiRelationCoursRessource->RelationsDuCours(a);
    ASSERT_EQ(relations.size(), 1);
    TSubstitutionRessources substitution(Base.get(), DomainePlein);
    // The window's form: the new room on the weeks A, the room itself on the others.
    substitution.SetSubstitution(relations.first(), SemainesA, nouvelle);
    // Naming the present room for the weeks B is no change for them, and these weeks go to the
    // copy.
    substitution.SetSubstitution(relations.first(), SemainesB, ancienne);
    Api->AppliquerSubstitutionRessources(TypeDateEffet::MakeAnnuelAction, substitution, false);

    // Lists the rooms of a course through its relations, so a room left over beside the new one
    // would make the comparison fail.
    const auto salles = [&](uint32_t ACours) {
        TCardinalDynArray r;
        for (const uint32_t rel : Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(
                 ACours, TypeGenreRessource::Salle))
            r.append(Base->XiRelationCoursRessource->GetExistant(rel).NumeroRessource);
        return r;
    };
    TCardinalDynArray cours;
    for (const uint32_t n : Base->XiCours->TousLesNumeros())
        if (Base->XiCours->Existe(n)) cours.append(n);
    // Exactly two courses, the original and one copy; the base held a alone before the call, so
    // the one that is not a is the copy.
    ASSERT_EQ(cours.size(), 2);
    const uint32_t copie = cours[0] == a ? cours[1] : cours[0];
    EXPECT_EQ(Base->XiCours->GetPeriode(a), TypeGenrePeriode::SemaineA);
    EXPECT_EQ(Base->XiCours->GetPeriode(copie), TypeGenrePeriode::SemaineB);
    // Both halves stay at place 3: splitting by weeks does not move either of them.
    EXPECT_EQ(Base->XiCours->GetPlace(a), 3u);
    EXPECT_EQ(Base->XiCours->GetPlace(copie), 3u);
    EXPECT_EQ(salles(a), TCardinalDynArray{nouvelle});
    EXPECT_EQ(salles(copie), TCardinalDynArray{ancienne});
    EXPECT_EQ(Compactage(), 0);
    EXPECT_EQ(MajAnnulations(), 0);
    EXPECT_FALSE(Base->TransactionEnCours());
}

// A relation or a room that does not exist stops the substitution before any change.
TEST_F(TEssaiAPICoursNormal, SubstitutionInvalideRefuseeAvantToutChangement) {
    const uint32_t ancienne = Salle("S1");
    const uint32_t a = UnCours({&ancienne, 1});
    Poser(a, 3);
    const uint32_t relation = Base->XiRelationCoursRessource->RelationsDuCours(a).first();
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // Two faulty inputs, each wrong on one side: an unknown relation with an existing room, then
    // the real relation with an unknown room.
    for (const auto &[r, salle] :
         {std::pair{relation + 100, ancienne}, std::pair{relation, 999u}}) {
        TSubstitutionRessources substitution(Base.get(), DomainePlein);
        substitution.SetSubstitution(r, SemainesA, salle);
        EXPECT_THROW(Api->AppliquerSubstitutionRessources(TypeDateEffet::MakeAnnuelAction,
                                                          substitution, false),
                     EExceptionArticleInexistant);
        EXPECT_FALSE(Base->TransactionEnCours());
        // The snapshot was taken once, before the loop, so the second round also confirms that the
        // first left nothing.
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    }
}

// Two different replacements within one fortnight of one period cannot be applied: the
// whole substitution is taken back.
TEST_F(TEssaiAPICoursNormal, QuinzainesHeterogenesRefusees) {
    const uint32_t ancienne = Salle("S1");
    const uint32_t s2 = Salle("S2");
    const uint32_t s3 = Salle("S3");
    const uint32_t a = UnCours({&ancienne, 1});
    Poser(a, 3);
    const uint32_t relation = Base->XiRelationCoursRessource->RelationsDuCours(a).first();
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    TSubstitutionRessources substitution(Base.get(), DomainePlein);
    // Cycles 1 and 3 both belong to the weeks A, so S2 on one and S3 on the other ask for two
    // different rooms within the same period. A course divided into weeks A and weeks B cannot
    // carry both.
    TypeDomaine un, trois;
    un.AjouterCycle(1);
    trois.AjouterCycle(3);
    substitution.SetSubstitution(relation, un, s2);
    substitution.SetSubstitution(relation, trois, s3);
    try {
        Api->AppliquerSubstitutionRessources(TypeDateEffet::MakeAnnuelAction, substitution, false);
        ADD_FAILURE() << "aucun refus";
    } catch (const ESubstitutionInvalide &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Solution invalide : comporte des quinzaines hétérogènes"));
    }
    EXPECT_FALSE(Base->TransactionEnCours());
    // The refusal has to undo what was begun: the transaction is closed, the base is as before,
    // and both lock counters are back at 0.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_EQ(Compactage(), 0);
    EXPECT_EQ(MajAnnulations(), 0);
}

// [0] compacts the substitutes one by one with the courses, [0, 0] all of them at once after
// the normal courses; the two locks are free again afterwards.
TEST_F(TEssaiAPICoursNormal, CompacterTousLesCoursChoisitLeTableau) {
    UnCours();
    // Globales is the number of whole-table calls expected from the substitutes' service: none
    // when they are compacted one by one, one otherwise.
    struct TCas {
        bool UnParUn;
        qsizetype Globales;
    };
    for (const TCas c : {TCas{true, 0}, TCas{false, 1}}) {
        SubstitutsDirects->Appels.clear();
        Api->CompacterTousLesCours(c.UnParUn);
        // The pattern is anchored at both ends, so only the exact entries "tous" and "lies" count,
        // not longer ones that contain these words.
        const QStringList globales =
            SubstitutsDirects->Appels.filter(QRegularExpression("^(tous|lies)$"));
        EXPECT_EQ(globales.size(), c.Globales) << c.UnParUn;
        EXPECT_EQ(Compactage(), 0);
        EXPECT_EQ(MajAnnulations(), 0);
    }
}
