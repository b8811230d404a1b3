/*
 * Checks council sessions, the councils held in them, their clock times and the obligation labels.
 * The session tests share a fixture that gives each test its own base, in which rows are created
 * through helpers and then read back by article number. A session must exist before a council can
 * name it, and a course can serve one council only. Much of the checking is about absent input:
 * readers answer an unknown number with zero, an empty text or a fixed value, while creations that
 * break a key or a reference throw.
 */
#include "school/conseils/HoraireSession.h"
#include "school/conseils/SessionConseil.h"

#include "school/conseils/ConseilsEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ObligationSessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/DateEffet.h"
#include "school/types/PositionPlage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Sessions is bound from Base, which the helper base class must already hold; base classes are
// built before members, so the order is guaranteed.
struct SessionsConseil : ::testing::Test, TConseilsEssai {
    TXiSessionConseil &Sessions = *Base->XiSessionConseil;
};

} // namespace

TEST_F(SessionsConseil, DureeEnPlaces) {
    const uint32_t session =
        Session(u"S1"_s, [](TypeSessionConseil &s) { s.PlacesParSequence = 4; });
    const uint32_t sansPlaces =
        Session(u"S0"_s, [](TypeSessionConseil &s) { s.PlacesParSequence = 0; });
    // Durations are fractions of a day, so 60.0 / 1440 is one hour. With 4 places per hour, 40
    // minutes make 40 / 60 * 4 = 2.67 places, rounded up to 3. A zero or negative duration, an
    // empty sequence, a session without places and an unknown session give 0 instead of a division
    // or a negative count.
    const struct {
        const char *Cas;
        double Sequence, Duree;
        uint32_t Session;
        int32_t Attendu;
    } cas[] = {
        {"40 minutes, 4 places in an hour: 2.67 up", 60.0 / 1440, 40.0 / 1440, session, 3},
        {"a whole sequence", 60.0 / 1440, 60.0 / 1440, session, 4},
        {"no duration", 60.0 / 1440, 0, session, 0},
        {"a negative duration", 60.0 / 1440, -1.0 / 24, session, 0},
        {"a sequence of no duration", 0, 40.0 / 1440, session, 0},
        {"a session of no place per sequence", 60.0 / 1440, 40.0 / 1440, sansPlaces, 0},
        {"an unknown session", 60.0 / 1440, 40.0 / 1440, 999, 0},
    };
    // The sequence length is a parameter of the base, not of the session, so it has to be set
    // before each call.
    for (const auto &c : cas) {
        Base->ParametresGrille->SetDureeSequence(c.Sequence);
        EXPECT_EQ(Sessions.DureeEnPlaces(c.Duree, c.Session), c.Attendu) << c.Cas;
    }
}

TEST_F(SessionsConseil, LibellesEtDates) {
    // An identity apart from the article number: callers want the number.
    const uint32_t s1 = Session(u"Trimestre 1"_s, [](TypeSessionConseil &s) {
        s.Ident = 77;
        s.DateDebut = 44500;
        s.DateFin = 44510;
    });
    ASSERT_NE(s1, 0u);
    // Proves that creation returns the article number and not the Ident of 77 stored in the row.
    ASSERT_NE(s1, 77u);
    const uint32_t s2 = Session(u"Trimestre 2"_s, [](TypeSessionConseil &s) {
        s.DateDebut = 44600;
        s.DateFin = 44620;
    });
    // The label is a unique key, so a second "Trimestre 1" is refused whatever its dates.
    EXPECT_THROW(Session(u"Trimestre 1"_s), EExceptionCreationImpossible);

    uint32_t trouve = 5;
    EXPECT_TRUE(Sessions.ChercherParLibelle(u"Trimestre 1"_s, trouve));
    EXPECT_EQ(trouve, s1);
    // The search is case-sensitive, and a failed one resets the output to 0 instead of leaving the
    // number found just before.
    EXPECT_FALSE(Sessions.ChercherParLibelle(u"TRIMESTRE 1"_s, trouve));
    EXPECT_EQ(trouve, 0u);
    EXPECT_EQ(Sessions.GetLibelle(s2), u"Trimestre 2"_s);
    EXPECT_EQ(Sessions.GetLibelle(999), QString());
    EXPECT_EQ(Sessions.GetPlacesDansSession(s1), 80u);
    EXPECT_EQ(Sessions.GetPlacesDansSession(999), 0u);

    // The last day still counts: a session ending on 44510 is unfinished on 44510 and drops out on
    // 44511.
    EXPECT_EQ(Sessions.SessionsNonTermineesAu(44510), TypeEnsembleCardinal({s1, s2}));
    EXPECT_EQ(Sessions.SessionsNonTermineesAu(44511), TypeEnsembleCardinal({s2}));
    EXPECT_EQ(Sessions.SessionsNonTermineesAu(44700).Count(), 0);
    EXPECT_EQ(Sessions.ToutesLesSessions(), TypeEnsembleCardinal({s1, s2}));
    // Both sessions were created without choosing a period, so they share the helper's one and
    // come back together.
    const uint32_t periode = Sessions.GetNumeroPeriodeNotation(s1);
    EXPECT_EQ(Sessions.SessionsDeLaPeriodeNotation(periode), TableauCardinal({s1, s2}));

    const TypeDateEffet dates = Sessions.GetIntervalleDates(s2);
    EXPECT_EQ(dates.DebutDateEffet, 44600);
    EXPECT_EQ(dates.FinDateEffet, 44620);
    // An unknown session yields the interval from 0 to 0, which callers must not take for real
    // dates.
    EXPECT_TRUE(Sessions.GetIntervalleDates(999).MemesDates(TypeDateEffet::MakeEntre(0, 0)));
    EXPECT_EQ(Sessions.GetDatePublicationDorvane(999), 0.0);
    // The grading period is required.
    EXPECT_THROW(
        Session(u"Sans période"_s, [](TypeSessionConseil &s) { s.NumeroPeriodeNotation = 0; }),
        EExceptionReferencementInvalide);
}

TEST_F(SessionsConseil, Conseils) {
    TXiConseilDeClasse &Conseils = *Base->XiConseilDeClasse;
    const uint32_t session = Session(u"S1"_s), autre = Session(u"S2"_s);
    const uint32_t cours = Cours();
    const uint32_t horsExtraction = Conseil(session, cours, false);
    const uint32_t extrait = Conseil(session);
    const uint32_t ailleurs = Conseil(autre);
    // The course already has a council in the first session; choosing another session does not
    // lift the refusal.
    EXPECT_THROW(Conseil(autre, cours), EExceptionCreationImpossible);

    TypeConseilDeClasse nouveau;
    Conseils.ValeursParDefautDe(nouveau);
    EXPECT_TRUE(nouveau.EstExtrait);
    EXPECT_EQ(uint32_t(Conseils.GetCouleurConseil(999)), 0xFF00000Fu);
    EXPECT_EQ(Conseils.GetCouleurConseil(extrait), TXiConseilDeClasse::CouleurParDefaut);

    EXPECT_EQ(Conseils.ConseilDuCours(cours), horsExtraction);
    EXPECT_EQ(Conseils.ConseilsDeLaSession(session), TableauCardinal({extrait, horsExtraction}));
    // Councils are gathered over both sessions: two from the first and one from the second make 3,
    // of which 2 are extracted because one was created with false.
    const uint32_t deux[] = {autre, session};
    EXPECT_EQ(Conseils.ConseilsDesSessions(deux).Items(),
              TableauCardinal({ailleurs, extrait, horsExtraction}));
    EXPECT_EQ(Conseils.NombreConseilsDesSessions(deux), 3);
    EXPECT_EQ(Conseils.ConseilsExtraitsDeLaSession(session).Items(), TableauCardinal({extrait}));
    EXPECT_EQ(Conseils.NombreConseilsExtraitsDesSessions(deux), 2);

    // The extracted council's course is not placed; the other's is.
    const uint32_t coursExtrait = Conseils.GetNumeroCours(extrait);
    // Both courses get the state EnEchec, so only the extraction of their council can separate
    // them in the check that follows.
    for (const uint32_t n : {coursExtrait, cours}) {
        TypeCours c = Base->XiCours->GetExistant(n);
        c.Etat = EnEchec;
        Base->XiCours->Modifier(n, c);
    }
    EXPECT_EQ(Conseils.CoursEnEchecDesConseilsExtraits(session).Items(),
              TableauCardinal({coursExtrait}));

    // Starting at 9 shows that both outputs are overwritten with 0 when the council is unknown.
    uint32_t s = 9, k = 9;
    Conseils.GetSessionEtCours(999, s, k);
    EXPECT_EQ(s + k, 0u);
    // A missing number inside a list is skipped and does not spoil the answer for its neighbours;
    // a list of missing numbers gives an empty set.
    const uint32_t avecAbsent[] = {ailleurs, 999, extrait};
    EXPECT_EQ(Conseils.SessionsDesConseils(avecAbsent), TypeEnsembleCardinal({session, autre}));
    const uint32_t absents[] = {999, 998};
    EXPECT_EQ(Conseils.CoursDesConseils(absents).Count(), 0);
    EXPECT_THROW(Conseil(999), EExceptionReferencementInvalide);
}

TEST_F(SessionsConseil, Horaires) {
    TXiHoraireSession &Horaires = *Base->XiHoraireSession;
    const uint32_t session = Session(u"S1"_s);
    TypeHoraireSession h;
    Horaires.ValeursParDefautDe(h);
    EXPECT_EQ(h.AffichageHeure, (TBooleanArraySortie{true, true}));
    h.NumeroSession = session;
    h.PlaceDansJour = 2;
    h.PositionPlage = H_Debut;
    // Times are fractions of a day: 9.5 / 24 is half past nine.
    h.Horaire = 9.5 / 24;
    h.AffichageHeure[Imprimante] = false;
    const uint32_t debut = Horaires.Creer(h);
    // The same row cannot be created twice, so a lookup by session, day place and position has one
    // answer.
    EXPECT_THROW(Horaires.Creer(h), EExceptionCreationImpossible);

    EXPECT_EQ(Horaires.HoraireDe(session, 2, H_Debut), debut);
    EXPECT_EQ(Horaires.GetHoraire(session, 2, H_Debut), 9.5 / 24);
    // No row exists for H_Fin, so the time reads 0.0, the same value as midnight.
    EXPECT_EQ(Horaires.GetHoraire(session, 2, H_Fin), 0.0);
    EXPECT_TRUE(Horaires.GetAffichageHeure(session, 2, H_Debut, Ecran));
    EXPECT_FALSE(Horaires.GetAffichageHeure(session, 2, H_Debut, Imprimante));
    // Without a row the display flag is false, although a new row starts with both outputs true.
    EXPECT_FALSE(Horaires.GetAffichageHeure(session, 2, H_Fin, Ecran));
    EXPECT_EQ(Horaires.HorairesDeLaSession(session), TableauCardinal({debut}));
}

TEST(ObligationsSessionConseil, Libelles) {
    EXPECT_EQ(LibelleObligationSessionConseil(OSC_Indispensable), u"Indispensable"_s);
    EXPECT_EQ(LibelleObligationSessionConseil(OSC_SelonMatieres), u"Selon les matières"_s);
    EXPECT_EQ(LibelleObligationSessionConseil(OSC_Dispensable), u"Non indispensable"_s);
    // A value beyond the three labelled ones gives an empty text and does not read past the
    // labels.
    EXPECT_EQ(LibelleObligationSessionConseil(TypeObligationSessionConseil(3)), QString());
}
