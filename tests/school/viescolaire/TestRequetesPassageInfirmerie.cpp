/*
 * Checks how a pupil's infirmary visits are matched with places, courses and the opening hours of
 * the day. Visits are stored as moments, while the timetable counts places, so the tests work on
 * boundaries expressed in both. The fixture adds the hour labels to the pupil school, Passage and
 * CoursDeA write the rows, and the queries are read through Q. The free half-day option is global
 * to the program, which is why a guard object sets it and puts it back.
 */
#include "school/viescolaire/RequetesPassageInfirmerie.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/JourDeCycle.h"
#include "school/options/OptionsProgramme.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Moments are counted in days, so hours become a fraction of a day: H(9.5) is 9.5 / 24, to be
// added to a date.
TDateTime H(double AHeures) { return AHeures / 24; }

// Free half-days counted as open (the program's default) or not, while it lives.
class TDemiJourneesLibresOuvertes {
public:
    explicit TDemiJourneesLibresOuvertes(bool AOuvertes) {
        // FAncienne has already taken the earlier value here, because member initialisers run
        // before the constructor's body.
        OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres = AOuvertes;
    }
    // Restoring in the destructor also covers a test that returns early, so the option does not
    // leak into the next test.
    ~TDemiJourneesLibresOuvertes() {
        OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres = FAncienne;
    }

private:
    bool FAncienne = OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres;
};

// The pupil school (three weeks from Monday 3 September 2018, ten one-hour places a day from
// 08:00); Anne in 6A all year.
struct TPassageInfirmerieEssai : TElevesEssai {
    TRequetesPassageInfirmerie &Q = *Base->RequetesPassageInfirmerie;
    TDateTime Lundi = J(2018, 9, 3), Mardi = J(2018, 9, 4);

    void SetUp() override {
        TElevesEssai::SetUp();
        Base->LibellesHorairesEssai();
    }

    // The row's defaults are filled in first, then the pupil and the two moments overwrite them.
    uint32_t Passage(uint32_t AEleve, TDateTime ADepart, TDateTime ARetour) {
        TypePassageInfirmerie r;
        Base->XiPassageInfirmerie->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.HeureDepart = ADepart;
        r.HeureRetour = ARetour;
        return Base->XiPassageInfirmerie->Creer(r);
    }
    // Year place of slot k on Monday 3 September.
    static int32_t PlaceLundi(int32_t k) { return k; }
    // The course is linked to class A, not to a pupil: Anne has it through her class. Places run
    // ten to a day from Monday, so place 1 for 4 places is Monday 09:00 to 13:00.
    uint32_t CoursDeA(uint32_t APlace, uint32_t ADuree) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 3);
        });
        LierAuCours(*Base, c, TypeGenreRessource::Classe, A);
        return c;
    }
};
} // namespace

// Place 2 of Monday runs from 10:00 to 11:00, place 3 from 11:00.
TEST_F(TPassageInfirmerieEssai, PassageSurPlace) {
    // A place includes its start and excludes its end. A visit ending exactly at 10:00 misses
    // place 2, one second more reaches it, and an instant visit at 11:00 belongs to place 3 and
    // not to place 2.
    struct TCas {
        const char *nom;
        TDateTime depart, retour;
        int32_t place;
        bool couvre;
    } cas[] = {
        {"ends at the place's start", Lundi + H(9.5), Lundi + H(10), 2, false},
        {"ends a second after", Lundi + H(9.5), Lundi + H(10) + 1.0 / 86400, 2, true},
        {"instant visit at the start", Lundi + H(11), Lundi + H(11), 3, true},
        {"starts a second before the end", Lundi + H(11) - 1.0 / 86400, Lundi + H(12), 2, true},
        {"starts at the end", Lundi + H(11), Lundi + H(12), 2, false},
        {"another day", Mardi + H(10), Mardi + H(11), 2, false},
    };
    // Both values of the last argument must give the same answers here.
    for (const bool regulier : {false, true})
        for (const TCas &c : cas) {
            // The visit must not outlive its case: the one ending a second after 10:00 would still
            // cover place 2 when a later case expects 0.
            FaireEtAnnuler(*Base, [&] {
                const uint32_t p = Passage(Anne, c.depart, c.retour);
                EXPECT_EQ(Q.PassageDeEleveSurPlace(Anne, PlaceLundi(c.place), regulier),
                          c.couvre ? p : 0u)
                    << c.nom << regulier;
                // Bruno has no visit and comes first, so the query has to look past the first
                // pupil.
                const uint32_t eleves[] = {Bruno, Anne};
                EXPECT_EQ(Q.UnElevePasseALInfirmerie(eleves, PlaceLundi(c.place), regulier),
                          c.couvre)
                    << c.nom;
            });
        }
    // This visit does cover place 2, so the 0 below comes from the pupil number and not from an
    // empty table.
    Passage(Anne, Lundi + H(10), Lundi + H(10.5));
    EXPECT_EQ(Q.PassageDeEleveSurPlace(0, PlaceLundi(2), true), 0u);
    // Saturday is outside the cycle.
    EXPECT_EQ(Q.PassageDeEleveSurPlace(Anne, PlaceLundi(52), true), 0u);
}

TEST_F(TPassageInfirmerieEssai, CoursDuPassageEtDureeRestante) {
    const uint32_t cours = CoursDeA(1, 4); // Monday 09:00 to 13:00
    // One visit inside the course, one over before the day opens at 08:00 and one begun after it
    // closes at 18:00; the last two have no course to find.
    const uint32_t dedans = Passage(Anne, Lundi + H(11.25), Lundi + H(11.5));
    const uint32_t avant = Passage(Anne, Lundi + H(7.5), Lundi + H(7.75));
    const uint32_t apres = Passage(Anne, Lundi + H(18.5), Lundi + H(19));
    EXPECT_EQ(Q.CoursDuPassage(dedans), cours);
    EXPECT_EQ(Q.CoursDuPassage(avant), 0u);
    EXPECT_EQ(Q.CoursDuPassage(apres), 0u);
    EXPECT_EQ(Q.CoursDuPassage(999), 0u);

    int32_t nombre = 0, semaine = 0;
    uint32_t c = 0;
    // The third place of the four.
    Q.CoursEtDureeRestante(Anne, PlaceLundi(3), nombre, c, semaine);
    EXPECT_EQ(c, cours);
    // The count includes the place asked for: the course holds places 1 to 4, so from place 3
    // there remain 3 and 4.
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(semaine, 1);
    Q.CoursEtDureeRestante(Anne, PlaceLundi(6), nombre, c, semaine);
    EXPECT_EQ(c, 0u);
    // Without a course the count is 1, the place itself, and not 0.
    EXPECT_EQ(nombre, 1);
    Q.CoursEtDureeRestante(0, PlaceLundi(3), nombre, c, semaine);
    EXPECT_EQ(c, 0u);

    // A damaged row's duration never runs past the day.
    for (const uint32_t duree : {40u, 0xFFFFFFFFu}) {
        // The row is copied, changed and written back. With 0xFFFFFFFF, place 1 plus the duration
        // wraps round to 0 in 32 bits, so an end computed that way would fall before the start.
        TypeCours abime = *Base->XiCours->Get(cours);
        abime.Duree = duree;
        Base->XiCours->Modifier(cours, abime);
        Q.CoursEtDureeRestante(Anne, PlaceLundi(3), nombre, c, semaine);
        // Monday ends with place 9, so at most seven places, 3 to 9, remain from place 3.
        EXPECT_LE(nombre, 7) << duree;
        // The pupil-course lookup still finds a course running far past the day.
        if (duree == 40u) {
            EXPECT_EQ(c, cours);
        }
        // For the huge duration the test accepts that no course is found, but if one is, the count
        // must be cut at the day's end.
        if (c) {
            EXPECT_EQ(nombre, 7) << duree;
        }
    }
    // The cut applies to the answer; the stored duration stays as written.
    EXPECT_EQ(Base->XiCours->GetDuree(cours), 0xFFFFFFFFu);
}

TEST_F(TPassageInfirmerieEssai, HorairesEtSituations) {
    const TypeIntervalDateTime jour = Q.HorairesOuvertsDuJour(Lundi);
    EXPECT_NEAR(jour.DateDebut, H(8), 1e-9);
    EXPECT_NEAR(jour.DateFin, H(18), 1e-9);

    // Situation 1 is a visit wholly before opening, 2 wholly after closing, 3 across the opening,
    // 4 across the closing and 0 inside. The minutes are those within open hours: 07:30 to 09:00
    // gives 60, 17:30 to 18:45 gives 30. The last case lasts thirty seconds and counts as 0.
    struct TCas {
        double depart, retour;
        uint8_t situation;
        int32_t minutes; // -1: not computed
    } cas[] = {
        {7.5, 9, 3, 60},      {7, 8, 1, -1},    {18, 19, 2, -1},
        {17.5, 18.75, 4, 30}, {9, 9.75, 0, 45}, {10, 10 + 1.0 / 120, 0, 0},
    };
    for (const TCas &c : cas) {
        const uint32_t p = Passage(Anne, Lundi + H(c.depart), Lundi + H(c.retour));
        // Starting values no case expects, so an output left unwritten is noticed.
        uint8_t situation = 99;
        TDateTime duree = -1;
        EXPECT_EQ(Q.SituationPassageHorsHoraires(p, situation, &duree), c.situation != 0);
        EXPECT_EQ(situation, c.situation) << c.depart;
        EXPECT_NEAR(duree, c.minutes < 0 ? 0 : c.minutes / 1440.0, 1e-12) << c.depart;
    }
    uint8_t situation = 99;
    // An unknown visit still resets the situation to 0, and the duration pointer may be left out.
    EXPECT_FALSE(Q.SituationPassageHorsHoraires(999, situation));
    EXPECT_EQ(situation, 0);
}

// Free half-days narrow the day only while they do not count as open.
TEST_F(TPassageInfirmerieEssai, DemiJourneesLibres) {
    // The half-day changes at place 4, which is 12:00. Monday's morning and Tuesday's afternoon
    // are then declared free.
    Base->ParametresGrille->SetPlaceDemiJourneeAbsence(4);
    TypeSetDemiJournee matin;
    matin.Inclure(TypeDemiJournee::Matin);
    TypeSetDemiJournee apresMidi;
    apresMidi.Inclure(TypeDemiJournee::ApresMidi);
    Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 0, false, matin, false, {}});
    Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, 1, false, apresMidi, false, {}});
    const uint32_t p = Passage(Anne, Lundi + H(9), Lundi + H(11.5));
    {
        // The inner braces end this guard, and restore the option, before the next one is created.
        const TDemiJourneesLibresOuvertes ouvertes(true);
        EXPECT_NEAR(Q.HorairesOuvertsDuJour(Lundi).DateDebut, H(8), 1e-9);
    }
    const TDemiJourneesLibresOuvertes fermees(false);
    EXPECT_NEAR(Q.HorairesOuvertsDuJour(Lundi).DateDebut, H(12), 1e-9);
    EXPECT_NEAR(Q.HorairesOuvertsDuJour(Lundi).DateFin, H(18), 1e-9);
    EXPECT_NEAR(Q.HorairesOuvertsDuJour(Mardi).DateDebut, H(8), 1e-9);
    EXPECT_NEAR(Q.HorairesOuvertsDuJour(Mardi).DateFin, H(12), 1e-9);
    // Outside the year's weeks the day is not narrowed.
    EXPECT_NEAR(Q.HorairesOuvertsDuJour(J(2018, 10, 1)).DateDebut, H(8), 1e-9);
    uint8_t situation = 99;
    TDateTime duree = -1;
    // The same 09:00 to 11:30 visit now lies wholly before the opening at 12:00, hence situation 1
    // and no time within open hours.
    EXPECT_TRUE(Q.SituationPassageHorsHoraires(p, situation, &duree));
    EXPECT_EQ(situation, 1);
    EXPECT_EQ(duree, 0);
}
