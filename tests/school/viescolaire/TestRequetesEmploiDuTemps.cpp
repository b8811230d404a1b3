#include "school/viescolaire/RequetesEmploiDuTemps.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/Dispense.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;

namespace {

constexpr double Heure = 1.0 / 24;

// The pupil school over fifteen weeks from Monday 3 September 2018; 6A has maths on Tuesday
// places 3 and 4, with a teacher, every week.
struct TEmploiDuTempsEssai : TElevesEssai {
    TRequetesEmploiDuTemps &R = *Base->RequetesEmploiDuTemps;
    uint32_t Maths = 0, Prof = 0, Mardi = 0;

    void SetUp() override {
        Fin = J(2018, 12, 14);
        TElevesEssai::SetUp();
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        Mardi = Cours(13, 2);
        LierAuCours(*Base, Mardi, Professeur, Prof);
    }
    // A placed course of 6A in maths, every week of the fifteen.
    uint32_t Cours(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode = TypeGenrePeriode::SemaineAB) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 15), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.Periode = APeriode;
            r.DomaineCours = Semaines(1, 15);
            r.NumeroMatiere = Maths;
        });
        LierAuCours(*Base, c, Classe, A);
        return c;
    }
    int32_t Place(int32_t APlace, int32_t ASemaine) {
        return Base->RequetesPlaces->PlaceAnnuelleDePlace(APlace, ASemaine);
    }
};

} // namespace

TEST_F(TEmploiDuTempsEssai, SemainesEntrePlaces) {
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
    EXPECT_EQ(R.SemainesDuCoursEntrePlaces(999, Place(0, 1), Place(0, 9), {}), TypeDomaine{});
}

TEST_F(TEmploiDuTempsEssai, DureeDesCoursDeLEleveSansDispenses) {
    const int32_t debut = Place(14, 5), fin = Place(2, 7);
    // Place 4 of week 5, then both places of week 6.
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, true), 3 * Heure);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Chloe, debut, fin, true), 0);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(0, debut, fin, true), 0);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, fin, debut, true), 0);

    TypeDispense d{};
    d.NumeroEleve = Anne;
    d.NumeroMatiere = Maths;
    d.PlaceDebut = uint32_t(Place(13, 6));
    d.PlaceFin = uint32_t(Place(14, 6));
    d.GenreIndividu = GIA_Professeur;
    d.NumeroIndividu = Prof;
    Base->XiDispense->Creer(d);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, true), 1 * Heure);
    EXPECT_DOUBLE_EQ(R.DureeDesCoursDeLEleve(Anne, debut, fin, false), 3 * Heure);
}

TEST_F(TEmploiDuTempsEssai, ObstaclesDeSeance) {
    const uint32_t sansProf = Cours(3, 1);
    const uint32_t nonPlace = Cours(5, 1);
    TypeCours r = *Base->XiCours->Get(nonPlace);
    r.Etat = APoser;
    Base->XiCours->Modifier(nonPlace, r);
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
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, true), 2.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, false), 2.5 * Heure);
    const uint32_t autre = Cours(30, 1);
    LierAuCours(*Base, autre, Professeur,
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Autre"_s, u"Luc"_s)));
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, true), 3.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(service, false), 2.5 * Heure);
    EXPECT_DOUBLE_EQ(R.VolumeHoraireDuService(999, true), 0);
}

TEST_F(TEmploiDuTempsEssai, CoursDeRessourceSurDomaine) {
    const uint32_t semainesImpaires = Cours(40, 1);
    TypeCours r = *Base->XiCours->Get(semainesImpaires);
    r.DomaineCours = TypeDomaine::FromArray({1, 3, 5});
    Base->XiCours->Modifier(semainesImpaires, r);
    const MappingCardinalDomaine d = R.DomainesDesCoursDeRessource(
        Classe, A, {EnseignementNormal}, Semaines(2, 5), {});
    EXPECT_EQ(d.GetValue(Mardi), Semaines(2, 5));
    EXPECT_EQ(d.GetValue(semainesImpaires), TypeDomaine::FromArray({3, 5}));
    EXPECT_EQ(R.CoursDeRessourceSurDomaine(Classe, A, {EnseignementNormal}, Semaines(2, 2), {}),
              TypeEnsembleCardinal({Mardi}));
}
