/*
 * Checks the queries that match a pupil's exemptions with the courses of the class, count the
 * places exempted and list exemptions by dates. An exemption covers a range of annual places,
 * while a course has a place in the week, so PlaceAnnuelle converts between the two. The fixture
 * builds the timetable and the tests add exemptions to it. One subject, Reservee, stands for all:
 * an exemption in it applies to the maths and the French alike.
 */
#include "school/viescolaire/RequetesDispense.h"

#include "school/requetes/CoursEssai.h"
#include "school/requetes/ElevesEssai.h"

#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/Dispense.h"

using namespace Qt::StringLiterals;

namespace {
// Anne in 6A all year; 6A has maths on Monday places 3 and 4 and French on Tuesday place 2,
// in the three weeks of the year. The afternoon starts at place 4.
struct TDispensesEleveEssai : TElevesEssai {
    TRequetesDispense &R = *Base->RequetesDispense;
    TXiDispense &D = *Base->XiDispense;
    uint32_t Maths = 0, Francais = 0, Reservee = 0, Auteur = 0, DeA = 0, DeA2 = 0;

    void SetUp() override {
        TElevesEssai::SetUp();
        // With the boundary at 4, the maths course straddles the half-days: place 3 is in the
        // morning and place 4 in the afternoon. The tallies below rely on this.
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(4);
        Maths = Matiere(u"MATHS"_s);
        Francais = Matiere(u"FR"_s);
        // The reserved subject is not created here; the table itself gives its number.
        Reservee = Base->XiMatiere->NumeroMatiereVide();
        Auteur = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        DeA = Cours(Maths, 3, 2);
        // A day has ten places, so 12 is place 2 of the second day, Tuesday.
        DeA2 = Cours(Francais, 12, 1);
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Cours(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree) {
        const uint32_t c = CreerCours(*Base, Semaines(1, 3), [&](TypeCours &r) {
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.DomaineCours = Semaines(1, 3);
            r.NumeroMatiere = AMatiere;
        });
        // The link needs the course's number, so it comes after the creation; through the class
        // the course reaches Anne.
        LierAuCours(*Base, c, TypeGenreRessource::Classe, A);
        return c;
    }
    // The range is inclusive: a single place has the same start and end.
    uint32_t Dispense(uint32_t AMatiere, uint32_t ADebut, uint32_t AFin) {
        TypeDispense r{};
        r.NumeroEleve = Anne;
        r.NumeroMatiere = AMatiere;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = Auteur;
        return D.Creer(r);
    }
    uint32_t PlaceAnnuelle(int32_t APlace, int32_t ASemaine) {
        return uint32_t(Base->RequetesPlaces->PlaceAnnuelleDePlace(APlace, ASemaine));
    }
};
} // namespace

TEST_F(TDispensesEleveEssai, SemaineEntiereDeLaMatiereReservee) {
    // Places 0 to 49 are the five days of ten places, so the exemption fills week 2 from Monday to
    // Friday.
    const uint32_t semaine2 = Dispense(Reservee, PlaceAnnuelle(0, 2), PlaceAnnuelle(49, 2));
    for (const uint32_t c : {DeA, DeA2}) {
        // 12 September 2018 is a Wednesday, with neither course on it: the date stands for its
        // whole week. The 19th falls in week 3, outside the exemption.
        EXPECT_TRUE(R.EstEleveDispenseDuCours(Anne, c, J(2018, 9, 12))) << c;
        EXPECT_FALSE(R.EstEleveDispenseDuCours(Anne, c, J(2018, 9, 19))) << c;
        EXPECT_EQ(R.DispenseDuCoursSemaine(Anne, c, 2), semaine2) << c;
        EXPECT_TRUE(R.ExisteDispenseCours(Anne, c, 2)) << c;
    }
    EXPECT_FALSE(R.EstEleveDispenseDuCours(Chloe, DeA, J(2018, 9, 12)));
    // An exemption over a whole week is not that of a single course.
    EXPECT_FALSE(R.EstDispenseDUnCours(semaine2));
    // A week starting before the year's first day.
    EXPECT_EQ(R.DispenseDuCoursSemaine(Anne, DeA, 0), 0u);
}

TEST_F(TDispensesEleveEssai, DispenseDUneSeance) {
    const uint32_t lundi2 = PlaceAnnuelle(3, 2);
    // trouvee is the answer at the date, exacte whether the subject and the places are the
    // course's own, and dUnCours whether the exemption taken alone matches a course.
    const struct {
        uint32_t matiere, debut, fin;
        bool trouvee, exacte, dUnCours;
    } cas[] = {
        {Maths, lundi2, lundi2 + 1, true, true, true},
        // The reserved subject covers the slot but is never exact.
        {Reservee, lundi2, lundi2 + 1, true, false, false},
        // Only the first place: found in the week, not at the date.
        {Maths, lundi2, lundi2, false, false, false},
        {Francais, lundi2, lundi2 + 1, false, false, false},
        // The whole day.
        {Maths, lundi2 - 3, lundi2 + 6, true, false, false},
    };
    for (const auto &c : cas) {
        const uint32_t d = Dispense(c.matiere, c.debut, c.fin);
        // It starts as the opposite of the expected value, so a call that left it unset would
        // fail.
        bool exacte = !c.exacte;
        EXPECT_EQ(R.DispenseDuCoursALaDate(Anne, DeA, J(2018, 9, 10), exacte), c.trouvee ? d : 0u)
            << c.matiere << " " << c.debut << "-" << c.fin;
        EXPECT_EQ(exacte, c.exacte) << c.debut << "-" << c.fin;
        EXPECT_EQ(R.EstDispenseDUnCours(d), c.dUnCours) << c.debut << "-" << c.fin;
        // For the week a partial overlap is enough, so the single-place case is found here
        // although the date query rejects it. French still doesn't match the maths course.
        EXPECT_EQ(R.DispenseDuCoursSemaine(Anne, DeA, 2), c.matiere == Francais ? 0u : d);
        // Each case must be alone: an exemption left behind could answer for the next one.
        D.Supprimer({d});
    }
}

TEST_F(TDispensesEleveEssai, Bilans) {
    const uint32_t maths = Dispense(Maths, PlaceAnnuelle(0, 2), PlaceAnnuelle(49, 2));
    TypeBilanDispense b;
    R.BilanDispense(b, maths, 0, 1000);
    // The maths course gives 2 places, 3 and 4, of which 1 is in the morning. The bound 1000 lies
    // beyond the three weeks, so nothing is cut off.
    EXPECT_EQ(b, (TypeBilanDispense{PlaceAnnuelle(0, 2), PlaceAnnuelle(49, 2), 2, 1}));
    // The exempted course's last place as the tally's last place.
    R.BilanDispense(b, maths, 0, PlaceAnnuelle(3, 2));
    // The upper bound is included: place 3 still counts, place 4 does not.
    EXPECT_EQ(b.NombrePlaces, 1u);
    EXPECT_EQ(b.NombrePlacesMatin, 1u);
    const uint32_t tout = Dispense(Reservee, PlaceAnnuelle(0, 3), PlaceAnnuelle(49, 3));
    R.BilanDispense(b, tout, 0, 1000);
    // Week 3 under the reserved subject adds up the 2 places of maths and the 1 of French.
    EXPECT_EQ(b.NombrePlaces, 3u);
    R.BilanDispensesEleve(b, Anne, 0, 1000);
    // The two exemptions add up: 2 + 3 = 5 places, and 1 + 2 = 3 in the morning, since the French
    // at place 2 is a morning place. The start and end stay 0 for a pupil's total.
    EXPECT_EQ(b, (TypeBilanDispense{0, 0, 5, 3}));
    R.BilanDispense(b, 999, 0, 1000);
    // b still holds the pupil's totals, so this also shows that an unknown exemption clears the
    // result.
    EXPECT_EQ(b, TypeBilanDispense{});
    // A public holiday on the Monday of week 2: the maths of that day count nothing.
    Ferie(J(2018, 9, 10), J(2018, 9, 10));
    R.BilanDispense(b, maths, 0, 1000);
    EXPECT_EQ(b.NombrePlaces, 0u);
}

TEST_F(TDispensesEleveEssai, Listes) {
    const uint32_t annee = Dispense(Maths, 0, PlaceAnnuelle(49, 3));
    const uint32_t semaine2 = Dispense(Francais, PlaceAnnuelle(0, 2), PlaceAnnuelle(49, 2));
    // The stray 99 shows that the query replaces the list instead of adding to it.
    TCardinalDynArray l{99};
    R.DispensesDeLaPeriode(l, J(2018, 9, 10), J(2018, 9, 14));
    // semaine2 fits the dates exactly, from Monday 10 to Friday 14. annee covers them too but
    // overflows on both sides, and is left out; the next query accepts any overlap and keeps both.
    EXPECT_EQ(l, TCardinalDynArray({semaine2}));
    R.DispensesEntreDates(l, Anne, J(2018, 9, 10), J(2018, 9, 14));
    EXPECT_EQ(l, (TCardinalDynArray({annee, semaine2})));
    R.DispensesEntreDates(l, Anne, J(2018, 9, 17), J(2018, 9, 17));
    EXPECT_EQ(l, TCardinalDynArray({annee}));
    // Before the year's first day.
    R.DispensesEntreDates(l, Anne, J(2018, 9, 1), J(2018, 9, 14));
    // The range reaches into week 2, where both exemptions apply, but a start before the year
    // empties the whole answer.
    EXPECT_TRUE(l.isEmpty());
    R.DispensesDeLaPeriode(l, J(2018, 9, 1), J(2018, 9, 14));
    EXPECT_TRUE(l.isEmpty());
}
