/*
 * Moves, deletes, joins and separates the periods of a calendar through the period service, and
 * checks what has to follow: the weeks of the neighbouring periods, the courses, the recorded
 * availability borders and the notifications. The tests of refusals take a snapshot of the base,
 * expect a given exception and message, and then compare the base with the snapshot. Some refusals
 * are also serialised and raised again, or sent through a generic proxy, to show that a peer gets
 * the same class and message. The listener and the fakes add up what they receive, so tests that
 * count calls clear them first, and others look at the last entry.
 */
#include "services/calendrier/CouleursPeriodes.h"
#include "services/calendrier/EssaiServiceCalendrier.h"
#include "services/calendrier/ExceptionsPeriodeCalendrier.h"
#include "services/support/AllerRetourService.h"

#include "stored/calendrier/NetPeriodeCalendrier.h"

#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/CoursEssai.h"

#include "data/fichier/ContexteSerialisation.h"
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/transactions/CompteurVerrouillage.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include "core/socle/Exceptions.h"

#include <functional>

namespace {

// A trimester calendar of 38 weeks (12 + 12 + 14), the first of the base.
struct TEssaiDeplacement : TEssaiDecoupage {
    uint32_t C = 0, T1 = 0, T2 = 0, T3 = 0;

    TEssaiDeplacement() {
        // Replaces the full domain set by the inherited constructor, so that the working weeks are
        // exactly those the three periods cover.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, Cycles(1, 38));
        C = Nouveau(QStringLiteral("Trimestres"));
        // The three ranges touch without a gap or an overlap. The tests rely on this when they
        // pass 13 and 25 as the current first weeks of T2 and T3.
        T1 = Periode(QStringLiteral("Trimestre 1"), Cycles(1, 12), C);
        T2 = Periode(QStringLiteral("Trimestre 2"), Cycles(13, 24), C);
        T3 = Periode(QStringLiteral("Trimestre 3"), Cycles(25, 38), C);
        // Drops what the setup above made the listener record, so that a test counts only its own
        // changes.
        Ecoute->Periodes = 0;
        Ecoute->Calendriers.clear();
    }
    TypeDomaine Domaine(uint32_t P) const { return Base->XiPeriodeCalendrier->DomaineDePeriode(P); }
    // Narrows the potential weeks of a course that CoursDe created over the full domain; no place
    // is given to it here.
    uint32_t CoursSur(uint32_t ACalendrier, TypeDomaine APotentiel) {
        const uint32_t n = CoursDe(ACalendrier);
        TypeCours c = Base->XiCours->GetExistant(n);
        c.DomainePotentiel = APotentiel;
        Base->XiCours->Modifier(n, c);
        return n;
    }
    // A course placed at place 0 over its weeks, holding the class.
    uint32_t CoursPlace(uint32_t ACalendrier, TypeDomaine ADomaine, uint32_t AClasse) {
        const uint32_t n = CreerCours(*Base, ADomaine, [&](TypeCours &R) {
            R.NumeroCalendrier = ACalendrier;
            R.Periode = TypeGenrePeriode::SemaineAB;
            R.Place = 0;
            R.DomaineCours = ADomaine;
            R.Etat = Pose;
        });
        // The class is held over the same weeks as the course. Two courses that share a class at
        // place 0 get in each other's way as soon as their weeks overlap.
        LierAuCours(*Base, n, TypeGenreRessource::Classe, AClasse, ADomaine);
        return n;
    }
    // Runs AEssai, then gives the base back its state.
    void PuisAnnuler(const std::function<void()> &AEssai) {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        AEssai();
        // A failed expectation in AEssai does not throw by default, so the rollback still runs. It
        // covers the base only: the lists kept by the fakes go on growing from one run to the
        // next, which is why callers read their last entry.
        tr->Rollback();
    }
    // What a peer receives of a refusal: its bytes, written and read back in the base's
    // context as the generic proxy's channel does, raised again.
    void CommeUnPair(const std::function<void()> &AAppel) {
        const TPtr<TContexteSerialisation> contexte = ::Creer<TContexteSerialisation>();
        // The base is put in the context under this name before anything is written, and the same
        // context serves both the writing and the reading.
        contexte->SetObjet(QStringLiteral("BaseXi"), Base.get());
        const TPtr<IInterface> c(contexte->CommeInterface());
        QByteArray octets;
        try {
            AAppel();
            // Without an exception there is nothing to carry, and Refus then reports the call as
            // accepted.
            return;
        } catch (const std::exception &e) {
            octets = SerialiserException(e, c);
        }
        // Raised outside the handler, so only the exception rebuilt from the bytes reaches the
        // caller. The tests catch it by its own class, which fails if the rebuilding loses the
        // type.
        DeserialiserException(octets, c)->Relancer();
    }
    // Gives the message of an exception of class E or derived from it. Another class passes
    // through and fails the test, and a call that does not throw gives a text that no expected
    // message equals.
    template <class E> QString Refus(const std::function<void()> &AAppel) {
        try {
            AAppel();
        } catch (const E &e) {
            return e.Message();
        }
        return QStringLiteral("accepté");
    }
};

TEST_F(TEssaiDeplacement, LaBordureDuDeuxiemeTrimestreAvanceOuRecule) {
    const uint32_t coursT1 = CoursSur(C, Cycles(1, 12));
    struct TCas {
        int32_t Nouveau;
        TypeDomaine DomaineT1, DomaineT2;
        // The calendar stands at 0 in the table and is replaced by C before the comparison.
        std::tuple<uint32_t, bool, uint32_t, uint32_t> Bordure;
    };
    // The start plus or minus the offset is the new edge of the period that grows. From 13 to 11,
    // T2 grows to the left and 13 - 2 = 11 is its first week. From 13 to 15, T1 grows to the right
    // and 13 + 1 = 14 is its last week, hence an offset of 1 and not 2.
    const TCas cas[] = {
        {11, Cycles(1, 10), Cycles(11, 24), {0, false, 13, 2}},
        {15, Cycles(1, 14), Cycles(15, 24), {0, true, 13, 1}},
    };
    for (const TCas &c : cas) {
        Periodes->ModifierPeriodeCalendrier(T2, C, 13, c.Nouveau, false);
        EXPECT_EQ(Domaine(T1), c.DomaineT1) << c.Nouveau;
        EXPECT_EQ(Domaine(T2), c.DomaineT2) << c.Nouveau;
        EXPECT_EQ(Domaine(T3), Cycles(25, 38));
        // The course of the first trimester follows its period.
        EXPECT_EQ(Base->XiCours->GetExistant(coursT1).DomainePotentiel, c.DomaineT1);
        auto bordure = c.Bordure;
        std::get<0>(bordure) = C;
        ASSERT_FALSE(Disponibilites->Bordures.isEmpty());
        EXPECT_EQ(Disponibilites->Bordures.last(), bordure);
        // Two periods changed, yet the listener is told once, and the calendar is named once.
        EXPECT_EQ(Ecoute->Periodes, 1);
        ASSERT_EQ(Ecoute->Calendriers.size(), 1);
        EXPECT_EQ(Ecoute->Calendriers[0], std::make_pair(TCardinalDynArray{C}, NCOC_Modifier));
        // And back again.
        Periodes->ModifierPeriodeCalendrier(T2, C, c.Nouveau, 13, false);
        // The way back gives the moved week as the current one. It must restore 12 and 13 exactly,
        // because the next row starts again from week 13.
        EXPECT_EQ(Domaine(T1), Cycles(1, 12));
        EXPECT_EQ(Domaine(T2), Cycles(13, 24));
        EXPECT_EQ(Base->XiCours->GetExistant(coursT1).DomainePotentiel, Cycles(1, 12));
        // The move back was notified too; without this the next row would count it.
        Ecoute->Periodes = 0;
        Ecoute->Calendriers.clear();
    }
}

TEST_F(TEssaiDeplacement, UnePeriodePartageeLaisseSaCopieAuxAutresCalendriers) {
    const uint32_t autre = Nouveau(QStringLiteral("Autre"));
    // T2 now belongs to two calendars, so moving it for C alone cannot simply change its weeks.
    Lier(Vide(), T2, autre);
    Periodes->ModifierPeriodeCalendrier(T2, C, 13, 11, false);
    EXPECT_EQ(Domaine(T2), Cycles(11, 24));
    EXPECT_EQ(LirePeriode(T2).Libelle, QStringLiteral("Trimestre 2"));
    // C keeps the number T2 with the new weeks, while the other calendar is linked to a new period
    // that has the old weeks 13 to 24 and the same label.
    EXPECT_FALSE(DansCalendrier(T2, autre));
    const TypeEnsembleCardinal siennes =
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->PeriodesDuCalendrier(
            autre, TypeModePeriodePredefinie::mppSans);
    ASSERT_EQ(siennes.Count(), 1);
    const TypePeriodeCalendrier copie = LirePeriode(*siennes.begin());
    EXPECT_EQ(copie.DomainePeriode, Cycles(13, 24));
    EXPECT_EQ(copie.Libelle, QStringLiteral("Trimestre 2"));
}

TEST_F(TEssaiDeplacement, DesParametresFauxOuLAnneeCompleteNeChangentRien) {
    const uint32_t ailleurs = Nouveau(QStringLiteral("Ailleurs"));
    // The calendar created just above may have been notified, and the test ends by expecting no
    // period notification.
    Ecoute->Periodes = 0;
    const TInstantaneBase avant = Instantane();
    const QString nonValides = QStringLiteral("Paramètres non valides");
    const struct {
        const char *Nom;
        std::function<void()> Appel;
    } plains[] = {
        {"calendrier 0", [&] { Periodes->ModifierPeriodeCalendrier(T2, 0, 13, 11, false); }},
        {"hors du calendrier",
         [&] { Periodes->ModifierPeriodeCalendrier(T2, ailleurs, 13, 11, false); }},
        {"après la dernière semaine",
         [&] { Periodes->ModifierPeriodeCalendrier(T3, C, 25, 39, false); }},
        {"avant la première", [&] { Periodes->ModifierPeriodeCalendrier(T2, C, 13, 0, false); }},
    };
    // These cases are caught as the general Exception, so only their message is checked, while the
    // two that follow must also have the specific class.
    for (const auto &c : plains) EXPECT_EQ(Refus<Exception>(c.Appel), nonValides) << c.Nom;
    // Past the other end of the period: it would be left without weeks.
    EXPECT_EQ(Refus<EExceptionMauvaisParametrePeriodeCalendrier>(
                  [&] { Periodes->ModifierPeriodeCalendrier(T2, C, 13, 30, false); }),
              nonValides);
    // T2 is a period of C and not of this calendar, so the pair is refused although both numbers
    // exist.
    EXPECT_EQ(Refus<EExceptionMauvaisParametrePeriodeCalendrier>(
                  [&] { Periodes->SupprimerPeriodeCalendrier(T2, ailleurs, true, false); }),
              nonValides);
    EXPECT_THROW(Periodes->ModifierPeriodeCalendrier(Annee(), C, 13, 11, false),
                 EExceptionSerialisable);
    EXPECT_THROW(Periodes->SupprimerPeriodeCalendrier(Annee(), C, true, false),
                 EExceptionSerialisable);
    // One snapshot taken before all the refused calls covers them together: a change left by one
    // of them would show here.
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Ecoute->Periodes, 0);
}

TEST_F(TEssaiDeplacement, UnRefusDesCoursLaisseToutCommeAvantJusquAuPair) {
    CoursSur(C, Cycles(1, 12));
    // Gives the locked weeks a known value, away from the border that moves, so that the end of
    // the test can tell whether the refused calls left it in place.
    Base->ParametresConfiguration->SetDomaineVerrouCycles(Cycles(30, 31));
    TCompteursVerrouillagesDizudo &compteurs = *Base->CompteursVerrouillages;
    // Both counters are read before the calls and compared afterwards, since a refused change must
    // give back as many locks as it took.
    const int32_t compactage = compteurs.FPourCompactageCours.Compteur();
    const int32_t annulations = compteurs.FPourMajAnnulations.Compteur();
    const TInstantaneBase avant = Instantane();
    // The facade refuses only after the courses have been changed, so an unchanged base afterwards
    // means that those writes were undone.
    Facade->RefuserPeriodes = true;
    const QString refus = QStringLiteral("Suppression de cours refusée");
    EXPECT_EQ(
        Refus<EEtapeRefusee>([&] { Periodes->ModifierPeriodeCalendrier(T2, C, 13, 11, false); }),
        refus);
    // The same refusal on a deletion, this time carried as bytes; it must still be caught as
    // EEtapeRefusee.
    EXPECT_EQ(Refus<EEtapeRefusee>([&] {
                  CommeUnPair([&] { Periodes->SupprimerPeriodeCalendrier(T2, C, true, false); });
              }),
              refus);
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(compteurs.FPourCompactageCours.Compteur(), compactage);
    EXPECT_EQ(compteurs.FPourMajAnnulations.Compteur(), annulations);
    EXPECT_EQ(Base->ParametresConfiguration->GetDomaineVerrouCycles(), Cycles(30, 31));
    EXPECT_EQ(Ecoute->Periodes, 0);
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());

    // The listeners were given back: the next change is told once.
    Facade->RefuserPeriodes = false;
    Periodes->ModifierPeriodeCalendrier(T2, C, 13, 11, false);
    EXPECT_EQ(Domaine(T2), Cycles(11, 24));
    EXPECT_EQ(Ecoute->Periodes, 1);
    EXPECT_EQ(Ecoute->Calendriers.size(), 1);
}

namespace {
// The calendar periods' stored form alone: a peer's proxy of the period service carries
// whole periods in it.
class TNetBasePeriodesEssai : public TNetBase {
public:
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        // Added after the inherited forms, so that whole periods can be written and read between
        // the proxy and the service.
        TInstanciateurPeriodeCalendrier::Instancier(*this, 40, 0);
    }
};
} // namespace

// The refusal of the course deletions reaches a peer of the period service through its
// generic proxy, with its class and message, and nothing changed or was told.
TEST_F(TEssaiDeplacement, UnRefusDesCoursTraverseLeProxyGenerique) {
    CoursSur(C, Cycles(1, 12));
    const auto net = ::Creer<TNetBasePeriodesEssai>();
    // The net is tied to the base and given its version before the route that uses it is built.
    net->AffecterBaseXi(Base.get());
    net->SetVersionBase(TNetBase::VersionProgramme());
    TAllerRetourService route(Liste, *Base, IServicePeriodeCalendrier::IID, net.get());
    const TPtr<IServicePeriodeCalendrier> pair = route.Client<IServicePeriodeCalendrier>();
    ASSERT_TRUE(pair);
    const TInstantaneBase avant = Instantane();
    Facade->RefuserPeriodes = true;
    try {
        pair->ModifierPeriodeCalendrier(T2, C, 13, 11, false);
        ADD_FAILURE() << "accepté";
    } catch (const EExceptionSerialisable &e) {
        // The handler catches the common serialisable class, so the exact class has to be compared
        // by its name.
        EXPECT_EQ(e.ClassName(), QStringLiteral("EEtapeRefusee"));
        EXPECT_EQ(e.Message(), QStringLiteral("Suppression de cours refusée"));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    EXPECT_EQ(Ecoute->Periodes, 0);
    EXPECT_TRUE(Ecoute->Calendriers.isEmpty());
    // Accepted, the same call through the proxy moves the border.
    Facade->RefuserPeriodes = false;
    pair->ModifierPeriodeCalendrier(T2, C, 13, 11, false);
    EXPECT_EQ(Domaine(T2), Cycles(11, 24));
    net->Free();
}

TEST_F(TEssaiDeplacement, DesCoursPlacesSeGenantRefusentLeDeplacement) {
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t autre = Nouveau(QStringLiteral("Autre"));
    // Over weeks 1 to 12 in another calendar, at the place of the second trimester's course.
    CoursPlace(autre, Cycles(1, 12), classe);
    // Weeks 13 to 24 do not meet weeks 1 to 12, so both courses can hold the class at place 0 for
    // now. Moving the start of T2 to 11 would bring this course onto weeks 11 and 12, where the
    // other one already is.
    const uint32_t deT2 = CoursPlace(C, Cycles(13, 24), classe);
    const TInstantaneBase avant = Instantane();
    // The first pass takes the exception as thrown, the second after a trip through bytes; both
    // must give the same message and courses.
    for (const bool pair : {false, true}) {
        try {
            const auto deplacer = [&] {
                Periodes->ModifierPeriodeCalendrier(T2, C, 13, 11, false);
            };
            if (pair)
                CommeUnPair(deplacer);
            else
                deplacer();
            ADD_FAILURE() << "accepté";
        } catch (const ESuppPeriodeCoursEnSuperposition &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Des cours sont en superpositions"));
            // The exception names the course of the moved period, not the one it runs into, and
            // this list has to survive the serialisation.
            EXPECT_EQ(e.Cours(), TCardinalDynArray{deT2});
        }
        EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());
    }
    // Later in the year, nothing is in the way and the course stays placed.
    Periodes->ModifierPeriodeCalendrier(T2, C, 13, 15, false);
    // T2 shrinks to weeks 15 to 24, further from the other course, so the move is accepted.
    EXPECT_EQ(Domaine(T2), Cycles(15, 24));
    EXPECT_EQ(Base->XiCours->GetExistant(deT2).Etat, Pose);
}

TEST_F(TEssaiDeplacement, SupprimerDonneSesSemainesAUnVoisin) {
    // Covers exactly the weeks of T2, so it should disappear when T2 is deleted and stay when T1
    // is.
    const uint32_t deT2 = CoursSur(C, Cycles(13, 24));
    struct TCas {
        // Points to the number held by the fixture, as does Voisin, the period expected to take
        // the weeks.
        uint32_t *Periode;
        bool Precedente;
        uint32_t *Voisin;
        TypeDomaine DomaineVoisin, Retire;
        bool VersLaDroite;
        uint32_t Depart;
    };
    // The border starts at the edge of the neighbour and crosses the 12 removed weeks. T1 ends at
    // 12 and reaches 12 + 12 = 24; T3 begins at 25 and comes back to 25 - 12 = 13; T2 begins at 13
    // and comes back to 1.
    const TCas cas[] = {
        {&T2, true, &T1, Cycles(1, 24), Cycles(13, 24), true, 12},
        {&T2, false, &T3, Cycles(13, 38), Cycles(13, 24), false, 25},
        // The first period always enlarges the next one.
        {&T1, true, &T2, Cycles(1, 24), Cycles(1, 12), false, 13},
    };
    for (const TCas &c : cas)
        PuisAnnuler([&] {
            Periodes->SupprimerPeriodeCalendrier(*c.Periode, C, c.Precedente, false);
            EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(*c.Periode));
            EXPECT_EQ(Domaine(*c.Voisin), c.DomaineVoisin);
            EXPECT_EQ(Disponibilites->Bordures.last(),
                      std::make_tuple(C, c.VersLaDroite, c.Depart, 12u));
            // The domain passed on is that of the neighbour before it grew: for T1, weeks 1 to 24
            // less 13 to 24 leave 1 to 12.
            EXPECT_EQ(Facade->Automatiques.last(),
                      std::make_tuple(c.DomaineVoisin - c.Retire, C, true));
            // The course over exactly the removed weeks goes with them.
            EXPECT_EQ(Base->XiCours->Existe(deT2), *c.Periode != T2);
        });
}

TEST_F(TEssaiDeplacement, SupprimerLesCasLimites) {
    // A period of two runs.
    const uint32_t disjoints = Nouveau(QStringLiteral("Disjoints"));
    // Weeks 6 to 9 lie between its two runs and belong to the other period, so the deletion is
    // refused.
    const uint32_t deuxPlages =
        Periode(QStringLiteral("A"), Cycles(1, 5) + Cycles(10, 12), disjoints);
    Periode(QStringLiteral("B"), Cycles(6, 9), disjoints);
    // A calendar of one period only.
    const uint32_t seul = Nouveau(QStringLiteral("Seul"));
    // Covers the whole year alone, so no neighbour could take its weeks.
    const uint32_t unique = Periode(QStringLiteral("U"), Cycles(1, 38), seul);
    // Closed before the snapshot is taken, so that the closing itself does not appear as a
    // difference.
    Periodes->ModifierEstCloturee(T2, true);
    const TInstantaneBase avant = Instantane();
    using E = EExceptionMauvaisParametrePeriodeCalendrier;
    EXPECT_EQ(
        Refus<E>([&] { Periodes->SupprimerPeriodeCalendrier(deuxPlages, disjoints, true, false); }),
        QStringLiteral("La période est disjointe, impossible de la supprimer"));
    EXPECT_EQ(Refus<E>([&] { Periodes->SupprimerPeriodeCalendrier(unique, seul, true, false); }),
              QStringLiteral("La période à agrandir du calendrier n'existe pas!"));
    // Closed: the period itself, or the neighbour that would take its weeks.
    using EC = EExceptionPeriodeCalendrierCloturee;
    EXPECT_EQ(Refus<EC>([&] { Periodes->SupprimerPeriodeCalendrier(T2, C, true, false); }),
              QStringLiteral("La periode calendrier est cloturee : %1").arg(T2));
    // T3 is open, but the period before it would have to grow; the message therefore names T2 and
    // not the period to delete.
    EXPECT_EQ(Refus<EC>([&] { Periodes->SupprimerPeriodeCalendrier(T3, C, true, false); }),
              QStringLiteral("La periode calendrier est cloturee : %1").arg(T2));
    EXPECT_EQ(TInstantaneBase::Difference(avant, Instantane()), QString());

    // Of two periods, removing one leaves the whole year alone.
    const uint32_t deux = Nouveau(QStringLiteral("Deux"));
    // Without Y, X would have to cover weeks 1 to 38, the same as the whole year. Both periods
    // therefore go, and the calendar keeps only its link to the whole year.
    const uint32_t x = Periode(QStringLiteral("X"), Cycles(1, 19), deux);
    const uint32_t y = Periode(QStringLiteral("Y"), Cycles(20, 38), deux);
    Periodes->SupprimerPeriodeCalendrier(y, deux, true, false);
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(x));
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(y));
    EXPECT_TRUE(Base->XiRelationAlternancePeriodeCalendrierCalendrier
                    ->PeriodesDuCalendrier(deux, TypeModePeriodePredefinie::mppSans)
                    .IsEmpty());
    EXPECT_TRUE(DansCalendrier(Annee(), deux));
}

TEST_F(TEssaiDeplacement, ReunirDansLOrdreDesDomaines) {
    CoursSur(C, DomainePlein);
    // Runs over T1 but not T2, so it is not constant over the joined weeks 1 to 24 and blocks the
    // union; the course over the full domain does not.
    const uint32_t t1Seul = CoursSur(C, Cycles(1, 12));
    uint32_t reunie = 0;
    using E = EExceptionCoursPasConstantSurLeDomaine;
    // Given against the order of the weeks on purpose: the union must still keep T1, the earlier
    // period.
    const uint32_t liste[] = {T2, T1};
    // One calendar in the base: every course is looked at.
    EXPECT_EQ(Refus<E>([&] { Periodes->ReunionPeriodeCalendrier(liste, reunie); }),
              QStringLiteral("Pas constant sur tous les calendriers"));
    // With a second calendar in the base the same refusal comes with another message, about one
    // calendar instead of all.
    Nouveau(QStringLiteral("Autre"));
    EXPECT_EQ(Refus<E>([&] { Periodes->ReunionPeriodeCalendrier(liste, reunie); }),
              QStringLiteral("Pas constant sur un calendrier"));
    const uint32_t doublons[] = {T2, T2};
    EXPECT_EQ(Refus<EExceptionMauvaisParametrePeriodeCalendrier>(
                  [&] { Periodes->ReunionPeriodeCalendrier(doublons, reunie); }),
              QStringLiteral("Il y a des doublons dans la liste des périodes de calendrier"));
    // The output argument holds a period number even though the calls were refused, so it does not
    // tell whether a union took place.
    EXPECT_EQ(reunie, T2);

    TypeCours c = Base->XiCours->GetExistant(t1Seul);
    // Once widened to both periods the course is constant over weeks 1 to 24, and the same list is
    // accepted.
    c.DomainePotentiel = Cycles(1, 24);
    Base->XiCours->Modifier(t1Seul, c);
    Ecoute->Calendriers.clear();
    Periodes->ReunionPeriodeCalendrier(liste, reunie);
    EXPECT_EQ(reunie, T1);
    EXPECT_EQ(Domaine(T1), Cycles(1, 24));
    EXPECT_FALSE(Base->XiPeriodeCalendrier->Existe(T2));
    EXPECT_EQ(Facade->Automatiques.last(), std::make_tuple(Cycles(1, 24), C, true));
    ASSERT_FALSE(Ecoute->Calendriers.isEmpty());
    EXPECT_EQ(Ecoute->Calendriers.last(), std::make_pair(TCardinalDynArray{C}, NCOC_Modifier));
}

TEST_F(TEssaiDeplacement, DesunirFaitUnePeriodeParPlage) {
    const uint32_t k = Nouveau(QStringLiteral("K"));
    const uint32_t p = Periode(QStringLiteral("Trimestre 1"), Cycles(1, 5) + Cycles(10, 12), k);
    // Differs from the label, so that the test can tell which of the two texts is copied and which
    // gets a suffix.
    Periodes->ModifierLibelleRacine(p, QStringLiteral("T1"));
    const uint32_t a = Alternance(QStringLiteral("A"));
    // Links an alternation to the period in this calendar, to see whether the separated run
    // receives it as well.
    Lier(a, p, k);
    TCardinalDynArray nouvelles;
    Periodes->Desunir(p, nouvelles);
    EXPECT_EQ(Domaine(p), Cycles(1, 5));
    // The first run stays with the existing period, so two runs give one new number and not two.
    ASSERT_EQ(nouvelles.size(), 1);
    const TypePeriodeCalendrier n = LirePeriode(nouvelles[0]);
    EXPECT_EQ(n.DomainePeriode, Cycles(10, 12));
    // The new label is the old one followed by a letter, while the root label further down is
    // copied unchanged.
    EXPECT_EQ(n.Libelle, QStringLiteral("Trimestre 1A"));
    EXPECT_EQ(n.Abreviation, QStringLiteral("1A"));
    EXPECT_EQ(n.LibelleRacine, QStringLiteral("T1"));
    // Any colour from the seventh entry of the palette onwards is accepted; the test does not fix
    // which one.
    EXPECT_TRUE(std::find(PaletteCouleursPeriodes.begin() + 6, PaletteCouleursPeriodes.end(),
                          n.Couleur) != PaletteCouleursPeriodes.end());
    EXPECT_TRUE(DansCalendrier(nouvelles[0], k));
    // A number other than 0 shows that the alternation is linked to the new period too.
    EXPECT_NE(Base->XiRelationAlternancePeriodeCalendrierCalendrier
                  ->NumeroRelationAlternancePeriodeCalendrier(a, nouvelles[0], k),
              0u);
    // One run: nothing to separate.
    Periodes->Desunir(p, nouvelles);
    // The list still held one number from the first call, so an empty list shows that Desunir
    // replaces its content instead of adding to it.
    EXPECT_TRUE(nouvelles.isEmpty());
    EXPECT_EQ(Domaine(p), Cycles(1, 5));
}

} // namespace
