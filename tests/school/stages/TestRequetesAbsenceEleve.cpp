/*
 * Checks the queries on pupils' absences: where an absence ends, how many half-days it is worth,
 * how a pupil's total is made, which absences can be merged, found or changed, and what they cost
 * in course places. Each test starts from the same small school year, adds absences by year place
 * and compares the answers with values worked out by hand. Half-days of a single absence are in
 * hundredths, so 100 is one half-day, while a pupil's total is in whole units. Open absences
 * depend on the present moment, which tests replace by a fixed one. Clock and program options
 * outlive a test, so whatever changes them has to put them back.
 */
#include "school/stages/RequetesAbsenceEleve.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/calendrier/LibelleHoraire.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/Matiere.h"
#include "school/options/OptionsDizudo.h"
#include "school/options/OptionsProgramme.h"
#include "school/parametres/ParametresAbsenceEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/DatesStage.h"
#include "school/stages/GenreNatureStage.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/Stage.h"
#include "school/stages/TypeDeStage.h"
#include "school/suivi/DocJointEleve.h"
#include "school/types/DemiJournee.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"
#include "school/types/PositionPlage.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/ModeCalculDJBulletin.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using enum TypeGenreRessource;
constexpr TypeModeCalculDJBulletin DJBrute = TypeModeCalculDJBulletin::DJBrute;
constexpr TypeModeCalculDJBulletin DJCalculee = TypeModeCalculDJBulletin::DJCalculee;
constexpr TypeModeCalculDJBulletin Typee = TypeModeCalculDJBulletin::Personnalise;

namespace {

// Used in two ways below: as the end place of an absence that is still open, and as the upper
// bound of a range that runs to the end.
constexpr uint32_t Ouverte = PlaceFinAbsenceOuverte;

// The present moment while it lives.
class TMaintenantEssai {
public:
    // DefinirSourceMaintenant returns the source it replaces, which is kept for the destructor.
    // GMoment is static because the source is a plain function without an object, so two instances
    // alive together would read the same moment.
    explicit TMaintenantEssai(TDateTime AMoment) : FAncienne(DefinirSourceMaintenant(&Lire)) {
        GMoment = AMoment;
    }
    ~TMaintenantEssai() { DefinirSourceMaintenant(FAncienne); }
    // A copy would put the former source back a second time, when its own life ends.
    TMaintenantEssai(const TMaintenantEssai &) = delete;
    TMaintenantEssai &operator=(const TMaintenantEssai &) = delete;

private:
    static TDateTime Lire() { return GMoment; }
    static inline TDateTime GMoment = 0;
    TSourceMaintenant FAncienne;
};

// The switch that lets the pupil's courses decide about free half-days, off while it lives.
class TSansDemiJourneesLibresSelonCours {
public:
    TSansDemiJourneesLibresSelonCours() {
        OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres = false;
    }
    ~TSansDemiJourneesLibresSelonCours() {
        OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres = FAncienne;
    }

private:
    // This initialiser runs before the constructor's body, so it reads the option before the body
    // turns it off.
    bool FAncienne = OptionsProgramme.AutoriserAbsencesSurDemiJourneesLibres;
};

// The pupil school from Monday 3 September to Friday 21 December 2018: ten one-hour places a
// day from 08:00, the morning the first four. Year place 0 is Monday 3 September, slot 0.
// Anne (6A) has maths on Tuesday places 3 and 4 every week.
struct TAbsencesEleveEssai : TElevesEssai {
    // References are bound when the fixture is built, but the numbers below them stay 0 until
    // SetUp creates the rows.
    TRequetesAbsenceEleve &R = *Base->RequetesAbsenceEleve;
    TParametresAbsenceEleve &Parametres = *Base->ParametresAbsenceEleve;
    uint32_t Maths = 0, Mardi = 0, Motif = 0, NonCompte = 0;

    void SetUp() override {
        // Fin gets its value before the inherited SetUp runs, so that whatever is built there from
        // it already has this end of year.
        Fin = J(2018, 12, 21);
        TElevesEssai::SetUp();
        // Places 0 to 3 are the morning and 4 to 9 the afternoon. A morning place is thus worth
        // 100 / 4 = 25 hundredths and an afternoon place 100 / 6, about 16.67, which explains the
        // computed values in the tests.
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(4);
        // The starting rules are raw half-days for the bulletin and no regard for courses. Tests
        // that need other rules change them after this point.
        Parametres.SetDemiJourneeBruteBulletin(true);
        Parametres.SetPriseEnCompteCoursCalculDansDJ(false);
        Base->LibellesHorairesEssai();
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        // Absences created without a motive of their own are expected to carry this one, as
        // MemeMotifALaPlace shows.
        Motif = Base->XiMotifAbsenceEleve->Creer(m);
        // The record is reused, so it is reset first. Otherwise the second motive would keep
        // fields of the predefined one.
        Base->XiMotifAbsenceEleve->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"Sortie scolaire"_s;
        m.NePasComptabiliserBulletin = true;
        NonCompte = Base->XiMotifAbsenceEleve->Creer(m);
        TypeMatiere matiere;
        Base->XiMatiere->ValeursParDefautDe(matiere);
        matiere.Code = matiere.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(matiere);
        // Weekly place 13 is 1 x 10 + 3, Tuesday's slot 3. With two places the course straddles
        // the split: slot 3 is in the morning and slot 4 in the afternoon.
        Mardi = Cours(13, 2);
    }

    // A placed course of 6A, every week.
    uint32_t Cours(uint32_t APlace, uint32_t ADuree) {
        // Weeks 1 to 16 cover the whole year, since week 16 begins on Monday 17 December. The
        // place is a weekly one, day x 10 + slot, unlike the year places that P returns.
        const uint32_t c = CreerCours(*Base, Semaines(1, 16), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 16);
            r.NumeroMatiere = Maths;
        });
        // Pupils get the course through their class, so a new course changes the results of Anne
        // without naming her.
        LierAuCours(*Base, c, Classe, A);
        return c;
    }
    // Turns a date and a slot counted from 0 into a year place. Week-end dates have places too,
    // and several cases start or end on them.
    uint32_t P(TDateTime ADate, uint32_t ASlot) {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + ASlot;
    }
    uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin,
                     TypeModeCalculDJBulletin AMode = DJBrute, int32_t ADemiJournees = -1,
                     uint32_t AMotif = 0) {
        // The stored bulletin value is whatever the test passes, not a computed one, so a test can
        // store a value that differs from both calculations. A motive of 0 leaves the default in
        // place.
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.ModeCalculDJBulletin = AMode;
        r.DemiJourneesBulletin = ADemiJournees;
        if (AMotif) r.NumeroMotif = AMotif;
        return Base->XiAbsenceEleve->Creer(r);
    }
    // Builds a row without creating it, for queries that take the record itself, or for a caller
    // that completes it before creating it.
    TypeAbsenceEleve Ligne(uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return r;
    }
    void JourDeCycle(int32_t AIndice, TypeSetDemiJournee ALibres) {
        // The index counts from Monday as 0: the tests use 1 for Tuesday and 2 for Wednesday.
        Base->XiJourDeCycle->Creer(TypeJourDeCycle{0, AIndice, false, ALibres, false, {}});
    }
};

// The second school week, with its unworked Saturday and the Monday after it. Most scenes take
// place here.
const TDateTime Lundi10 = J(2018, 9, 10), Mardi11 = J(2018, 9, 11), Mercredi12 = J(2018, 9, 12),
                Vendredi14 = J(2018, 9, 14), Samedi15 = J(2018, 9, 15), Lundi17 = J(2018, 9, 17);

} // namespace

TEST_F(TAbsencesEleveEssai, AbsenceOuverteFinitALaPlaceCourante) {
    // The absence begins at Tuesday's slot 6. At 08:30 on Wednesday, slot 0 is running and becomes
    // the end, which gives 4/6 + 1/4 = 66.67 + 25, rounded to 92. The raw value counts both
    // half-days touched in full, hence 200.
    const uint32_t a = Absence(Anne, P(Mardi11, 6), Ouverte, DJCalculee);
    {
        // Today at the first place.
        TMaintenantEssai maintenant(Mercredi12 + 8.5 / 24);
        EXPECT_EQ(R.PlaceFinEffectiveDAbsence(a), P(Mercredi12, 0));
        // Tuesday afternoon and Wednesday morning.
        EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 2);
        // 4 of 6 afternoon places and 1 of 4 morning places.
        EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 92);
        // Open and not typed by the user: computed, raw by default.
        EXPECT_EQ(R.DemiJourneesBulletinDAbsence(a), 200);
        // The end date is the time at which the last place begins, 08:00 for slot 0, and not the
        // time at which it finishes.
        EXPECT_EQ(R.DateFinDAbsence(a), Mercredi12 + 8.0 / 24);
        EXPECT_FALSE(R.EstAbsenceSurUnSeulJour(a));
    }
    {
        // On Saturday, the week's last working place.
        TMaintenantEssai maintenant(Samedi15 + 0.5);
        EXPECT_EQ(R.PlaceFinEffectiveDAbsence(a), P(Vendredi14, 9));
    }
    {
        // Before the absence's start: it covers nothing.
        TMaintenantEssai maintenant(Lundi10 + 0.5);
        EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 0);
        EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 0);
    }
    // An unknown number gives 0 instead of an error. The other queries are tested with 999 in the
    // same way.
    EXPECT_EQ(R.PlaceFinEffectiveDAbsence(999), 0u);
}

TEST_F(TAbsencesEleveEssai, DemiJourneesBrutesEtCalculees) {
    // The raw count takes a half-day as soon as one of its places is covered, while the computed
    // one adds up the share of places. Places 2 to 6 give 2/4 + 3/6 = 100, and Friday's slot 5 to
    // Monday's slot 2 gives 5/6 + 3/4 = 158.33, rounded to 158.
    const struct {
        uint32_t debut, fin;
        int32_t brutes, calculees;
    } cas[] = {
        // Two of the four morning places.
        {P(Lundi10, 0), P(Lundi10, 1), 1, 50},
        // Across the split.
        {P(Lundi10, 2), P(Lundi10, 6), 2, 100},
        // A whole day.
        {P(Lundi10, 0), P(Lundi10, 9), 2, 200},
        // Ending on a Saturday that is not worked: as if it ended on Friday's last place.
        {P(Vendredi14, 0), P(Samedi15, 9), 2, 200},
        {P(Vendredi14, 6), P(Samedi15, 3), 1, 67},
        // Starting on Saturday: from Monday's first place.
        {P(Samedi15, 2), P(Lundi17, 1), 1, 50},
        // Over the week-end only.
        {P(Samedi15, 0), P(J(2018, 9, 16), 9), 0, 0},
        // From Friday afternoon to Monday morning: two half-days.
        {P(Vendredi14, 5), P(Lundi17, 2), 2, 158},
    };
    for (const auto &c : cas) {
        const uint32_t a = Absence(Anne, c.debut, c.fin);
        EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), c.brutes) << c.debut << "-" << c.fin;
        EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), c.calculees) << c.debut << "-" << c.fin;
        // The cases overlap, so each absence is removed before the next one is created for the
        // same pupil.
        Base->XiAbsenceEleve->Supprimer({a});
    }
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(999), 0);
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(999), 0);

    // Within a range of places.
    const uint32_t semaine = Absence(Anne, P(Lundi10, 0), P(Vendredi14, 9));
    // The free half-days are read once and handed to the calls on a range of places. The calls on
    // a single absence take no such argument.
    const TypeDemiJoursLibres libres = R.DemiJoursLibres();
    // Only the part of the absence inside the range counts: both halves of Tuesday and Wednesday's
    // morning, so 3 raw half-days and 300 computed.
    EXPECT_EQ(R.NombreDeDemiJourneesBrutes(semaine, P(Mardi11, 0), P(Mercredi12, 3), libres), 3);
    EXPECT_EQ(R.DemiJourneesCalculees(semaine, P(Mardi11, 0), P(Mercredi12, 3), libres), 300);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutes(semaine, P(Lundi17, 0), P(Lundi17, 9), libres), 0);
    const uint32_t lundi = Absence(Bruno, P(Lundi10, 0), P(Lundi10, 1));
    // Five whole days make 1000 and Bruno's two morning places 50. The unknown absence adds
    // nothing to the sum.
    EXPECT_EQ(R.SommeDemiJourneesCalculees({semaine, lundi, 999}, 0, Ouverte), 1050);
}

TEST_F(TAbsencesEleveEssai, SansPlaceDuMatin) {
    // Split at place 0: every place belongs to the afternoon.
    Base->ParametresGrille->SetPlaceDemiJourneeAbsence(0);
    // The day is now one half-day of ten places, so five of them are worth 5/10, or 50. The empty
    // morning must add nothing and must not be divided by.
    const uint32_t a = Absence(Anne, P(Lundi10, 0), P(Lundi10, 4));
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 50);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 1);
    // Two full days give 200 here, where the usual split would give 400.
    const uint32_t b = Absence(Anne, P(Mardi11, 0), P(Mercredi12, 9));
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(b), 200);
}

TEST_F(TAbsencesEleveEssai, DispensesRetireesDesPlaces) {
    // Anne is exempted from Tuesday's maths, places 3 (morning) and 4 (afternoon).
    TypeDispense d{};
    d.NumeroEleve = Anne;
    d.NumeroMatiere = Maths;
    // The exemption covers exactly the two places of the weekly course, one on each side of the
    // split, so each half-day loses one place.
    d.PlaceDebut = P(Mardi11, 3);
    d.PlaceFin = P(Mardi11, 4);
    d.GenreIndividu = GIA_Professeur;
    d.NumeroIndividu = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    Base->XiDispense->Creer(d);
    // The sum is 75 + 83.33 = 158.33, rounded to 158. Without the exemption the whole day would
    // give 200.
    const uint32_t a = Absence(Anne, P(Mardi11, 0), P(Mardi11, 9));
    // 3 of 4 morning places and 5 of 6 afternoon places.
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 158);
    // Removed because the next two absences cover places of the same day.
    Base->XiAbsenceEleve->Supprimer({a});
    // The exempted place is not missed.
    const uint32_t b = Absence(Anne, P(Mardi11, 4), P(Mardi11, 4));
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(b), 0);
    // The exemptions are read up to the place after the end: the afternoon's place there,
    // more than the afternoon counts, is not subtracted.
    const uint32_t c = Absence(Anne, P(Mardi11, 0), P(Mardi11, 3));
    // The three morning places left are worth 75. Taking off the exempted afternoon place as well
    // would bring this down to about 58.
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(c), 75);
    // Away from the exemption.
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(Absence(Anne, P(Mercredi12, 0), P(Mercredi12, 0))),
              25);
}

TEST_F(TAbsencesEleveEssai, DemiJourneeLibreSelonLesCours) {
    // Wednesday afternoon is free; the absence covers the whole of Wednesday 12.
    JourDeCycle(2, {TypeDemiJournee::ApresMidi});
    // The same day is missed by a pupil of 6A and one of 6B, so that a course of 6A can change one
    // result and leave the other. The test relies on the program option being on until the last
    // block turns it off.
    const uint32_t a = Absence(Anne, P(Mercredi12, 0), P(Mercredi12, 9));
    const uint32_t b = Absence(Bruno, P(Mercredi12, 0), P(Mercredi12, 9));
    // No course on Wednesday: the free afternoon does not count.
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 1);
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 100);
    // A course of 6A on Wednesday afternoon: it counts for Anne, not for Bruno (6B).
    Cours(26, 1);
    // Weekly place 26 is 2 x 10 + 6, Wednesday's slot 6, which lies in the free afternoon.
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 2);
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 200);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(b), 1);
    // Only half-days with a course count: the morning has none.
    Parametres.SetPriseEnCompteCoursCalculDansDJ(true);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 1);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(b), 0);
    // Put back so that the results below come from the program option alone.
    Parametres.SetPriseEnCompteCoursCalculDansDJ(false);
    {
        // Without the switch, a free half-day never counts, course or not.
        TSansDemiJourneesLibresSelonCours sans;
        EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(a), 1);
        EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(a), 100);
        // An open absence does not end in the free afternoon.
        const uint32_t ouverte = Absence(Chloe, P(Mardi11, 0), Ouverte);
        // At 15:30 slot 7 is running, in the free afternoon. The end therefore falls back to slot
        // 3, the last place of the morning.
        TMaintenantEssai maintenant(Mercredi12 + 15.5 / 24);
        EXPECT_EQ(R.PlaceFinEffectiveDAbsence(ouverte), P(Mercredi12, 3));
    }
}

TEST_F(TAbsencesEleveEssai, DemiJourneesBulletin) {
    // Three different values tell the sources apart: 75 is stored, one raw half-day is 100, and
    // two of four morning places make 50.
    const uint32_t a = Absence(Anne, P(Lundi10, 0), P(Lundi10, 1), DJBrute, 75);
    const uint32_t nonCompte = Absence(Anne, P(Mardi11, 0), P(Mardi11, 9), DJBrute, 200, NonCompte);
    // Starts as true so that the check after the call proves the call wrote it. It comes back
    // false for a raw value and true for a pro-rata one.
    bool calculee = true;
    EXPECT_EQ(R.CalculerDemiJourneesBulletinDAbsence(a, calculee), 100);
    EXPECT_FALSE(calculee);
    // A motive that is not counted on the bulletin gives 0, whatever the absence covers or has
    // stored.
    EXPECT_EQ(R.CalculerDemiJourneesBulletinDAbsence(nonCompte, calculee), 0);
    Parametres.SetDemiJourneeBruteBulletin(false);
    EXPECT_EQ(R.CalculerDemiJourneesBulletinDAbsence(a, calculee), 50);
    EXPECT_TRUE(calculee);
    EXPECT_EQ(R.CalculerDemiJourneesBulletinDAbsence(999, calculee), 0);
    // A closed absence answers what is stored.
    EXPECT_EQ(R.DemiJourneesBulletinDAbsence(a), 75);
    EXPECT_EQ(R.DemiJourneesBulletinDAbsence(999), 0);
    // An open one typed by the user too.
    const uint32_t ouverte = Absence(Bruno, P(Lundi10, 0), Ouverte, Typee, 300);
    // The open absence needs a present moment to have an end, yet the typed 300 stands. An open
    // absence in another mode is computed again, as in the first test.
    TMaintenantEssai maintenant(Mardi11 + 0.5);
    EXPECT_EQ(R.DemiJourneesBulletinDAbsence(ouverte), 300);
}

TEST_F(TAbsencesEleveEssai, DemiJourneesBulletinSurPlaces) {
    // All three cover the same 20 places, and differ in their mode and stored value.
    const uint32_t brute = Absence(Anne, P(Lundi10, 0), P(Mardi11, 9), DJBrute, 400);
    const uint32_t calculee = Absence(Bruno, P(Lundi10, 0), P(Mardi11, 9), DJCalculee, 400);
    const uint32_t typee = Absence(Chloe, P(Lundi10, 0), P(Mardi11, 9), Typee, 300);
    // For Monday's slots 2 to 9, the raw mode counts two half-days, 200, and the pro-rata mode 2/4
    // + 6/6, 150. A typed value is shared evenly over the places instead, without regard to
    // half-days: 300 x 3 / 20 = 45 for three places.
    const struct {
        uint32_t absence, premiere, derniere;
        int32_t attendu;
    } cas[] = {
        // Whole in the range: the stored value.
        {brute, 0, Ouverte, 400},
        {typee, P(Lundi10, 0), P(Mardi11, 9), 300},
        // In part: computed by its mode.
        {brute, P(Lundi10, 2), P(Lundi10, 9), 200},
        {calculee, P(Lundi10, 2), P(Lundi10, 9), 150},
        // 10 of 20 places of 300.
        {typee, P(Mardi11, 0), Ouverte, 150},
        {typee, P(Lundi10, 0), P(Lundi10, 2), 45},
        {brute, P(Lundi17, 0), Ouverte, 0},
        {999, 0, Ouverte, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.DemiJourneesBulletinDAbsenceSurPlaces(c.absence, c.premiere, c.derniere, {}),
                  c.attendu)
            << c.absence << " " << c.premiere << "-" << c.derniere;
}

TEST_F(TAbsencesEleveEssai, TotalDeLEleveCompteUneFoisLaDemiJourneePartagee) {
    // Two raw absences on Monday morning, then one on Monday afternoon.
    const uint32_t premiere = Absence(Anne, P(Lundi10, 0), P(Lundi10, 1), DJBrute, 100);
    // Each absence stores 100, but both touch the same morning, so the pupil's total is 1.0 and
    // not 2.0.
    const uint32_t seconde = Absence(Anne, P(Lundi10, 2), P(Lundi10, 3), DJBrute, 100);
    EXPECT_DOUBLE_EQ(R.NombreDeDemiJourneesDAbsenceDeLEleve(Anne, 0, Ouverte, false,
                                                            FiltreAbsenceTout, FiltreAbsenceTout),
                     1.0);
    // The search is limited to the absences in the list: an empty list finds nothing, and an
    // absence does not count as its own predecessor. The flag chooses the half-day to compare, the
    // one of the start or, when true, the one of the end.
    EXPECT_TRUE(R.ExisteAbsencePrecedenteDansLaDemiJournee(seconde, false, {premiere}));
    EXPECT_FALSE(R.ExisteAbsencePrecedenteDansLaDemiJournee(seconde, false, {}));
    EXPECT_FALSE(R.ExisteAbsencePrecedenteDansLaDemiJournee(premiere, false, {premiere}));
    // By the end: the half-day where the second one ends.
    EXPECT_TRUE(R.ExisteAbsencePrecedenteDansLaDemiJournee(seconde, true, {premiere}));
    // The two morning absences are in the list but lie in another half-day, so this one adds its
    // full 1.0 to the total.
    const uint32_t apresMidi = Absence(Anne, P(Lundi10, 5), P(Lundi10, 6), DJBrute, 100);
    EXPECT_FALSE(R.ExisteAbsencePrecedenteDansLaDemiJournee(apresMidi, true, {premiere, seconde}));
    // An earlier absence of a motive not counted does not share its half-day.
    const uint32_t sortieMatin =
        Absence(Bruno, P(Lundi10, 0), P(Lundi10, 1), DJBrute, 100, NonCompte);
    const uint32_t apresSortie = Absence(Bruno, P(Lundi10, 2), P(Lundi10, 3), DJBrute, 100);
    EXPECT_FALSE(R.ExisteAbsencePrecedenteDansLaDemiJournee(apresSortie, false, {sortieMatin}));
    EXPECT_DOUBLE_EQ(R.NombreDeDemiJourneesDAbsenceDeLEleve(Anne, 0, Ouverte, false,
                                                            FiltreAbsenceTout, FiltreAbsenceTout),
                     2.0);
    // A pro-rata absence keeps its own value.
    const uint32_t calculee = Absence(Anne, P(Mardi11, 0), P(Mardi11, 1), DJCalculee, 50);
    // Two pro-rata absences in one morning add up, 0.5 + 0.5, which takes the total from 2.0 to
    // 3.0.
    Absence(Anne, P(Mardi11, 2), P(Mardi11, 3), DJCalculee, 50);
    EXPECT_DOUBLE_EQ(R.NombreDeDemiJourneesDAbsenceDeLEleve(Anne, 0, Ouverte, false,
                                                            FiltreAbsenceTout, FiltreAbsenceTout),
                     3.0);

    // The filters: settled, receivable, motives, non-counted motives.
    TypeAbsenceEleve r = *Base->XiAbsenceEleve->Get(calculee);
    // From here on, this 0.5 is the one part of Anne's total that is both settled and receivable.
    r.Reglee = true;
    r.MotifRecevable = true;
    Base->XiAbsenceEleve->Modifier(calculee, r);
    // Adds 2.0 under the motive that is not counted, for a total of 5.0.
    Absence(Anne, P(Mercredi12, 0), P(Mercredi12, 9), DJBrute, 200, NonCompte);
    // The filters work as two bits: 2 lets through the absences that have the property, 1 those
    // that lack it, 3 both and 0 none. Settled absences alone give 0.5 and the others 5.0 - 0.5 =
    // 4.5. An empty list of motives does not filter.
    const struct {
        bool sansNonComptes;
        TypeFiltreAbsence recevable, reglee;
        TCardinalDynArray motifs;
        double attendu;
    } cas[] = {
        {false, 3, 3, {}, 5.0},          {true, 3, 3, {}, 3.0},       {false, 3, 2, {}, 0.5},
        {false, 3, 1, {}, 4.5},          {false, 2, 3, {}, 0.5},      {false, 0, 3, {}, 0.0},
        {false, 3, 3, {NonCompte}, 2.0}, {false, 3, 3, {Motif}, 3.0},
    };
    for (const auto &c : cas)
        EXPECT_DOUBLE_EQ(R.NombreDeDemiJourneesDAbsenceDeLEleve(Anne, 0, Ouverte, c.sansNonComptes,
                                                                c.recevable, c.reglee, c.motifs),
                         c.attendu)
            << c.sansNonComptes << int(c.recevable) << int(c.reglee);
    // Within Monday afternoon only.
    EXPECT_DOUBLE_EQ(
        R.NombreDeDemiJourneesDAbsenceDeLEleve(Anne, P(Lundi10, 4), P(Lundi10, 9), false, 3, 3),
        1.0);
    EXPECT_DOUBLE_EQ(R.NombreDeDemiJourneesDAbsenceDeLEleve(Emma, 0, Ouverte, false, 3, 3), 0.0);
}

TEST_F(TAbsencesEleveEssai, AbsencesFusionnables) {
    // Ends on the last place of a worked day, which a merge requires. The rows in this test are
    // compared as they are and not created in the table.
    const TypeAbsenceEleve vendredi = Ligne(Anne, P(Vendredi14, 0), P(Vendredi14, 9));
    // The following absence covers four places from its start. The optional function changes one
    // field, so that a refused case differs from the accepted Monday by that field alone.
    const auto suivante = [&](uint32_t ADebut,
                              const std::function<void(TypeAbsenceEleve &)> &AModifier = {}) {
        TypeAbsenceEleve r = Ligne(Anne, ADebut, ADebut + 3);
        if (AModifier) AModifier(r);
        return r;
    };
    const struct {
        TypeAbsenceEleve suivante;
        bool attendu;
        const char *cas;
    } cas[] = {
        {suivante(P(Samedi15, 0)), true, "next place"},
        {suivante(P(Lundi17, 0)), true, "over the week-end"},
        {suivante(P(J(2018, 9, 18), 0)), false, "a working day between"},
        {suivante(P(Lundi17, 1)), false, "not at the day's first place"},
        {suivante(P(Lundi17, 0), [&](TypeAbsenceEleve &r) { r.NumeroEleve = Bruno; }), false,
         "another pupil"},
        {suivante(P(Lundi17, 0), [&](TypeAbsenceEleve &r) { r.NumeroMotif = NonCompte; }), false,
         "another motive"},
        {suivante(P(Lundi17, 0), [&](TypeAbsenceEleve &r) { r.DTSignalementFamille = Lundi17; }),
         false, "reported to the family"},
        {suivante(P(Lundi17, 0), [&](TypeAbsenceEleve &r) { r.DTSignalementAcademie = Lundi17; }),
         false, "reported to the academy"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.AbsenceFusionnableAvecPrecedente(c.suivante, vendredi), c.attendu) << c.cas;
    // Not ending on the day's last place.
    EXPECT_FALSE(R.AbsenceFusionnableAvecPrecedente(
        suivante(P(Lundi17, 0)), Ligne(Anne, P(Vendredi14, 0), P(Vendredi14, 8))));
    // Free half-days that do not count are stepped over.
    TSansDemiJourneesLibresSelonCours sans;
    // Index 1 frees the whole of Tuesday. Monday then joins Wednesday, but not Thursday, because
    // Wednesday is still worked in between.
    JourDeCycle(1, {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi});
    EXPECT_TRUE(R.AbsenceFusionnableAvecPrecedente(suivante(P(Mercredi12, 0)),
                                                   Ligne(Anne, P(Lundi10, 0), P(Lundi10, 9))));
    EXPECT_FALSE(R.AbsenceFusionnableAvecPrecedente(suivante(P(J(2018, 9, 13), 0)),
                                                    Ligne(Anne, P(Lundi10, 0), P(Lundi10, 9))));
}

TEST_F(TAbsencesEleveEssai, FusionSansFinNeBouclePas) {
    // These two rows can be merged on the normal grid, so the refusals below come from the grid
    // and not from the rows.
    const TypeAbsenceEleve vendredi = Ligne(Anne, P(Vendredi14, 0), P(Vendredi14, 9));
    const TypeAbsenceEleve lundi = Ligne(Anne, P(Lundi17, 0), P(Lundi17, 3));
    {
        // Every half-day of a seven-day week is free.
        TSansDemiJourneesLibresSelonCours sans;
        // Opens Saturday and Sunday and makes the cycle seven days long, so that no unworked day
        // is left and every half-day can be set free.
        Base->ParametresGrille->SetJoursOuvres(5, true);
        Base->ParametresGrille->SetJoursOuvres(6, true);
        Base->ParametresGrille->SetJoursOuvresParCycle(7);
        Invalider();
        for (int32_t j = 0; j < 7; ++j)
            JourDeCycle(j, {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi});
        // An ASSERT, because the next check would prove nothing if the days were not really free.
        ASSERT_TRUE(
            Base->RequetesPlaces->EstDemiJourneeLibreDePlaceAnnuelle(int32_t(P(Samedi15, 0))));
        // Stepping over free half-days finds no worked one to stop at, so the search has to give
        // up by itself and answer false.
        EXPECT_FALSE(R.AbsenceFusionnableAvecPrecedente(lundi, vendredi));
    }
    // A grid without a working weekday.
    for (int32_t j = 0; j < 7; ++j) Base->ParametresGrille->SetJoursOuvres(j, false);
    // The opposite extreme: with no worked day at all, the search for the next one must also come
    // to an end.
    EXPECT_FALSE(R.AbsenceFusionnableAvecPrecedente(lundi, vendredi));
}

TEST_F(TAbsencesEleveEssai, Recherches) {
    const uint32_t lundi = Absence(Anne, P(Lundi10, 2), P(Lundi10, 5));
    const uint32_t semaine = Absence(Bruno, P(Lundi10, 0), P(Vendredi14, 9));
    const uint32_t mardi = Absence(Anne, P(Mardi11, 0), P(Mardi11, 9));
    const uint32_t avant = Absence(Chloe, P(J(2018, 9, 7), 0), P(J(2018, 9, 7), 9));
    const uint32_t ouverte = Absence(Chloe, P(Mercredi12, 4), Ouverte);
    // At 10:30 slot 2 is running, so the open absence ends on Friday's slot 2 in all the searches
    // below.
    TMaintenantEssai maintenant(Vendredi14 + 10.5 / 24);
    // Results come in creation order: the last row lists avant fourth although it starts first.
    // Dates in reverse order give nothing, and the open absence does not reach Monday 17.
    const struct {
        TDateTime debut, fin;
        TCardinalDynArray attendu;
    } dates[] = {
        {Lundi10, Lundi10, {lundi, semaine}},
        {Mardi11, Mardi11, {semaine, mardi}},
        {Vendredi14, Vendredi14, {semaine, ouverte}},
        {Lundi17, Lundi17, {}},
        {Mardi11, Lundi10, {}},
        {J(2018, 9, 1), J(2018, 9, 30), {lundi, semaine, mardi, avant, ouverte}},
    };
    for (const auto &c : dates)
        EXPECT_EQ(R.AbsencesEntreDates(c.debut, c.fin), c.attendu) << c.debut << "-" << c.fin;
    // Anne's Monday absence stops at slot 5, so a range that begins at slot 6 leaves it out.
    EXPECT_EQ(R.AbsencesEntrePlaces(P(Lundi10, 6), P(Lundi10, 9)), TCardinalDynArray({semaine}));

    EXPECT_EQ(R.AbsencesDeLEleveEntrePlaces(Anne, 0, Ouverte), TCardinalDynArray({lundi, mardi}));
    EXPECT_EQ(R.AbsencesDeLEleveEntrePlaces(Anne, P(Lundi10, 6), P(Lundi10, 9)),
              TCardinalDynArray());
    EXPECT_EQ(R.AbsencesDeLEleveEntreDates(Chloe, Vendredi14, Lundi17),
              TCardinalDynArray({ouverte}));
    // The range may begin before the school year does. It stops on the 10th, before the open
    // absence starts.
    EXPECT_EQ(R.AbsencesDeLEleveEntreDates(Chloe, J(2018, 8, 1), J(2018, 9, 10)),
              TCardinalDynArray({avant}));
    // Weekly place 12 of week 2: Tuesday 11, slot 2.
    EXPECT_EQ(R.AbsenceDeLEleveALaPlace(Anne, 2, 12), mardi);
    // Weekly place 9 is Monday's slot 9, after the end of Anne's absence that day.
    EXPECT_EQ(R.AbsenceDeLEleveALaPlace(Anne, 2, 9), 0u);
    // Friday's place 2 is the open absence's end.
    EXPECT_EQ(R.AbsenceDeLEleveALaPlace(Chloe, 2, 42), ouverte);
    // Place 43 is the slot after the one now running, so the open absence does not cover it yet.
    EXPECT_EQ(R.AbsenceDeLEleveALaPlace(Chloe, 2, 43), 0u);

    EXPECT_DOUBLE_EQ(R.DateDebutDAbsence(lundi), Lundi10 + 10.0 / 24);
    // Slot 5 begins at 08:00 + 5 hours = 13:00. As for open absences, the end date is the start of
    // the last place.
    EXPECT_DOUBLE_EQ(R.DateFinDAbsence(lundi), Lundi10 + 13.0 / 24);
    EXPECT_EQ(R.DateDebutDAbsence(999), 0.0);
    EXPECT_EQ(R.DateFinDAbsence(999), 0.0);
    EXPECT_TRUE(R.EstAbsenceSurUnSeulJour(lundi));
    EXPECT_FALSE(R.EstAbsenceSurUnSeulJour(semaine));
    EXPECT_FALSE(R.EstAbsenceSurUnSeulJour(999));
}

TEST_F(TAbsencesEleveEssai, DocumentsJoints) {
    const uint32_t a = Absence(Anne, P(Lundi10, 0), P(Lundi10, 1));
    const uint32_t b = Absence(Bruno, P(Lundi10, 0), P(Lundi10, 1));
    // Every document belongs to Anne, even the one attached to Bruno's absence, so the answer must
    // follow the links and not the pupil.
    const auto document = [&]() {
        TypeDocJointEleve d{};
        d.NumeroEleve = Anne;
        return Base->XiDocJointEleve->Creer(d);
    };
    const uint32_t d1 = document(), d2 = document(), d3 = document();
    TXiRelationDocJointEleveEvenementVS &liens = *Base->XiRelationDocJointEleveEvenementVS;
    // The links are created with d2 before d1. The expected value is a set, so this order does not
    // matter.
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d2, GEVS_AbsenceEleve, a});
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d1, GEVS_AbsenceEleve, a});
    liens.Creer(TypeRelationDocJointEleveEvenementVS{0, d3, GEVS_AbsenceEleve, b});
    EXPECT_EQ(R.DocumentsJointsDAbsence(a), TypeEnsembleCardinal({d1, d2}));
    EXPECT_EQ(R.DocumentsJointsDAbsence(999), TypeEnsembleCardinal());
}

TEST_F(TAbsencesEleveEssai, PlacesDeCoursManqueesEtTauxDePresence) {
    // Tuesday 11 missed whole; Tuesday 18 from place 4.
    Absence(Anne, P(Mardi11, 0), P(Mardi11, 9));
    // Covers only the second of that Tuesday's two maths places, under the motive that is not
    // counted.
    Absence(Anne, P(J(2018, 9, 18), 4), P(J(2018, 9, 18), 9), DJBrute, -1, NonCompte);
    // Only places with a course count: 2 on the 11th and 1 on the 18th, so 3 over both weeks, or 2
    // without the uncounted motive. With actif false, or with the dates reversed, the answer is 0.
    const struct {
        TDateTime debut, fin;
        bool actif, sansNonComptes;
        int32_t manquees;
    } cas[] = {
        {Lundi10, Vendredi14, true, false, 2},     {Lundi10, J(2018, 9, 21), true, false, 3},
        {Lundi10, J(2018, 9, 21), true, true, 2},  {Lundi10, J(2018, 9, 21), false, false, 0},
        {J(2018, 9, 21), Lundi10, true, false, 0}, {J(2018, 9, 24), J(2018, 9, 28), true, false, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.NombreDePlacesDeCoursManqueesEntreDates(Anne, c.debut, c.fin, c.actif,
                                                            c.sansNonComptes, 3, 3),
                  c.manquees)
            << c.debut << "-" << c.fin;
    // The last filter keeps settled absences only, and Anne has none here.
    EXPECT_EQ(
        R.NombreDePlacesDeCoursManqueesEntreDates(Anne, Lundi10, J(2018, 9, 21), true, false, 3, 2),
        0);
    // Both course places of the week are missed, so presence is 0. Over two weeks 2 of 4 places
    // are missed, which gives 0.5.
    EXPECT_DOUBLE_EQ(R.TauxDePresenceDeLEleve(Anne, Lundi10, Vendredi14), 0.0);
    // The non-counted motive is left out of the missed places.
    EXPECT_DOUBLE_EQ(R.TauxDePresenceDeLEleve(Anne, Lundi10, J(2018, 9, 21)), 0.5);
    // The course takes place and nothing is missed, so the rate is full. A pupil without a course
    // gets 0.0 instead, as there is nothing to divide by.
    EXPECT_DOUBLE_EQ(R.TauxDePresenceDeLEleve(Anne, J(2018, 9, 24), J(2018, 9, 28)), 1.0);
    // Without a course.
    EXPECT_DOUBLE_EQ(R.TauxDePresenceDeLEleve(Emma, Lundi10, Vendredi14), 0.0);
}

TEST_F(TAbsencesEleveEssai, MemeMotifALaPlace) {
    Absence(Anne, P(Lundi10, 0), P(Lundi10, 5));
    Absence(Bruno, P(Lundi10, 2), P(Lundi10, 3));
    Absence(Chloe, P(Lundi10, 0), P(Lundi10, 9), DJBrute, -1, NonCompte);
    Absence(David, P(Lundi10, 3), P(Lundi10, 3), DJBrute, -1, NonCompte);
    // The pupils must agree on one motive, and a pupil who is present counts as having 0. At slot
    // 4 Anne is absent and Bruno is not, so they differ. When nobody is absent they agree on 0,
    // while an empty list of pupils is refused.
    const struct {
        TCardinalDynArray eleves;
        uint32_t place;
        bool attendu;
        uint32_t motif;
    } cas[] = {
        {{Anne, Bruno}, P(Lundi10, 2), true, Motif},
        {{Anne, Bruno}, P(Lundi10, 4), false, 0},
        {{Chloe, David}, P(Lundi10, 3), true, NonCompte},
        {{Anne, Chloe}, P(Lundi10, 3), false, 0},
        // Nobody absent.
        {{Anne, Emma}, P(Lundi10, 7), true, 0},
        {{Emma}, P(Lundi10, 3), true, 0},
        {{}, P(Lundi10, 3), false, 0},
    };
    for (const auto &c : cas) {
        // Starts at a value no case expects, which shows that the call writes 0 even when it
        // answers false.
        uint32_t motif = 999;
        EXPECT_EQ(R.MemeMotifDAbsenceALaPlace(c.eleves, c.place, motif), c.attendu) << c.place;
        EXPECT_EQ(motif, c.motif) << c.place;
    }
}

TEST_F(TAbsencesEleveEssai, DroitsDeModification) {
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t autreProf =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Luc"_s));
    TypePersonnel p;
    Base->XiPersonnel->ValeursParDefautDe(p);
    p.Nom = u"Durand"_s;
    p.Prenom = u"Anne"_s;
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(u"vs"_s);
    const uint32_t cpe = Base->XiPersonnel->Creer(p);
    // Each new absence starts ten places after the one before, so those of this one pupil do not
    // overlap. AFin only says whether the absence is open: any other value is replaced by an end
    // one place after the start.
    const auto absence = [&](uint32_t AFin, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
        TypeAbsenceEleve r =
            Ligne(Anne, P(Lundi10, 0) + Base->XiAbsenceEleve->NombreArticles() * 10, AFin);
        if (AFin != Ouverte) r.PlaceFin = r.PlaceDebut + 1;
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
        return Base->XiAbsenceEleve->Creer(r);
    };
    const uint32_t vieScolaire = absence(0, GIA_Administratif, 0);
    const uint32_t duProf = absence(0, GIA_Professeur, prof);
    const uint32_t dUnAutreProf = absence(0, GIA_Professeur, autreProf);
    const uint32_t dUnPersonnel = absence(0, GIA_Personnel, cpe);
    const uint32_t dUnResponsable = absence(0, GIA_Responsable, 0);
    const uint32_t ouverte = absence(Ouverte, GIA_Administratif, 0);
    TMaintenantEssai maintenant(Vendredi14 + 0.5);
    const TypeIndividuAuteur professeur(GIA_Professeur, prof), personnel(GIA_Personnel, cpe),
        administratif(GIA_Administratif, 0), inspecteur(GIA_Inspecteur, 1),
        responsable(GIA_Responsable, 1);
    // An open absence can be changed by a teacher although its author is administrative, while the
    // closed one by the same author cannot. Asking for Ouverte as the end of an absence that is
    // already open is refused. Otherwise teachers and staff may change their own, and the refusal
    // code depends on who entered the absence.
    const struct {
        TypeIndividuAuteur individu;
        uint32_t absence, place;
        bool attendu;
        int32_t code;
    } cas[] = {
        {professeur, 999, 0, false, RefusAbsenceInterdit},
        {administratif, ouverte, Ouverte, false, RefusAbsenceTerminee},
        {administratif, ouverte, 0, true, RefusAbsenceAucun},
        {administratif, dUnAutreProf, 0, true, RefusAbsenceAucun},
        {inspecteur, duProf, 0, false, RefusAbsenceInterdit},
        {responsable, dUnResponsable, 0, false, RefusAbsenceInterdit},
        {professeur, ouverte, 0, true, RefusAbsenceAucun},
        {professeur, vieScolaire, 0, false, RefusAbsenceVieScolaire},
        {personnel, vieScolaire, 0, false, RefusAbsenceVieScolaire},
        {professeur, duProf, 0, true, RefusAbsenceAucun},
        {professeur, dUnAutreProf, 0, false, RefusAbsenceAutreProfesseur},
        {professeur, dUnPersonnel, 0, false, RefusAbsenceAutrePersonnel},
        {personnel, dUnPersonnel, 0, true, RefusAbsenceAucun},
        {personnel, duProf, 0, false, RefusAbsenceAutreProfesseur},
        {professeur, dUnResponsable, 0, true, RefusAbsenceAucun},
    };
    for (const auto &c : cas) {
        int32_t code = -1;
        EXPECT_EQ(R.PeutModifierAbsence(c.individu, c.absence, c.place, code), c.attendu)
            << c.absence << " " << int(c.individu.Genre);
        EXPECT_EQ(code, c.code) << c.absence << " " << int(c.individu.Genre);
    }
    // Allowed by the block, school-life absences may be changed by teachers and staff.
    Parametres.SetAutorisationProfASupprimerAbsenceVS(true);
    // The same teacher and absence were refused with RefusAbsenceVieScolaire in the table above.
    int32_t code = -1;
    EXPECT_TRUE(R.PeutModifierAbsence(professeur, vieScolaire, 0, code));
    EXPECT_EQ(code, RefusAbsenceAucun);
}

TEST_F(TAbsencesEleveEssai, DemiJourneesDeStage) {
    // Anne is on an internship on Wednesday 12 and Thursday 13.
    Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
    TypeSessionDeStage session;
    Base->XiSessionDeStage->ValeursParDefautDe(session);
    session.Libelle = u"Septembre"_s;
    TypeStage stage;
    Base->XiStage->ValeursParDefautDe(stage);
    stage.NumeroEleve = Anne;
    stage.NumeroSessionDeStage = Base->XiSessionDeStage->Creer(session);
    const uint32_t s = Base->XiStage->Creer(stage);
    // Both dates are included, so the internship takes four half-days out of the week's ten.
    Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, s, Mercredi12, J(2018, 9, 13)});
    const uint32_t semaine = Absence(Anne, P(Lundi10, 0), P(Vendredi14, 9));
    // Counted unless the option removes them and the block does not keep them.
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(semaine), 10);
    // The option is global, so its value is kept to be put back at the end.
    const bool ancienne = OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
    OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = true;
    // The four internship half-days are taken off, 10 - 4 = 6, and the computed value falls to 600
    // in the same way.
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(semaine), 6);
    EXPECT_EQ(R.DemiJourneesCalculeesDAbsence(semaine), 600);
    // The parameter wins over the option, which is still on: the internship half-days count again.
    Parametres.SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
    EXPECT_EQ(R.NombreDeDemiJourneesBrutesDAbsence(semaine), 10);
    // Put back by hand, so the checks above use EXPECT: a failing ASSERT would leave the test
    // before this line.
    OptionsDizudo.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = ancienne;
}
