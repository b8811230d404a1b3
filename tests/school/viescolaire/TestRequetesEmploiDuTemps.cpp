/*
 * Checks the timetable queries on a small school year that is rebuilt for every test: the weeks,
 * hours, obstacles, services and neighbouring occurrences that follow from a course. The fixture
 * creates one subject, one teacher and a Tuesday course, and tests that need more courses add them
 * with Cours and LierAuCours before they question R. Weekly places run ten to a day from 0, so 13
 * is place 3 of Tuesday, and Place joins such a place with a week to give a place of the year.
 * Within a test the table rows share the same records, so a course added for one row can change
 * the answer of another.
 */
#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/DomainePar.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/GenreService.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dispense.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

// Durations are compared in fractions of a day, and one place lasts one hour, so the two places of
// the Tuesday course give 2 / 24.
constexpr double Heure = 1.0 / 24;

// The pupil school over fifteen weeks from Monday 3 September 2018; 6A has maths on Tuesday
// places 3 and 4, with a teacher, every week.
struct TEmploiDuTempsEssai : TElevesEssai {
    // The reference is bound while the fixture is constructed, before SetUp runs, so Base must
    // already hold its queries once the TElevesEssai part is built. Replacing Base later would
    // leave R dangling.
    TRequetesEmploiDuTemps &R = *Base->RequetesEmploiDuTemps;
    uint32_t Maths = 0, Prof = 0, Mardi = 0;

    void SetUp() override {
        // Week 15 begins on Monday 10 December 2018, so Friday 14 December closes the fifteen
        // weeks. The date is set before the base SetUp so that it is in place while the year is
        // prepared.
        Fin = J(2018, 12, 14);
        TElevesEssai::SetUp();
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        // Cours reads Maths, so the subject has to be created first. It links a class but no
        // teacher, which is why the teacher is linked separately; a bare call to Cours gives a
        // course without a teacher.
        Mardi = Cours(13, 2);
        LierAuCours(*Base, Mardi, Professeur, Prof);
    }
    // A placed course of 6A in maths, every week of the fifteen.
    uint32_t Cours(uint32_t APlace, uint32_t ADuree,
                   TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB, uint32_t AClasse = 0) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 15), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.Periode = APeriode;
            r.DomaineCours = Semaines(1, 15);
            r.NumeroMatiere = Maths;
        });
        // A default argument cannot name the member A, so 0 stands for 6A here and any other value
        // is taken as the class number.
        LierAuCours(*Base, c, Classe, AClasse != 0 ? AClasse : A);
        return c;
    }
    // Place(14, 5) is Tuesday place 4 of week 5. Bounds taken from different weeks can only be
    // compared in this yearly numbering, since the weekly place 2 of week 7 comes after the weekly
    // place 14 of week 5.
    int32_t Place(int32_t APlace, int32_t ASemaine) {
        return Base->RequetesPlaces->PlaceAnnuelleDePlace(APlace, ASemaine);
    }
};

} // namespace

TEST_F(TEmploiDuTempsEssai, SemainesEntrePlaces) {
    // The course fills places 13 and 14, and a week counts as soon as the range touches one of
    // them. Starting at 14 still catches the second hour of week 5, while starting at 15 misses
    // it. Week 7 stays out because the range ends there at place 2, before 13. The last row ends a
    // week before it starts and gives no week.
    const struct {
        int32_t place1, semaine1, place2, semaine2;
        TypeDomaine attendu;
    } cas[] = {
        // From Tuesday place 4 of week 5 to Monday place 2 of week 7.
        {14, 5, 2, 7, Semaines(5, 6)},
        // Tuesday place 5 of week 5: the course has ended.
        {15, 5, 2, 7, Semaines(6, 6)},
        // One week: the range must meet places 3-4.
        {11, 5, 13, 5, Semaines(5, 5)},
        {10, 5, 12, 5, {}},
        {14, 5, 14, 4, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.SemainesDuCoursEntrePlaces(Mardi, Place(c.place1, c.semaine1),
                                               Place(c.place2, c.semaine2), {}),
                  c.attendu)
            << c.place1 << " " << c.semaine1;
    // A course number with no record gives an empty set of weeks, even over a range of several
    // weeks.
    EXPECT_EQ(R.SemainesDuCoursEntrePlaces(999, Place(0, 1), Place(0, 9), {}), TypeDomaine{});
}

TEST_F(TEmploiDuTempsEssai, DureeDesCoursDeLEleveSansDispenses) {
    // The range opens on the second hour of week 5 and closes on the Monday of week 7, before that
    // week's course, so the sum is 1 + 2 + 0 hours.
    const int32_t debut = Place(14, 5), fin = Place(2, 7);
    // Place 4 of week 5, then both places of week 6.
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, true), 3 * Heure);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Chloe, debut, fin, true), 0);
    // Pupil 0 and a range whose end precedes its start both give a duration of 0.
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(0, debut, fin, true), 0);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, fin, debut, true), 0);

    TypeDispense d{};
    d.NumeroEleve = Anne;
    d.NumeroMatiere = Maths;
    // The exemption is bounded by places of the year, both included. It covers places 13 and 14 of
    // week 6 only and leaves week 5 untouched.
    d.PlaceDebut = uint32_t(Place(13, 6));
    d.PlaceFin = uint32_t(Place(14, 6));
    d.GenreIndividu = GIA_Professeur;
    d.NumeroIndividu = Prof;
    Base->XiDispense->Creer(d);
    // With true, the two exempted hours of week 6 are taken off, 3 - 2 = 1. With false the
    // exemption is ignored and the 3 hours remain.
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, true), 1 * Heure);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, false), 3 * Heure);
}

TEST_F(TEmploiDuTempsEssai, ObstaclesDeSeance) {
    const uint32_t sansProf = Cours(3, 1);
    const uint32_t nonPlace = Cours(5, 1);
    // The record is copied, changed and handed back through Modifier. The course keeps its place
    // and its weeks; only its state says that it is not placed.
    TypeCours r = *Base->XiCours->Get(nonPlace);
    r.Etat = APoser;
    Base->XiCours->Modifier(nonPlace, r);
    // The course without a teacher is an obstacle for kinds 2 and 4 but not for kind 3. The
    // unplaced course has no teacher either, so it is asked under kind 3 to obtain the state
    // obstacle alone. An unknown course reports its own obstacle.
    const struct {
        uint32_t cours;
        int32_t genre;
        uint16_t obstacles;
    } cas[] = {
        {Mardi, 2, 0},
        {sansProf, 2, ObstacleSansProfesseur},
        {sansProf, 4, ObstacleSansProfesseur},
        {sansProf, 3, 0},
        {nonPlace, 3, ObstacleCoursNonEnseigne},
        {999, 2, ObstacleCoursInexistant},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.ObstaclesDeSeance(c.cours, 5, c.genre, false), c.obstacles) << c.cours;
        // Both methods must agree: an occurrence is valid exactly when its obstacle mask is 0.
        EXPECT_EQ(R.EstSeanceValide(c.cours, 5, c.genre, false), c.obstacles == 0) << c.cours;
    }
    // Outside its weeks the occurrence is not held.
    EXPECT_EQ(R.ObstaclesDeSeance(Mardi, 20, 2, true), ObstacleSemaineNonAssuree);
    EXPECT_EQ(R.ObstaclesDeSeance(Mardi, 5, 2, true), 0);
    EXPECT_TRUE(R.EstCoursPlaceEnseigne(Mardi));
    EXPECT_FALSE(R.EstCoursPlaceEnseigne(nonPlace));
}

TEST_F(TEmploiDuTempsEssai, VolumeHoraireDuService) {
    TypeService s;
    Base->XiService->ValeursParDefautDe(s);
    // The service is tied to the course through the same subject, class and teacher; no direct
    // link between the two is created.
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = Maths;
    s.NumeroClasse = A;
    s.NumeroProfesseur = Prof;
    const uint32_t service = Base->XiService->Creer(s);
    // The two weekly hours of Tuesday.
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, true), 2 * Heure);
    // One hour in A weeks counts 30 minutes; without its teacher it counts only for all
    // courses.
    Cours(20, 1, TypeGenrePeriode::SemaineA);
    // The course held in A weeks adds 1 x 0.5 hour to the 2 hours of Tuesday. It has no teacher
    // and still counts under both values of the flag.
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, true), 2.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, false), 2.5 * Heure);
    const uint32_t autre = Cours(30, 1);
    LierAuCours(*Base, autre, Professeur,
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Autre"_s, u"Luc"_s)));
    // A course given to another teacher adds its hour with true, 2.5 + 1 = 3.5, and is left out
    // with false.
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, true), 3.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, false), 2.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(999, true), 0);
}

TEST_F(TEmploiDuTempsEssai, CoursDeRessourceSurDomaine) {
    const uint32_t semainesImpaires = Cours(40, 1);
    TypeCours r = *Base->XiCours->Get(semainesImpaires);
    // The weeks are cut down to 1, 3 and 5 so that the course only partly overlaps the ranges
    // asked below.
    r.DomaineCours = TypeDomaine::FromArray({1, 3, 5});
    Base->XiCours->Modifier(semainesImpaires, r);
    // Each course is mapped to its own weeks intersected with those asked: {1, 3, 5} within 2 to 5
    // leaves {3, 5}.
    const MappingCardinalDomaine d =
        R.DomainesDesCoursDeRessource(Classe, A, {EnseignementNormal}, Semaines(2, 5), {});
    EXPECT_EQ(d.GetValue(Mardi), Semaines(2, 5));
    EXPECT_EQ(d.GetValue(semainesImpaires), TypeDomaine::FromArray({3, 5}));
    // Week 2 is not among 1, 3 and 5, so the Tuesday course alone remains.
    EXPECT_EQ(R.CoursDeRessourceSurDomaine(Classe, A, {EnseignementNormal}, Semaines(2, 2), {}),
              TypeEnsembleCardinal({Mardi}));
}

TEST_F(TEmploiDuTempsEssai, SeancesPrecedenteEtSuivante) {
    // The same audience on Thursday with the same teacher; 6B's course of the teacher does not
    // correspond.
    const uint32_t jeudi = Cours(33, 1);
    LierAuCours(*Base, jeudi, Professeur, Prof);
    // This course falls on Wednesday, between Tuesday and Thursday. If the class were not
    // compared, it would be found as the next occurrence before the Thursday one.
    const uint32_t autreClasse = Cours(23, 1, TypeGenrePeriode::SemaineAB, B);
    LierAuCours(*Base, autreClasse, Professeur, Prof);
    const auto date = [&](uint32_t ACours, int32_t ASemaine) {
        return Base->RequetesPlaces->DateDePlaceAnnuelle(
            Place(int32_t(Base->XiCours->GetPlace(ACours)), ASemaine));
    };

    // Going back from Tuesday of week 5 crosses the weekend to Thursday of week 4, while going
    // forward stays in week 5. Teacher 0 sets no condition on the teacher, and naming the teacher
    // of the course gives the same answer.
    const struct {
        bool suivante;
        int32_t semaine;
        uint32_t professeur, cours;
        int32_t semaineTrouvee;
    } cas[] = {
        {false, 1, 0, 0, 0}, // the year's first occurrence
        {false, 5, 0, jeudi, 4}, {false, 5, Prof, jeudi, 4},
        {true, 5, 0, jeudi, 5},  {true, 15, 0, jeudi, 15},
    };
    for (const auto &c : cas) {
        // The outputs start at 99 so that the first row proves they are reset to 0 when nothing is
        // found.
        uint32_t cours = 99;
        int32_t semaine = 99;
        const TDateTime d = c.suivante
                                ? R.SeanceSuivante(c.professeur, c.semaine, Mardi, false, false,
                                                   cours, semaine, false, AudiencesIdentiques)
                                : R.SeancePrecedente(c.professeur, c.semaine, Mardi, false, false,
                                                     cours, semaine, false, AudiencesIdentiques);
        EXPECT_EQ(cours, c.cours) << c.suivante << " " << c.semaine;
        EXPECT_EQ(semaine, c.semaineTrouvee) << c.suivante << " " << c.semaine;
        EXPECT_EQ(d, c.cours ? date(c.cours, c.semaineTrouvee) : 0) << c.semaine;
    }
    // From Thursday of the last week nothing follows; Tuesday of week 15 precedes it.
    EXPECT_EQ(R.DateSeanceSuivante(0, 15, jeudi, false, false, false, AudiencesIdentiques), 0);
    // After Thursday of week 14 the search moves on to the next week and finds Tuesday of week 15.
    EXPECT_EQ(R.DateSeanceSuivante(0, 14, jeudi, false, false, false, AudiencesIdentiques),
              date(Mardi, 15));

    TDomainePar<uint32_t> correspondants;
    // With true the reference course is itself among the results, each course with all its weeks
    // and not just week 5.
    R.CoursCorrespondants(Mardi, 5, 0, correspondants, true, AudiencesIdentiques);
    EXPECT_EQ(correspondants.GetDomaine(Mardi), Semaines(1, 15));
    EXPECT_EQ(correspondants.GetDomaine(jeudi), Semaines(1, 15));
    EXPECT_FALSE(correspondants.Contient(autreClasse));
    // A teacher foreign to the occurrence, a week outside the course: nothing.
    const uint32_t autre = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Autre"_s, u"Luc"_s));
    // The same object is passed again while still filled, so a count of 0 also shows that the call
    // empties it first.
    R.CoursCorrespondants(Mardi, 5, autre, correspondants, false, AudiencesIdentiques);
    EXPECT_EQ(correspondants.Count(), 0);
    R.CoursCorrespondants(Mardi, 20, 0, correspondants, false, AudiencesIdentiques);
    EXPECT_EQ(correspondants.Count(), 0);
}

TEST_F(TEmploiDuTempsEssai, AudiencesCorrespondantes) {
    // The teacher's other courses: half A1 on Monday, 6A with 6B on Wednesday, 6B on Thursday.
    const auto cours = [&](uint32_t APlace,
                           std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> APublic) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 15), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = 1;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 15);
            r.NumeroMatiere = Maths;
        });
        // The fixture's Cours links a single class, so the audience is given here as a list that
        // can also hold a class part or two classes.
        for (const auto &[genre, numero] : APublic) LierAuCours(*Base, c, genre, numero);
        LierAuCours(*Base, c, Professeur, Prof);
        return c;
    };
    const uint32_t demi = cours(3, {{PartieDivision, A1}});
    const uint32_t deux = cours(23, {{Classe, A}, {Classe, B}});
    const uint32_t autre = cours(33, {{Classe, B}});
    const TypeDomaine Annee = Semaines(1, 15);
    // Compatibility depends on direction: the half A1 finds the course of 6A, but 6A does not find
    // the course of A1. For common pupils, the audience of the reference is taken in week 5, and
    // the weeks returned are those in which one of its pupils belongs to the candidate's audience.
    const struct {
        uint32_t reference, candidat;
        TypeComparaisonAudiences comparaison;
        TypeDomaine attendu;
    } cas[] = {
        {Mardi, demi, AudiencesIdentiques, {}},
        {Mardi, deux, AudiencesIdentiques, {}},
        // One class meets a course that holds it, and a part meets its own class.
        {Mardi, deux, AudiencesCompatibles, Annee},
        {Mardi, autre, AudiencesCompatibles, {}},
        {demi, Mardi, AudiencesCompatibles, Annee},
        {Mardi, demi, AudiencesCompatibles, {}},
        {deux, autre, AudiencesCompatibles, Annee},
        {autre, Mardi, AudiencesCompatibles, {}},
        // Anne is in 6A and A1 all year; David, in 6A in week 5, was in 6B in weeks 1 and 2.
        {Mardi, demi, ElevesCommuns, Annee},
        {Mardi, autre, ElevesCommuns, Semaines(1, 2)},
    };
    TDomainePar<uint32_t> correspondants;
    for (const auto &c : cas) {
        R.CoursCorrespondants(c.reference, 5, 0, correspondants, false, c.comparaison);
        EXPECT_EQ(correspondants.GetDomaine(c.candidat), c.attendu)
            << c.reference << " " << c.candidat << " " << int(c.comparaison);
        // A candidate with no matching week is absent from the result, not kept with an empty set
        // of weeks.
        EXPECT_EQ(correspondants.Contient(c.candidat), !c.attendu.EstVide());
    }
}

TEST_F(TEmploiDuTempsEssai, ServicesDuCoursEnSemaine) {
    // One subject service per class and subject: the service without marks teaches French.
    TypeMatiere francais;
    Base->XiMatiere->ValeursParDefautDe(francais);
    francais.Code = francais.Libelle = u"FRANCAIS"_s;
    const uint32_t Francais = Base->XiMatiere->Creer(francais);
    const auto service = [&](uint32_t AClasse, bool ASansNotes, uint32_t AMatiere) {
        TypeService s;
        Base->XiService->ValeursParDefautDe(s);
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = AMatiere;
        s.NumeroClasse = AClasse;
        s.NumeroProfesseur = Prof;
        s.SansNotes = ASansNotes;
        // A whole-class service is its own father.
        const uint32_t n = Base->XiService->Creer(s);
        // The identifier is known only once the record exists, so the service is read back, made
        // its own father and saved again.
        s = *Base->XiService->Get(n);
        s.IdentServicePere = s.Ident;
        Base->XiService->Modifier(n, s);
        return n;
    };
    const uint32_t deA = service(A, false, Maths), sansNotes = service(A, true, Francais);
    // The service of 6B has the same subject and teacher; it must not appear in the answers for
    // 6A.
    service(B, false, Maths);
    // The rows for modes 0 and 1 differ only by the service without marks, so they would prove
    // nothing if the flag had not been stored.
    ASSERT_TRUE(Base->XiService->EstSansNotes(sansNotes));
    ASSERT_FALSE(Base->XiService->EstSansNotes(deA));
    const uint32_t autre = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Autre"_s, u"Luc"_s));
    // Mode 1 keeps the service without marks and mode 0 drops it. The French service is returned
    // for a maths course, so the subject does not filter. A teacher who is not on the course, or
    // week 0, gives an empty set.
    const struct {
        int32_t mode, semaine;
        uint32_t professeur;
        TypeEnsembleCardinal attendu;
    } cas[] = {
        {1, 5, 0, {deA, sansNotes}}, {0, 5, 0, {deA}}, {1, 5, Prof, {deA, sansNotes}},
        {1, 5, autre, {}},           {1, 0, 0, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.ServicesDuCoursEnSemaine(c.mode, Mardi, c.semaine, c.professeur), c.attendu)
            << c.mode << " " << c.semaine << " " << c.professeur;
    // A course of the group of 6A and B1 has class parts in its audience.
    const uint32_t groupe = Cours(40, 1);
    // Cours has already linked 6A, so the group is added to the class; the answer is empty
    // although 6A has services.
    LierAuCours(*Base, groupe, Groupe, G);
    EXPECT_EQ(R.ServicesDuCoursEnSemaine(1, groupe, 5, Prof), TypeEnsembleCardinal{});
}
