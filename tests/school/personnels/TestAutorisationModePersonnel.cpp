// The older layouts of the staff rights, converted into the current record of one way of
// connecting.
#include "school/personnels/AutorisationModePersonnel.h"

#include <gtest/gtest.h>

// Sets at least one right in most sub-records and compares the results as whole records, so that
// rights dropped, moved or granted by the conversion all show.
TEST(AutorisationPersonnelAncienne, RubriqueAvant26) {
    TypeRubriqueAutorisationAvant26 a{};
    a.SaisieAutorisee = true;
    a.AutAbsence.AutoriserSaisie_Absence = true;
    // This right and the next are set to prove that they are dropped: they appear neither in the
    // absence rights nor in the roll-call sheet, which stays empty.
    a.AutAbsence.AutoriserAppelAuNomDuProf_NouvelleFeuille = true;
    a.AutAbsence.AutoriserAppelAuNomDuProf_AutresObservations = true;
    a.AutAbsence.AutoriserSaisieAbsencesDemiPension = true;
    a.AutEleve = {true, true, false};
    a.AutPunition = {true, false, true};
    // Leaves no trace: the expected communication record below holds ConsulterMenus and the two
    // rights the conversion grants, and nothing else.
    a.AutCommunication.UniquementMesEvenements = true;
    a.AutCommunication.ConsulterMenus = true;
    a.AutInfos = {true, false, true, false};
    a.AccesTAVSalles = true;
    // Searching for a free slot does not open room or equipment booking: the booking record is
    // expected empty.
    a.RechercherCreneau = true;
    a.AccesTravailAFaire = true;
    const TypeRubriqueAutorisation r = a.Convert();

    EXPECT_TRUE(r.SaisieAutorisee);
    TypeAutorisationAbsencePersonnel absence{};
    absence.AutoriserSaisie_Absence = absence.AutoriserSaisieAbsencesDemiPension = true;
    EXPECT_EQ(r.AutAbsence, absence);
    // No roll-call right, 0 days open; the old room timetable is lost.
    EXPECT_EQ(r.AutFeuilleAppel, TypeAutorisationFeuilleAppelCommun{});
    EXPECT_EQ(r.AutAccesTAV, TypeAutorisationAccesTAV{});
    EXPECT_EQ(r.AutReservationSalleMateriel, TypeAutorisationReservationSalleMateriel{});
    EXPECT_EQ(r.AutEleve, (TypeAutorisationEleve{true, false, true, false, false, false}));
    // The three old flags {true, false, true} are spread over a much longer record: the two that
    // are set come out in fourth and eleventh place, and the rest stay false.
    EXPECT_EQ(r.AutPunition,
              (TypeAutorisationPunitionPersonnel{false, false, false, true, false, false, false,
                                                 false, false, false, true}));
    TypeAutorisationCommunication communication{};
    // PublierListeDiffusion and AutAlerte are not in the old record; the conversion grants both.
    communication.ConsulterMenus = communication.PublierListeDiffusion = true;
    communication.AutAlerte = true;
    EXPECT_EQ(r.AutCommunication, communication);
    EXPECT_EQ(r.AutInfos, (TypeAutorisationInfosPersonnel{true, false, true, false}));
    EXPECT_EQ(r.AutTrombinoscope, (TypeAutorisationTrombinoscope{true, false, false, true, true}));
    EXPECT_EQ(r.AutIntendance, (TypeAutorisationIntendancePersonnel{true, true}));
}

// In this layout the roll call already has its own sub-record, so its rights and its 7 days are
// carried over, where the conversion from before 26 leaves the sheet empty.
TEST(AutorisationPersonnelAncienne, RubriqueAvant27) {
    TypeRubriqueAutorisationAvant27 a{};
    a.AutAbsence.ConsulterDispense = true;
    a.AutFeuilleAppel.SaisieAppelRetard = true;
    a.AutFeuilleAppel.SaisieNbJoursAvant = 7;
    a.AutEleve = {false, false, false, true, true};
    a.AutCommunication.SaisirActualites = true;
    a.AutInfos.AccesPageAccueil = true;
    // These flags leave AutInfos: {false, true, true} gives false then true as the last two
    // photo-board flags, and true for AutContactVS in the communication rights.
    a.AutInfos.AutProfesseurPersonnel = {false, true, true};
    // The viewing rights are not copied by position: {true, true, false, true, false} becomes
    // {true, false, true, false, false}.
    a.AutAccesTAV = {true, true, false, true, false};
    a.AutCompetence.SaisirEvaluations = true;
    a.AutCompetence.ValiderItems = true;
    a.AutCompetence.AccesPilier3 = true;
    const TypeRubriqueAutorisation r = a.Convert();

    EXPECT_TRUE(r.AutAbsence.ConsulterDispense);
    TypeAutorisationFeuilleAppelCommun appel{};
    appel.SaisieAppelRetard = true;
    appel.SaisieNbJoursAvant = 7;
    EXPECT_EQ(r.AutFeuilleAppel, appel);
    EXPECT_EQ(r.AutEleve, (TypeAutorisationEleve{false, false, true, true, false, false}));
    // The teachers' photo board and the school-life contact as the old record had them.
    EXPECT_EQ(r.AutTrombinoscope,
              (TypeAutorisationTrombinoscope{false, false, false, false, true}));
    EXPECT_TRUE(r.AutCommunication.AutContactVS && r.AutCommunication.SaisirActualites &&
                r.AutCommunication.PublierListeDiffusion && r.AutCommunication.AutAlerte);
    EXPECT_EQ(r.AutInfos, (TypeAutorisationInfosPersonnel{false, true, false, false}));
    EXPECT_EQ(r.AutAccesTAV, (TypeAutorisationAccesTAV{true, false, true, false, false}));
    TypeAutorisationCompetencePersonnel competence{};
    // SaisirEvaluations is split into its two current rights. AccesReleves also comes out true,
    // although the old record sets no right of that name.
    competence.SaisirEvaluationsGrillesMatiere = competence.SaisirEvaluationsGrillesDomaine = true;
    competence.ValiderItems = competence.AccesReleves = true;
    EXPECT_EQ(r.AutCompetence, competence);
    // Nothing in the old record asks for these two rights; the conversion supplies them.
    EXPECT_EQ(r.AutIntendance, (TypeAutorisationIntendancePersonnel{true, true}));
}

TEST(AutorisationPersonnelAncienne, RubriqueAvant2017) {
    TypeRubriqueAutorisationAvant2017 a{};
    a.AutTrombinoscope = {true, true, true, false, false};
    a.AutReservationSalleMateriel = {true, false, true, 3};
    a.AutAccesTAV.AccesTAVMateriels = true;
    a.AutEleve = {true, false, true, false, true};
    a.AutPunition.SaisirIncidents = true;
    a.AutCommunication.SaisirMenus = true;
    a.AutCompetence.AccesAncienSocle = a.AutCompetence.SaisieAncienSocle = true;
    // The right to request work counts only together with access to the work: {false, true} loses
    // the request, while access without request is kept as it is.
    const struct {
        const char *nom;
        TypeAutorisationIntendancePersonnel avant, apres;
    } intendances[] = {
        {"demande sans accès", {false, true}, {false, false}},
        {"demande et accès", {true, true}, {true, true}},
        {"accès seul", {true, false}, {true, false}},
    };
    for (const auto &c : intendances) {
        // Only this sub-record changes from row to row; the last row stays in place for the
        // conversion below, which does not look at it.
        a.AutIntendance = c.avant;
        EXPECT_EQ(a.Convert().AutIntendance, c.apres) << c.nom;
    }
    const TypeRubriqueAutorisation r = a.Convert();
    EXPECT_EQ(r.AutTrombinoscope, a.AutTrombinoscope);
    // The booking rights are carried whole, including the count of 3 cycles.
    EXPECT_EQ(r.AutReservationSalleMateriel, a.AutReservationSalleMateriel);
    EXPECT_TRUE(r.AutAccesTAV.AccesTAVMateriels && r.AutPunition.SaisirIncidents &&
                r.AutCommunication.SaisirMenus && r.AutCommunication.AutAlerte);
    // The two earlier layouts have PublierListeDiffusion granted by the conversion; this one
    // leaves it false, although AutAlerte is still granted.
    EXPECT_FALSE(r.AutPunition.AutoriserEnvoi_Courrier || r.AutCommunication.PublierListeDiffusion);
    // The five old flags keep their places and the sixth, new one is false.
    EXPECT_EQ(r.AutEleve, (TypeAutorisationEleve{true, false, true, false, true, false}));
    EXPECT_TRUE(r.AutCompetence.AccesAncienSocle && r.AutCompetence.SaisieAncienSocle);
}

// Whatever the generation, a converted record never allows the teachers' absences.
TEST(AutorisationPersonnelAncienne, JamaisLesAbsencesDesProfesseurs) {
    TypeRubriqueAutorisationAvant26 a26{};
    TypeRubriqueAutorisationAvant27 a27{};
    TypeRubriqueAutorisationAvant2017 a2017{};
    // Setting one stored right shows that the records really are converted: a result that was
    // merely empty would pass the first check below but fail the second.
    a26.SaisieAutorisee = a27.SaisieAutorisee = a2017.SaisieAutorisee = true;
    for (const TypeRubriqueAutorisation &r : {a26.Convert(), a27.Convert(), a2017.Convert()}) {
        EXPECT_FALSE(r.AutAbsenceProf.AccesAbsenceProfs);
        EXPECT_TRUE(r.SaisieAutorisee);
    }
}
