/*
 * Checks which courses get in the way of a class council session, and how many session places they
 * take, against a small school base built afresh for each test. The fixture creates one session,
 * one council and one teacher linked to that council's course. Each test then adds courses for the
 * same teacher, sometimes with priorities, unavailabilities or cancellations, before asking the
 * queries. Two numberings coexist: timetable places, ten to a day, and session places, four to a
 * day. Numbers such as Session + 100 stand for records that were not created, for which the
 * queries must answer false, empty or zero.
 */
#include "school/requetes/RequetesCoursGenantsConseil.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/conseils/PrioriteCoursGenant.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Conseil.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using G = TypeGenreRessource;

namespace {
// Week 6 runs from Monday 4 to Friday 8 October 2021. The session's day starts at the
// timetable's 17:00 place (place 8), two session places per one-hour sequence, four a day;
// its council sits at session place 0 with the teacher Martin.
struct TCoursGenantsEssai : TAnneeScolaireEssai {
    // Bound while the fixture is being constructed, before SetUp runs, so Base must already be
    // valid once the parent class is constructed.
    TRequetesCoursGenantsConseil &Q = *Base->RequetesCoursGenantsConseil;
    uint32_t Session = 0, Conseil = 0, Prof = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        // The order matters: the council needs the session's number, and the link needs both the
        // council's course and the teacher.
        Session = CreerSessionConseil(*Base, J(2021, 10, 4), J(2021, 10, 8));
        Conseil = CreerConseil(*Base, Session, 0, Pose);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        LierAuCours(*Base, Base->XiConseilDeClasse->GetNumeroCours(Conseil), G::Professeur, Prof);
    }
    // A course of the teacher at timetable place APlace (Monday 16:00-18:00 for 7), two
    // places long, over weeks 5 to 7: it takes the session's first sequence on Monday.
    uint32_t Cours(uint32_t APlace = 7, TypeEtatCours AEtat = Pose) {
        // Weeks 5 to 7 surround week 6, so the course also exists outside the session's dates.
        const uint32_t c = CreerCours(*Base, Semaines(5, 7), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = 2;
            r.DomaineCours = Semaines(5, 7);
            r.Etat = AEtat;
        });
        // This link gives the course and the council a common teacher, through whom the council
        // and participant tests find the course.
        LierAuCours(*Base, c, G::Professeur, Prof);
        return c;
    }
    // Stores a priority for this course in this session only. A course without such a record
    // counts as pcgObligatoire.
    void Marquer(uint32_t ACours, TypePrioriteCoursGenant APriorite) {
        Base->XiCoursGenantSession->Creer(TypeCoursGenantSession{0, Session, ACours, APriorite});
    }
    // Both bounds are session places, not timetable places, and both are included: (13, 13) blocks
    // one place.
    void Indisponible(uint32_t ADebut, uint32_t AFin) {
        Base->XiIndisponibiliteParticipantConseil->Creer(
            TypeIndisponibiliteParticipantConseil{0, Session, ADebut, AFin, PC_Professeur, Prof});
    }
};
} // namespace

TEST_F(TCoursGenantsEssai, CoursGenant) {
    // Adding 10 to a place moves it one day on, so 17 is Tuesday at the same hour as 7. Place 1 is
    // on Monday, well before the session's hours begin.
    const uint32_t soir = Cours(), matin = Cours(1), nonPose = Cours(17, APoser);
    const TDateTime lundi = J(2021, 10, 4), mardi = J(2021, 10, 5);
    const struct {
        const char *Cas;
        uint32_t Cours;
        // A date of 0 asks about the whole session; any other date limits the question to that
        // day.
        TDateTime Date;
        bool PlacesSeuls;
        bool Genant;
    } cas[] = {
        {"whole session", soir, 0, true, true},
        {"on its day", soir, lundi, true, true},
        {"another day", soir, mardi, true, false},
        {"morning course, whole session", matin, 0, true, true},
        {"morning course, on its day", matin, lundi, true, true},
        {"morning course, another day", matin, mardi, true, false},
        {"unplaced, placed only", nonPose, 0, true, false},
        {"unplaced", nonPose, 0, false, true},
        {"missing course", 9999, 0, false, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Q.EstCoursGenant(c.Cours, Session, c.Date, c.PlacesSeuls, false, {}), c.Genant)
            << c.Cas;
    EXPECT_FALSE(Q.EstCoursGenant(soir, Session + 100, 0, false, false, {}));

    // Outside the session's weeks, and cancelled over them.
    const uint32_t tard = CreerCours(*Base, Semaines(8, 9), [](TypeCours &r) {
        r.Place = 7;
        r.Duree = 2;
        r.DomaineCours = Semaines(8, 9);
    });
    EXPECT_FALSE(Q.EstCoursGenant(tard, Session, 0, false, false, {}));
    AnnulerCours(*Base, soir, cacManuelle, Semaines(6, 6));
    // The last argument lists the cancellation causes to take into account. With an empty set, or
    // one holding only another cause, the cancelled course still hinders; with cacManuelle in it,
    // it no longer does.
    EXPECT_TRUE(Q.EstCoursGenant(soir, Session, 0, false, false, {}));
    EXPECT_FALSE(Q.EstCoursGenant(soir, Session, 0, false, false, {cacManuelle}));
    EXPECT_TRUE(Q.EstCoursGenant(soir, Session, 0, false, false, {cacAbsence}));
}

// A course the session marks not compulsory still hinders, unless the priority is asked
// for; it never takes places.
TEST_F(TCoursGenantsEssai, PrioriteEtConseil) {
    const uint32_t mercredi = Cours(27), jeudi = Cours(37);
    const TDateTime mercrediDate = J(2021, 10, 6);
    int32_t places = -1, deja = -1;
    EXPECT_EQ(Q.PrioriteCoursGenant(mercredi, Session), pcgObligatoire);
    // Wednesday's course covers timetable places 27 and 28, and the session's day starts at 28.
    // One shared hour at two session places per hour gives 2.
    Q.PlacesGeneesDeCours(Session, mercredi, mercrediDate, {}, places, deja);
    EXPECT_EQ(places, 2);
    EXPECT_EQ(deja, 0);
    Marquer(mercredi, pcgNonObligatoire);
    EXPECT_EQ(Q.PrioriteCoursGenant(mercredi, Session), pcgNonObligatoire);

    EXPECT_EQ(Q.CoursGenantsDuConseil(Conseil, 0, false, false, {}),
              TypeEnsembleCardinal({mercredi, jeudi}));
    // Here the first flag is the one that drops non-compulsory courses, whereas in EstCoursGenant
    // the first flag keeps placed courses only. Swapping them would compile without complaint.
    EXPECT_EQ(Q.CoursGenantsDuConseil(Conseil, 0, true, false, {}), TypeEnsembleCardinal({jeudi}));
    EXPECT_EQ(Q.CoursGenantsDuConseil(Conseil, J(2021, 10, 7), false, false, {}),
              TypeEnsembleCardinal({jeudi}));
    EXPECT_TRUE(Q.CoursGenantsDuConseil(Conseil + 100, 0, false, false, {}).IsEmpty());

    // The same call gave 2 before the course was marked; both outputs are overwritten, not added
    // to.
    Q.PlacesGeneesDeCours(Session, mercredi, mercrediDate, {}, places, deja);
    EXPECT_EQ(places, 0);
    EXPECT_EQ(deja, 0);
    Q.PlacesGeneesDeCours(Session, jeudi, J(2021, 10, 7), {}, places, deja);
    EXPECT_EQ(places, 2);
    EXPECT_EQ(deja, 0);
}

TEST_F(TCoursGenantsEssai, CoursGenantsDeParticipant) {
    const uint32_t soir = Cours();
    const TDateTime lundi = J(2021, 10, 4);
    // Both filters are on, and the course passes them because it is placed and has no priority
    // record.
    EXPECT_EQ(Q.CoursGenantsDeParticipant(Session, PC_Professeur, Prof, lundi, true, true, {}),
              TypeEnsembleCardinal({soir}));
    EXPECT_TRUE(
        Q.CoursGenantsDeParticipant(Session, PC_Professeur, Prof, J(2021, 10, 6), true, true, {})
            .IsEmpty());
    // The number is still the teacher's; only the participant kind differs, so a number has
    // meaning only together with its kind.
    EXPECT_TRUE(Q.CoursGenantsDeParticipant(Session, PC_Responsable, Prof, lundi, false, false, {})
                    .IsEmpty());
    EXPECT_TRUE(
        Q.CoursGenantsDeParticipant(Session + 100, PC_Professeur, Prof, lundi, false, false, {})
            .IsEmpty());
}

// Thursday's course takes session places 12 and 13; the teacher cannot attend place 13.
// Monday's course overlaps the council he must attend, which cancels it that week: it
// takes no place.
TEST_F(TCoursGenantsEssai, PlacesGenees) {
    Cours();
    const uint32_t jeudi = Cours(37);
    // Thursday's session places run from 12 to 15, and the course takes the first two. Blocking 13
    // makes one of them already unavailable, hence the expected 2 and 1.
    Indisponible(13, 13);
    const struct {
        const char *Cas;
        uint32_t Session;
        TypeParticipantConseil Genre;
        int32_t Places, Deja;
    } cas[] = {
        {"teacher", Session, PC_Professeur, 2, 1},
        {"guardian", Session, PC_Responsable, 0, 0},
        {"staff", Session, PC_Personnel, 0, 0},
        {"unknown session", Session + 100, PC_Professeur, 0, 0},
    };
    for (const auto &c : cas) {
        // Starting from -1 shows that the query really writes its zeros, even for an unknown
        // session.
        int32_t places = -1, deja = -1;
        Q.PlacesGeneesDeParticipant(c.Session, Prof, c.Genre, places, deja);
        EXPECT_EQ(places, c.Places) << c.Cas;
        EXPECT_EQ(deja, c.Deja) << c.Cas;
    }

    // This query takes the unavailable places from its caller. With 12 and 13 both given, the
    // second count is 2, although only 13 is recorded for the teacher.
    const TypeEnsembleCardinal indisponibles{12, 13};
    const struct {
        const char *Cas;
        uint32_t Session;
        int32_t Places, Deja;
    } parCours[] = {
        {"course's places", Session, 2, 2},
        {"session 0", 0, 0, 0},
        {"unknown session", Session + 100, 0, 0},
    };
    for (const auto &c : parCours) {
        int32_t places = -1, deja = -1;
        Q.PlacesGeneesDeCours(c.Session, jeudi, J(2021, 10, 7), indisponibles, places, deja);
        EXPECT_EQ(places, c.Places) << c.Cas;
        EXPECT_EQ(deja, c.Deja) << c.Cas;
    }
}

// Cancelled by the session itself, a course stays among the hindered ones; cancelled for
// a teacher's absence over all its session weeks, it goes.
TEST_F(TCoursGenantsEssai, CoursGenesMaintenus) {
    const uint32_t deplace = Cours(), absent = Cours(17), present = Cours(27);
    Marquer(deplace, pcgAnnule);
    const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(
        TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
    TypeAbsenceRessource absence{};
    absence.GenreRessource = G::Professeur;
    absence.NumeroRessource = Prof;
    absence.NumeroMotif = motif;
    // Timetable places 10 to 19 are the whole of Tuesday, which contains the course at 17 and 18.
    absence.PlaceDebut = 10;
    absence.PlaceFin = 19;
    // The absence's number ties the cancellation to it. Week 6 is the session's only week, so the
    // course is cancelled for all of it despite running from 5 to 7.
    AnnulerCours(*Base, absent, cacAbsence, Semaines(6, 6),
                 Base->XiAbsenceRessource->Creer(absence));
    // Shows first that the course counts as not held in week 6 when all causes are considered, so
    // its presence in the next result does not come from its being held.
    EXPECT_TRUE(Q.CoursNonAssureSurDomaine(deplace, Semaines(6, 6), ToutesCausesAnnulation));
    EXPECT_EQ(Q.CoursGenesMaintenus(Session), TypeEnsembleCardinal({deplace, present}));
    EXPECT_TRUE(Q.CoursGenesMaintenus(Session + 100).IsEmpty());
}
