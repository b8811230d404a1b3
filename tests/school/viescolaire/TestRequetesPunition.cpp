/*
 * Checks the queries on punishments: when, where and under whom they are carried out, how long
 * they last, which motives and incidents they have, and which exclusions from course touch a
 * place. A punishment has scheduling rows, and a scheduling row may point to a postponement whose
 * date, place, location and supervisor then take over. The first fixture builds such chains on a
 * plain discipline school. The second uses the pupil school with a real course, because exclusions
 * are compared with the timetable. In both, helpers write rows and return their numbers, and the
 * tests compare these with the answers read through Q.
 */
#include "school/viescolaire/RequetesPunition.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/GenreLieuDossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/GenreRessourcePunitionSanction.h"
#include "school/viescolaire/InfosProgrammationRetenue.h"
#include "school/viescolaire/LieuDossier.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/PlaceDuJour.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Holds two pupils and three kinds of punishment, created while the members are initialised. Kinds
// and genres are distinct: a test may create a second kind of the same genre with other settings.
struct TRequetesPunitionEssai : TDisciplineEssai {
    TRequetesPunition &Q = *Base->RequetesPunition;
    uint32_t Anne = Eleve(u"Anne"_s), Bruno = Eleve(u"Bruno"_s);
    uint32_t Retenue = NaturePunition(GP_Retenues);
    uint32_t Tig = NaturePunition(GP_TIG);
    uint32_t Devoir = NaturePunition(GP_Devoir);

    void SetUp() override {
        TDisciplineEssai::SetUp();
        // The hours are added once the base set-up is done; the tests that turn places into times
        // of day count on them.
        Horaires();
    }
    // A length of 55 minutes tells places and hours apart: place 2 starts at 08:00 plus 110
    // minutes, not at 10:00.
    void Places55Minutes() { Base->ParametresGrille->SetDureeSequence(55.0 / 1440); }
    // A detention of Anne's dated on AJour.
    uint32_t Retenir(TDateTime AJour, uint32_t APlace = PlaceDuJourAucune, int32_t ADuree = 0,
                     uint32_t ANature = 0) {
        // A default argument cannot name a member, so kind 0 stands for Retenue. A new punishment
        // is created at each call, and the number returned is that of its scheduling row.
        return Programmation(Punition(Anne, ANature ? ANature : Retenue), AJour, APlace, ADuree);
    }
    // Overwrites both supervisors of an existing row, so passing 0 clears the one not wanted.
    void Surveillee(uint32_t AProgrammation, uint32_t APersonnel, uint32_t AProfesseur) {
        TypeProgrammationPunition r = *Base->XiProgrammationPunition->Get(AProgrammation);
        r.NumeroPersonnelSurveillant = APersonnel;
        r.NumeroProfesseurSurveillant = AProfesseur;
        Base->XiProgrammationPunition->Modifier(AProgrammation, r);
    }
    // The postponement is created on its own; it has no effect until the caller writes its number
    // in a scheduling row.
    uint32_t ReportSurveille(TDateTime AJour, uint32_t APersonnel, uint32_t AProfesseur) {
        TypeReportPunition r{};
        r.DateReport = AJour;
        r.NumeroPersonnelSurveillant = APersonnel;
        r.NumeroProfesseurSurveillant = AProfesseur;
        return Base->XiReportPunition->Creer(r);
    }
};

} // namespace

TEST_F(TRequetesPunitionEssai, ValeursEffectivesDUneProgrammation) {
    const uint32_t lieu = Base->XiLieuDossier->Creer(
        TypeLieuDossier{0, OCLD_Utilisateur, LD_DirIzirorar, u"Salle d'étude"_s});
    // The postponement carries a time of day, 0.6, which must be gone from the dates read below.
    const uint32_t report = Report(Lundi + 3 + 0.6, 4, lieu);
    // The original values, Monday at place 2 without a location, differ from the postponed ones,
    // so each answer shows which row it came from.
    const uint32_t reportee = Programmation(Punition(Anne, Retenue), Lundi, 2, 60, report);
    const uint32_t simple = Retenir(Lundi + 1, 0);
    // The last argument chooses the source: true lets the postponement take over, false reads the
    // scheduling row alone.
    EXPECT_EQ(Q.DateExecutionEffective(reportee, true), Lundi + 3);
    EXPECT_EQ(Q.DateExecutionEffective(reportee, false), Lundi);
    EXPECT_EQ(Q.PlaceExecutionEffective(reportee, true), 4u);
    EXPECT_EQ(Q.PlaceExecutionEffective(reportee, false), 2u);
    EXPECT_EQ(Q.LieuExecutionEffectif(reportee, true), lieu);
    EXPECT_EQ(Q.LieuExecutionEffectif(reportee, false), 0u);
    EXPECT_EQ(Q.DateDuReport(reportee), Lundi + 3);
    EXPECT_EQ(Q.LieuDuReport(reportee), lieu);
    // Without a postponement, asking for it falls back on the row's own values.
    EXPECT_EQ(Q.DateExecutionEffective(simple, true), Lundi + 1);
    // Place 0 is a real place, the first of the day, so it must not be taken for a missing one.
    EXPECT_EQ(Q.PlaceExecutionEffective(simple, true), 0u);
    EXPECT_EQ(Q.DateDuReport(simple), 0);
    // A missing place is PlaceDuJourAucune, whether the row has none or the row itself does not
    // exist.
    EXPECT_EQ(Q.PlaceExecutionEffective(Retenir(Lundi), true), PlaceDuJourAucune);
    EXPECT_EQ(Q.PlaceExecutionEffective(0, true), PlaceDuJourAucune);
    EXPECT_EQ(Q.LieuDuReport(0), 0u);
}

TEST_F(TRequetesPunitionEssai, InfosProgrammationRetenue) {
    Places55Minutes();
    // Minutes are written as fractions of a day, 1 / 1440, so the expected times read as 08:00
    // plus a number of minutes.
    const TDateTime h8 = 8.0 / 24, minute = 1.0 / 1440;
    struct Cas {
        uint32_t Place;
        int32_t Duree;
        uint32_t PlaceFin;
        TDateTime HoraireFin;
        bool HorsGrille;
    };
    // The end is excluded when the last place is sought. From place 2, 90 minutes run from minute
    // 110 to 200 and end in place 3, while 55 minutes stop at 165, exactly where place 2 ends, and
    // stay in it. A duration of 0 keeps the starting place. The grid closes at minute 550, which a
    // detention may reach without being outside it.
    const Cas cas[] = {
        // 90 minutes from place 2 take two places.
        {2, 90, 3, h8 + 200 * minute, false},
        {2, 55, 2, h8 + 165 * minute, false},
        {2, 0, 2, h8 + 110 * minute, false},
        {9, 55, 9, h8 + 550 * minute, false},
        // Beyond the grid: starting at the day's end, or ending past its last place.
        {10, 30, 10, h8 + 580 * minute, true},
        {8, 120, 10, h8 + 560 * minute, true},
        // Past midnight the end is the day's last instant.
        {9, 600, 19, HoraireFinMaximal, true},
    };
    for (const Cas &c : cas) {
        const uint32_t n = Retenir(Lundi, c.Place, c.Duree);
        const TypeInfosProgrammationRetenue r = Q.InfosProgrammationRetenue(n, false);
        EXPECT_EQ(r.Date, Lundi);
        EXPECT_EQ(r.PlaceDebut, c.Place);
        // Read in units of 1440 to the day, the duration comes back in minutes.
        EXPECT_EQ(r.Duree.DureeEnUnites(1440), c.Duree);
        EXPECT_NEAR(r.HoraireDebut, h8 + c.Place * 55 * minute, 1e-9) << c.Place;
        EXPECT_NEAR(r.HoraireFin, c.HoraireFin, 1e-9) << c.Place << " " << c.Duree;
        // The last place follows the full duration, even when the time is cut at midnight: place 9
        // starts at minute 495, 600 more make 1095, which falls in place 19, although the day
        // itself ends at minute 960.
        EXPECT_EQ(r.PlaceFin, c.PlaceFin) << c.Place << " " << c.Duree;
        EXPECT_EQ(r.HorsGrille, c.HorsGrille) << c.Place << " " << c.Duree;
        // Running outside the grid does not stop a detention from counting as scheduled.
        EXPECT_TRUE(r.EstProgrammee());
    }
    // Fixes the constant at 23:59:59.059, compared in milliseconds since a fraction of a day would
    // hide a small difference.
    EXPECT_NEAR(HoraireFinMaximal * 86400000.0, 86399059.0, 1e-3);
}

TEST_F(TRequetesPunitionEssai, InfosProgrammationRetenueIncomplete) {
    // Undated: empty, unless forced.
    const uint32_t nonDatee = Retenir(0, 3, 45);
    // The row does hold place 3 and 45 minutes, so the zeros show that an undated row is not read
    // at all.
    EXPECT_EQ(Q.InfosProgrammationRetenue(nonDatee, false).PlaceDebut, 0u);
    EXPECT_EQ(Q.InfosProgrammationRetenue(nonDatee, false).PlaceFin, 0u);
    EXPECT_EQ(Q.InfosProgrammationRetenue(nonDatee, false).Date, 0);
    const TypeInfosProgrammationRetenue forcee = Q.InfosProgrammationRetenue(nonDatee, true);
    EXPECT_EQ(forcee.Date, 0);
    EXPECT_EQ(forcee.PlaceDebut, 3u);
    EXPECT_EQ(forcee.Duree.DureeEnUnites(1440), 45);
    // The time of day depends on the place alone, so it is known even without a date.
    EXPECT_GT(forcee.HoraireDebut, 0);
    // Forcing fills in the values but does not make the detention scheduled: the date is still
    // missing.
    EXPECT_FALSE(forcee.EstProgrammee());
    // Without a place, the day and the duration only.
    const TypeInfosProgrammationRetenue sansPlace =
        Q.InfosProgrammationRetenue(Retenir(Lundi, PlaceDuJourAucune, 45), false);
    EXPECT_EQ(sansPlace.Date, Lundi);
    EXPECT_EQ(sansPlace.Duree.DureeEnUnites(1440), 45);
    EXPECT_EQ(sansPlace.HoraireDebut, 0);
    EXPECT_EQ(sansPlace.HoraireFin, 0);
    // Here 0 means nothing was computed, not the first place; EstProgrammee is what tells the two
    // apart.
    EXPECT_EQ(sansPlace.PlaceFin, 0u);
    EXPECT_FALSE(sansPlace.EstProgrammee());
    // A kind that is not scheduled, or of another genre, gives nothing.
    for (const uint32_t nature : {NaturePunition(GP_Retenues, false), Devoir}) {
        // Forcing is on, which shows that it lifts the need for a date but not the conditions on
        // the kind.
        const TypeInfosProgrammationRetenue r =
            Q.InfosProgrammationRetenue(Retenir(Lundi, 3, 45, nature), true);
        EXPECT_EQ(r.Date, 0);
        EXPECT_EQ(r.PlaceDebut, 0u);
    }
    EXPECT_EQ(Q.InfosProgrammationRetenue(0, true).Date, 0);
}

TEST_F(TRequetesPunitionEssai, ProgrammationsEntre) {
    const uint32_t lundi = Retenir(Lundi, 1);
    const uint32_t mardi = Retenir(Lundi + 1, 1, 0, Tig);
    const uint32_t devoir = Retenir(Lundi + 1, 2, 0, Devoir);
    // A row of the following week that no range below may return.
    Retenir(Lundi + 7, 1);
    // Postponed from the next week into Wednesday, of a genre outside the filter.
    const uint32_t report = Report(Lundi + 2 + 0.5, 3);
    // Its own date, Monday plus 8, is outside the week searched, so it can be found there only
    // through its postponement.
    const uint32_t reportee = Programmation(Punition(Bruno, Devoir), Lundi + 8, 1, 0, report);
    // Postponed out of the week.
    const uint32_t sortie =
        Programmation(Punition(Anne, Retenue), Lundi + 2, 1, 0, Report(Lundi + 9, 3));
    // An empty set of genres filters nothing.
    const TypeGenresPunition tous{};
    EXPECT_EQ(Q.ProgrammationsEntre(Lundi, Lundi + 4, tous),
              (TypeEnsembleCardinal{lundi, mardi, devoir, reportee}));
    // The filter drops devoir but keeps reportee, though both are of the same genre: rows found
    // through a postponement are not filtered by genre.
    EXPECT_EQ(Q.ProgrammationsEntre(Lundi, Lundi + 4, {GP_Retenues, GP_TIG}),
              (TypeEnsembleCardinal{lundi, mardi, reportee}));
    // Times of day in the bounds are ignored: from 1.5 to 1.2 looks reversed, yet it covers the
    // whole of Tuesday.
    EXPECT_EQ(Q.ProgrammationsEntre(Lundi + 1 + 0.5, Lundi + 1 + 0.2, tous),
              (TypeEnsembleCardinal{mardi, devoir}));
    // Only the postponed date counts: sortie is found at its new day, while reportee is no longer
    // found at Monday plus 8.
    EXPECT_EQ(Q.ProgrammationsEntre(Lundi + 8, Lundi + 9, tous), TypeEnsembleCardinal{sortie});
    EXPECT_EQ(Q.ProgrammationsDeLEleveEntre(Anne, Lundi, Lundi + 4, tous),
              (TypeEnsembleCardinal{lundi, mardi, devoir}));
    EXPECT_EQ(Q.ProgrammationsDeLEleveEntre(Bruno, Lundi, Lundi + 4, tous),
              TypeEnsembleCardinal{reportee});
    // The search by kind looks at no date, so both rows come back wherever they were moved.
    EXPECT_EQ(Q.ProgrammationsDeNature(Devoir), (TypeEnsembleCardinal{devoir, reportee}));
}

TEST_F(TRequetesPunitionEssai, ProgrammationsDeLEleveSurHoraire) {
    // Place k runs from 8 + k to 9 + k hours.
    const uint32_t neufHeures = Retenir(Lundi, 1, 60);
    const uint32_t onzeHeures = Retenir(Lundi, 3, 120, Tig);
    // Three rows that must stay out of the answers: a genre that is not a detention or the like, a
    // row without a place, and a kind that is not scheduled.
    Retenir(Lundi, 1, 60, Devoir);
    Retenir(Lundi, PlaceDuJourAucune, 60);
    const uint32_t autreNature = NaturePunition(GP_Autre, false);
    Retenir(Lundi, 1, 60, autreNature);
    const TDateTime h = 1.0 / 24;
    EXPECT_EQ(Q.ProgrammationsDeLEleveSurHoraire(Anne, Lundi, 9.5 * h, 11.5 * h),
              (TypeEnsembleCardinal{neufHeures, onzeHeures}));
    // From 10:12 to 10:48 the window falls in the gap and touches neither.
    EXPECT_EQ(Q.ProgrammationsDeLEleveSurHoraire(Anne, Lundi, 10.2 * h, 10.8 * h),
              TypeEnsembleCardinal{});
    // The window opens at 12:00, after the end of place 3, so the detention is found by its 120
    // minutes and not by its starting place.
    EXPECT_EQ(Q.ProgrammationsDeLEleveSurHoraire(Anne, Lundi, 12 * h, 14 * h),
              TypeEnsembleCardinal{onzeHeures});
    EXPECT_EQ(Q.ProgrammationsDeLEleveSurHoraire(Bruno, Lundi, 0, 23 * h), TypeEnsembleCardinal{});
}

TEST_F(TRequetesPunitionEssai, ProgrammationsSurveillees) {
    const uint32_t personnel = Personnel(u"Martin"_s), professeur = Professeur(u"Petit"_s);
    const uint32_t lundi = Retenir(Lundi), jeudi = Retenir(Lundi + 3), mardi = Retenir(Lundi + 1);
    Surveillee(lundi, personnel, 0);
    Surveillee(jeudi, personnel, 0);
    Surveillee(mardi, 0, professeur);
    // Jeudi's is postponed to next Monday, under the teacher.
    TypeProgrammationPunition r = *Base->XiProgrammationPunition->Get(jeudi);
    // The new supervisor comes with the postponement; the scheduling row itself still names the
    // member of staff.
    r.NumeroReportPunition = ReportSurveille(Lundi + 7, 0, professeur);
    Base->XiProgrammationPunition->Modifier(jeudi, r);
    const TypeIndividuAuteur duPersonnel{GIA_Personnel, personnel};
    const TypeIndividuAuteur duProfesseur{GIA_Professeur, professeur};
    // Jeudi is missing although its own date is in the range and its own supervisor matches: the
    // postponement replaces both.
    EXPECT_EQ(Q.ProgrammationsSurveillees(duPersonnel, Lundi, Lundi + 7),
              TypeEnsembleCardinal{lundi});
    EXPECT_EQ(Q.ProgrammationsSurveillees(duProfesseur, Lundi, Lundi + 4),
              TypeEnsembleCardinal{mardi});
    // The postponed day is the last of the range, which is included; with Monday plus 4 as the
    // end, it was not.
    EXPECT_EQ(Q.ProgrammationsSurveillees(duProfesseur, Lundi, Lundi + 7),
              (TypeEnsembleCardinal{jeudi, mardi}));
    // The teacher's number given as a member of staff finds nothing: genre and number must both
    // match.
    EXPECT_EQ(Q.ProgrammationsSurveillees(TypeIndividuAuteur{GIA_Personnel, professeur}, Lundi,
                                          Lundi + 7),
              TypeEnsembleCardinal{});
    // Rows hold 0 for a supervisor they lack, so number 0 must not be matched with them.
    EXPECT_EQ(
        Q.ProgrammationsSurveillees(TypeIndividuAuteur{GIA_Administratif, 0}, Lundi, Lundi + 7),
        TypeEnsembleCardinal{});
}

TEST_F(TRequetesPunitionEssai, DureePunitionEnMinutes) {
    Places55Minutes();
    const uint32_t exclusion = NaturePunition(GP_ExclusionCours, false);
    // An exclusion from course counts its duration in places, 2 times 55 minutes, whereas a
    // detention's 120 is already in minutes.
    EXPECT_EQ(Q.DureePunitionEnMinutes(Punition(Anne, exclusion, Lundi, 0, 2)), 110);
    EXPECT_EQ(Q.DureePunitionEnMinutes(Punition(Anne, Retenue, Lundi, 0, 120)), 120);
    EXPECT_EQ(Q.DureePunitionEnMinutes(0), 0);
}

TEST_F(TRequetesPunitionEssai, MotifsEtIncidents) {
    // The checks below rest on these settings: ancien is published and historised, vol requires a
    // file, insulte is none of these.
    const uint32_t insulte = Objet(u"Insulte"_s), ancien = Objet(u"Ancien"_s, true, true),
                   vol = Objet(u"Vol"_s, false, false, true);
    const uint32_t seule = Punition(Anne, Retenue, Lundi - 1);
    const uint32_t uneFois = Punition(Anne, Retenue, Lundi);
    // Dated outside the school year, for the check on horsAnnee, and linked to two incidents.
    const uint32_t deuxFois = Punition(Anne, Retenue, Jour(2020, 5, 4));
    const uint32_t bagarre = Incident(Lundi - 3 + 0.6), menace = Incident(Lundi - 2 + 0.3);
    Motif(MD_Punition, seule, insulte);
    // A motive of its own on a punishment that also has incidents, to show which of the two
    // sources each query reads.
    Motif(MD_Punition, deuxFois, insulte);
    Motif(MD_Incident, bagarre, ancien);
    Motif(MD_Incident, menace, vol);
    Mesure(bagarre, GRPS_Punition, uneFois);
    Mesure(bagarre, GRPS_Punition, deuxFois);
    Mesure(menace, GRPS_Punition, deuxFois);

    EXPECT_TRUE(Q.EstPunitionSansIncident(seule));
    EXPECT_TRUE(Q.EstPunitionLieeAUnIncident(deuxFois));
    EXPECT_EQ(Q.MotifsDePunition(seule), TypeEnsembleCardinal{insulte});
    // Linked to incidents, its own motive rows are not read.
    EXPECT_EQ(Q.MotifsDePunition(deuxFois), (TypeEnsembleCardinal{ancien, vol}));
    EXPECT_EQ(Q.MotifsHistorisesDePunition(deuxFois).Items(), TCardinalDynArray{ancien});
    // The motive is reached through the incident: uneFois has no motive row of its own.
    EXPECT_TRUE(Q.PunitionAUnMotifPublie(uneFois));
    EXPECT_FALSE(Q.PunitionAUnMotifPublie(seule));
    EXPECT_TRUE(Q.PunitionAUnMotifADossierObligatoire(deuxFois));
    EXPECT_FALSE(Q.PunitionAUnMotifADossierObligatoire(uneFois));
    const TCardinalDynArray punitions{seule, uneFois, deuxFois};
    // The number is the last index read, included, and not a count. With 1, seule and uneFois are
    // examined and neither qualifies; with 2, deuxFois is reached and does.
    EXPECT_FALSE(Q.UneDesPunitionsAUnMotifADossierObligatoire(punitions, 1));
    EXPECT_TRUE(Q.UneDesPunitionsAUnMotifADossierObligatoire(punitions, 2));
    // This direction reads the punishments' own motive rows, so deuxFois is found by insulte
    // although MotifsDePunition does not list it.
    EXPECT_EQ(Q.PunitionsDeMotif(insulte), (TypeEnsembleCardinal{seule, deuxFois}));
    // The 99 must disappear: the list is replaced and not added to.
    TCardinalDynArray horsAnnee{99};
    EXPECT_EQ(Q.PunitionsDeMotifAvecHorsAnnee(insulte, horsAnnee),
              (TypeEnsembleCardinal{seule, deuxFois}));
    EXPECT_EQ(horsAnnee, TCardinalDynArray{deuxFois});

    // One incident gives its day; none or several, the punishment's own date.
    EXPECT_EQ(Q.DatePunition(uneFois), Lundi - 3);
    EXPECT_EQ(Q.DatePunition(deuxFois), Jour(2020, 5, 4));
    EXPECT_EQ(Q.DatePunition(seule), Lundi - 1);
}

namespace {

// The pupil school (three weeks from Monday 3 September 2018), with a maths course of 6A on
// Tuesday places 3 and 4 taught by Petit, and the predefined exclusion from course.
struct TExclusionsCoursEssai : TElevesEssai {
    TRequetesPunition &Q = *Base->RequetesPunition;
    // These numbers stay 0 until SetUp has created the rows.
    uint32_t Maths = 0, Cours = 0, Petit = 0, Exclusion = 0;
    TDateTime Mardi = J(2018, 9, 4), Mercredi = J(2018, 9, 5);

    void SetUp() override {
        TElevesEssai::SetUp();
        TypeMatiere matiere;
        Base->XiMatiere->ValeursParDefautDe(matiere);
        matiere.Code = matiere.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(matiere);
        Petit = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Luc"_s));
        Cours = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            // With ten places a day, place 13 is Tuesday's place 3 in the weekly grid. It is not a
            // place of the year, which is what P returns.
            r.Place = 13;
            r.Duree = 2;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 3);
            r.NumeroMatiere = Maths;
        });
        // The two links give the course its pupils and its teacher: Anne is reached through the
        // class, and Petit is the teacher expected in the answers.
        LierAuCours(*Base, Cours, TypeGenreRessource::Classe, A);
        LierAuCours(*Base, Cours, TypeGenreRessource::Professeur, Petit);
        TypeNaturePunition n;
        Base->XiNaturePunition->ValeursParDefautDe(n);
        // The kind must carry the predefined origin as well as the genre, as the predefined
        // exclusion does.
        n.OrigineCreation = OCNP_Pre_ExclusionCours;
        n.Libelle = LibelleNaturePunitionPredefinie(OCNP_Pre_ExclusionCours);
        n.GenrePunition = GP_ExclusionCours;
        Exclusion = Base->XiNaturePunition->Creer(n);
    }
    // Place of the year for a given place of a day, so the same slot a week later has another
    // number.
    uint32_t P(TDateTime AJour, uint32_t APlace) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(AJour)) + APlace;
    }
    uint32_t Exclure(uint32_t AEleve, uint32_t APlace, uint32_t ADuree) {
        TypePunition r{};
        r.NumeroEleve = AEleve;
        r.NumeroNaturePunition = Exclusion;
        // The date is derived from the place, so the two fields cannot disagree.
        r.DateDemande = Base->RequetesPlaces->DateDePlaceAnnuelle(int32_t(APlace));
        r.PlaceDemandee = APlace;
        // Counted in places for this genre, not in minutes.
        r.DureePunition = ADuree;
        return Base->XiPunition->Creer(r);
    }
};

} // namespace

TEST_F(TExclusionsCoursEssai, NombreDePlacesJusquALaFinDuCours) {
    TypeInfosCoursDEleve infos;
    // The place asked for is included: from place 3 there remain 3 and 4, and from place 4 only
    // itself.
    EXPECT_EQ(Q.NombreDePlacesJusquALaFinDuCours(Anne, P(Mardi, 3), infos), 2u);
    EXPECT_EQ(infos, (TypeInfosCoursDEleve{Maths, Petit, 0, Cours}));
    EXPECT_EQ(Q.NombreDePlacesJusquALaFinDuCours(Anne, P(Mardi, 4), infos), 1u);
    EXPECT_EQ(infos.Cours, Cours);
    // No course: one place, nothing found.
    EXPECT_EQ(Q.NombreDePlacesJusquALaFinDuCours(Anne, P(Mardi, 5), infos), 1u);
    // The previous call left a course in infos, so this also shows that the output is emptied when
    // nothing is found.
    EXPECT_EQ(infos, TypeInfosCoursDEleve{});
    EXPECT_EQ(Q.NombreDePlacesJusquALaFinDuCours(Emma, P(Mardi, 3), infos), 1u);
    EXPECT_EQ(infos, TypeInfosCoursDEleve{});
    // The course runs for three weeks, so the same slot a week later gives the same answer.
    EXPECT_EQ(Q.InfosCoursDeLEleveALaPlace(Anne, P(Mardi + 7, 4)),
              (TypeInfosCoursDEleve{Maths, Petit, 0, Cours}));
}

TEST_F(TExclusionsCoursEssai, ExclusionDeCours) {
    // From the course's first place, for one place; on Wednesday, outside any course, for two.
    const uint32_t enCours = Exclure(Anne, P(Mardi, 3), 1);
    const uint32_t horsCours = Exclure(Anne, P(Mercredi, 2), 2);
    // The last argument is the week: the exclusion belongs to the first, so asking for week 2
    // gives 0.
    EXPECT_EQ(Q.ExclusionDeCoursPendantLeCours(Anne, Cours, 1), enCours);
    EXPECT_EQ(Q.ExclusionDeCoursPendantLeCours(Anne, Cours, 2), 0u);
    EXPECT_EQ(Q.ExclusionDeCoursPendantLeCours(Bruno, Cours, 1), 0u);
    struct Cas {
        uint32_t Place;
        uint32_t Attendue;
        bool Couvre;
    };
    // Inside a course, an exclusion is found up to the course's end, even past its own duration;
    // outside any course, it is found for its own two places. A week later the same slot has
    // nothing.
    const Cas cas[] = {
        {P(Mardi, 3), enCours, true},
        // The rest of the course: the exclusion is found but does not cover it.
        {P(Mardi, 4), enCours, false},
        {P(Mardi, 5), 0, false},
        {P(Mercredi, 2), horsCours, true},
        {P(Mercredi, 3), horsCours, true},
        {P(Mercredi, 4), 0, false},
        {P(Mardi + 7, 3), 0, false},
    };
    for (const Cas &c : cas) {
        // Starts at the opposite of the expected value, so an output that is never written fails
        // the check.
        bool couvre = !c.Couvre;
        EXPECT_EQ(Q.ExclusionDeCoursALaPlace(Anne, c.Place, couvre), c.Attendue)
            << c.Place - P(Mardi, 0);
        EXPECT_EQ(couvre, c.Couvre) << c.Place - P(Mardi, 0);
    }
    // Set to true beforehand, since pupil 0 must also bring it back to false.
    bool couvre = true;
    EXPECT_EQ(Q.ExclusionDeCoursALaPlace(0, P(Mardi, 3), couvre), 0u);
    EXPECT_FALSE(couvre);

    const TCardinalDynArray eleves{Bruno, Anne};
    // The 1 is the last index read, so Anne is included. The final argument asks for full cover:
    // at place 4 the exclusion is found but does not cover it.
    EXPECT_TRUE(Q.UnDesElevesExcluALaPlace(eleves, 1, P(Mardi, 4), false));
    EXPECT_FALSE(Q.UnDesElevesExcluALaPlace(eleves, 1, P(Mardi, 4), true));
    EXPECT_TRUE(Q.UnDesElevesExcluALaPlace(eleves, 1, P(Mardi, 3), true));
    // With 0 as the last index only Bruno is examined, and he has no exclusion.
    EXPECT_FALSE(Q.UnDesElevesExcluALaPlace(eleves, 0, P(Mardi, 3), false));
}
