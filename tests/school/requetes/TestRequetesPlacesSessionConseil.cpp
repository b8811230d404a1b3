/*
 * Checks how places of the timetable grid and places of a council session convert into each other,
 * how session places become dates and weeks, and which sessions fall in given weeks. Each test
 * creates its sessions and courses in the fixture's base, then queries them through Q or Domaines.
 * With two timetable places per sequence against four session places, one timetable place is worth
 * two session places, and the session day covers timetable places 2 to 5. Refusals are tested
 * beside the results: some queries answer false or zero, others throw.
 */
#include "school/requetes/RequetesDomaineSessionConseil.h"
#include "school/requetes/RequetesPlacesSessionConseil.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/cours/ListePlaceEtDuree.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenrePeriode.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The year from Wednesday 1 September 2021, Monday to Friday; ten places a day of two per
// sequence. Sessions hold four places per sequence, eight a day, from timetable place 2.
struct PlacesSessionConseil : TAnneeScolaireEssai {
    TRequetesPlacesSessionConseil &Q = *Base->RequetesPlacesSessionConseil;
    TRequetesDomaineSessionConseil &Domaines = *Base->RequetesDomaineSessionConseil;

    // The base class goes first, since the settings are written into the year it prepares. Two
    // places times five sequences give the ten places a day. Invalider comes last so that the
    // calendar is worked out again with these settings.
    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Base->ParametresGrille->SetPlacesParSequence(2);
        Base->ParametresGrille->SetSequencesParJour(5);
        Invalider();
    }
    // From Friday 3 to Tuesday 14 September unless AModifier says otherwise.
    uint32_t Session(const QString &ALibelle,
                     const std::function<void(TypeSessionConseil &)> &AModifier = {}) {
        // The defaults agree with each other: 3 to 14 September holds eight working days (a
        // Friday, a full week, a Monday and a Tuesday), and 8 days of 8 places make 64.
        TypeSessionConseil s{};
        s.Libelle = ALibelle;
        s.DateDebut = J(2021, 9, 3);
        s.DateFin = J(2021, 9, 14);
        s.PlaceRelativeATav = 2;
        s.PlacesParSequence = 4;
        s.DureeParJour = 8;
        s.JoursDansSession = 8;
        s.PlacesDansSession = 64;
        s.NumeroPeriodeNotation = Base->XiPeriodeNotation->TousLesNumeros().value(0);
        // The change is applied after the defaults and before the row is created. Nothing is
        // recomputed here: a test that shortens DateFin keeps 8 days and 64 places.
        if (AModifier) AModifier(s);
        return Base->XiSessionConseil->Creer(s);
    }
    uint32_t Cours(uint32_t APlace, uint32_t ADuree) {
        // APlace counts from 0 over the week, so places 0 to 9 are Monday's. The full domain
        // leaves the weeks open, so the session's dates decide which ones count.
        // ConseilDansLaGrille passes a session place instead.
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Place = APlace;
        c.Duree = ADuree;
        c.DomaineCours = DomainePlein;
        return Base->XiCours->Creer(c);
    }
};

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (const uint32_t s : ASemaines) d.AjouterCycle(s);
    return d;
}

} // namespace

TEST_F(PlacesSessionConseil, ConversionsDansLeJour) {
    const uint32_t session = Session(u"S"_s);
    const uint32_t sansPlaces =
        Session(u"S0"_s, [](TypeSessionConseil &s) { s.PlacesParSequence = 0; });
    // Inside the day, place 3 gives (3 - 2) * 2 = 2 and duration 2 gives 4. Place 1 for two covers
    // 1 and 2, of which just 2 is in the session day: place 0, duration 2.
    const struct {
        const char *Cas;
        uint32_t Session, Place, Duree;
        bool Attendu;
        uint32_t PlaceAttendue, DureeAttendue;
    } cas[] = {
        {"inside the session day", session, 3, 2, true, 2, 4},
        {"begins before the session day: clipped", session, 1, 2, true, 0, 2},
        {"begins after the session day", session, 7, 2, false, 7, 2},
        {"ends where the session day begins", session, 0, 2, false, 0, 2},
        {"no session place per sequence", sansPlaces, 3, 2, false, 3, 2},
        {"an unknown session", 999, 3, 2, false, 3, 2},
    };
    for (const auto &c : cas) {
        // Both values go in and come out through the same variables, so each case needs fresh
        // copies. A refusal must hand them back unchanged.
        uint32_t place = c.Place, duree = c.Duree;
        EXPECT_EQ(Q.ConvertirEnPlacesDeSession(c.Session, place, duree), c.Attendu) << c.Cas;
        EXPECT_EQ(place, c.PlaceAttendue) << c.Cas;
        EXPECT_EQ(duree, c.DureeAttendue) << c.Cas;
    }
    // A quarter of a one-hour sequence, as a fraction of a day. With no session places per
    // sequence there is nothing to divide by, and the answer is 0.
    EXPECT_EQ(Q.DureePlaceDeSession(session), 1.0 / 24 / 4);
    EXPECT_EQ(Q.DureePlaceDeSession(sansPlaces), 0.0);
    // The sequence is two timetable places long: 4 fits, 3 cuts one in half, and 0 is refused
    // although it divides evenly.
    EXPECT_TRUE(Q.EstMultipleDeSequence(4));
    EXPECT_FALSE(Q.EstMultipleDeSequence(3));
    EXPECT_FALSE(Q.EstMultipleDeSequence(0));
    EXPECT_EQ(Q.PlaceConvertie(7, 4, 1), 10);
    EXPECT_EQ(Q.PlaceConvertie(7, 3, 1), 6);

    int32_t place = 0, duree = 0;
    EXPECT_TRUE(Q.PlaceEtDureeDansSession(session, Cours(3, 2), place, duree));
    EXPECT_EQ(place, 2);
    EXPECT_EQ(duree, 4);
    // Before the session day: negative, not clipped.
    EXPECT_TRUE(Q.PlaceEtDureeDansSession(session, Cours(1, 2), place, duree));
    // (1 - 2) * 2 = -2: the place counts from the start of the session day, which the course
    // precedes.
    EXPECT_EQ(place, -2);
    EXPECT_FALSE(Q.PlaceEtDureeDansSession(999, Cours(1, 2), place, duree));
}

TEST_F(PlacesSessionConseil, DatesDesPlaces) {
    const uint32_t session = Session(u"S"_s);
    // Session day 1 is the Monday after the Friday; day 0 the Friday itself.
    EXPECT_EQ(Q.DateDeLaPlace(0, session), J(2021, 9, 3));
    EXPECT_EQ(Q.DateDeLaPlace(8, session), J(2021, 9, 6));
    // The last valid place: 63 / 8 = 7, the eighth working day.
    EXPECT_EQ(Q.DateDeLaPlace(63, session), J(2021, 9, 14));
    EXPECT_EQ(Q.SemaineDeLaPlace(8, session), 2);
    // EXPECT_THROW checks the type alone; catching the exception lets its message be compared too.
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        Q.DateDeLaPlace(64, session);
        ADD_FAILURE() << "a place past the session";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Argument invalide, place en dehors de la session conseil"_s);
    }
    EXPECT_THROW(Q.DateDeLaPlace(0, 999), Exception);
    // From a Friday to the next Tuesday: day 1 is the Monday, and no place goes past the
    // Tuesday, whatever the days.
    const uint32_t courte =
        Session(u"Courte"_s, [](TypeSessionConseil &s) { s.DateFin = J(2021, 9, 7); });
    EXPECT_EQ(Q.DateDeLaPlace(8, courte), J(2021, 9, 6));
    // Place 40 would be day 5, Friday 10 September. It passes the limit because PlacesDansSession
    // is still 64, and the date is then held at DateFin.
    EXPECT_EQ(Q.DateDeLaPlace(40, courte), J(2021, 9, 7));
    const uint32_t sansJour =
        Session(u"Sans jour"_s, [](TypeSessionConseil &s) { s.DureeParJour = 0; });
    // Without places per day the day can't be worked out: the null date comes back, not an
    // exception.
    EXPECT_EQ(Q.DateDeLaPlace(8, sansJour), 0.0);

    EXPECT_EQ(Dates.SemaineDeLaDate(J(2021, 9, 8)), 2);
    // 30 August precedes the first school day but belongs to the same Monday-to-Sunday week, so it
    // is in week 1.
    EXPECT_EQ(Dates.SemaineDeLaDate(J(2021, 8, 30)), 1);
}

TEST_F(PlacesSessionConseil, PlacesDesSemaines) {
    const uint32_t session = Session(u"S"_s);
    // Monday place 3 for two places over weeks 1 to 4: week 1 is before the session, week 4
    // after it; Monday 6 is its second working day, Monday 13 its seventh.
    const TypeListePlaceEtDuree l =
        Q.PlacesDansLaSession(session, TypePlaceEtDuree::Create(3, 2, TypeGenrePeriode::SemaineAB,
                                                                Semaines({1, 2, 3, 4})));
    // One entry per week kept, because the same weekday falls on another session place each week:
    // 1 * 8 + 2 = 10, then 6 * 8 + 2 = 50.
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetVal(0),
              TypePlaceEtDuree::Create(10, 4, TypeGenrePeriode::SemaineAB, Semaines({2})));
    EXPECT_EQ(l.GetVal(1),
              TypePlaceEtDuree::Create(50, 4, TypeGenrePeriode::SemaineAB, Semaines({3})));

    uint32_t place = 3, duree = 2;
    // The refusal leaves 3 and 2 in place, so the next call starts from the same timetable values.
    EXPECT_FALSE(Q.ConvertirPlaceDeSemaine(session, 1, place, duree));
    EXPECT_EQ(place * 100 + duree, 302u);
    EXPECT_TRUE(Q.ConvertirPlaceDeSemaine(session, 2, place, duree));
    EXPECT_EQ(place * 100 + duree, 1004u);

    const uint32_t lundi = Cours(3, 2);
    EXPECT_TRUE(Q.EstCoursALaDateDansSession(lundi, session, J(2021, 9, 6)));
    EXPECT_FALSE(Q.EstCoursALaDateDansSession(lundi, session, J(2021, 9, 7)));
    // A Monday too, but before DateDebut: the weekday alone is not enough.
    EXPECT_FALSE(Q.EstCoursALaDateDansSession(lundi, session, J(2021, 8, 30)));
    EXPECT_FALSE(Q.EstCoursALaDateDansSession(999, session, J(2021, 9, 6)));
    EXPECT_TRUE(Q.PlaceDuCoursALaDate(session, lundi, J(2021, 9, 13), place, duree));
    EXPECT_EQ(place * 100 + duree, 5004u);
    EXPECT_FALSE(Q.PlaceDuCoursALaDate(session, lundi, J(2021, 9, 14), place, duree));
}

TEST_F(PlacesSessionConseil, ConseilDansLaGrille) {
    const uint32_t session = Session(u"S"_s);
    // Session place 10 for three: day 1 (Monday 6, week 2), its place 2 of the day is
    // timetable place 1 after the session's start; 1.5 timetable places round to 2.
    const uint32_t conseil = Cours(10, 3);
    int32_t semaine = 0, jour = 0, place = 0, duree = 0;
    ASSERT_TRUE(Q.PlaceDansGrilleDuConseil(conseil, session, semaine, jour, place, duree));
    EXPECT_EQ(semaine, 2);
    // Days count from 0 for Monday.
    EXPECT_EQ(jour, 0);
    EXPECT_EQ(place, 3);
    EXPECT_EQ(duree, 2);
    const uint32_t sansPlaces =
        Session(u"S0"_s, [](TypeSessionConseil &s) { s.PlacesParSequence = 0; });
    EXPECT_FALSE(Q.PlaceDansGrilleDuConseil(conseil, sansPlaces, semaine, jour, place, duree));
    EXPECT_FALSE(Q.PlaceDansGrilleDuConseil(999, session, semaine, jour, place, duree));
}

TEST_F(PlacesSessionConseil, DomainesDesSessions) {
    const uint32_t session = Session(u"S"_s);
    const uint32_t plusTard = Session(u"Plus tard"_s, [](TypeSessionConseil &s) {
        s.DateDebut = J(2021, 10, 4);
        s.DateFin = J(2021, 10, 8);
    });
    // A week touched by a single day counts: Friday 3 is in week 1 and Tuesday 14 in week 3.
    EXPECT_EQ(Domaines.DomaineDeLaSession(session), Semaines({1, 2, 3}));
    EXPECT_THROW(Domaines.DomaineDeLaSession(999), EExceptionArticleInexistant);
    // One shared week is enough: week 3 is the first session's last, and week 6 holds 4 to 8
    // October.
    EXPECT_EQ(Domaines.SessionsSurDomaine(Semaines({3, 6})).Items(),
              TableauCardinal({session, plusTard}));
    EXPECT_EQ(Domaines.SessionsSurDomaine(Semaines({2})).Items(), TableauCardinal({session}));
    EXPECT_EQ(Domaines.SessionsSurDomaine(TypeDomaine()).Count(), 0);
}
