/*
 * Checks the queries of TRequetesCours against small school years that each test builds record by
 * record. The fixture's helpers create calendars, periods, rooms and courses in the tables of Base
 * and hand back their numbers; the tests then tie resources to those courses with LierAuCours and
 * put questions to R, which reads the same Base. GoogleTest constructs a new fixture for each
 * test, so numbers and table contents do not carry over between tests. Inside a test the order of
 * statements matters, because many expectations follow a change to a record made a few lines
 * above. Several tests use a table of cases whose text or number is printed when an expectation
 * fails.
 */
#include "school/requetes/RequetesCours.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/OrigineCreationSite.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListeDomaine.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModeRepartition.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/DateEffet.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>

using namespace Qt::StringLiterals;

namespace {
using P = TypeGenrePeriode;
using G = TypeGenreRessource;

// Wednesday 1 September 2021 to Friday 1 July 2022: 44 worked weeks, 45 to 62 none.
struct TRequetesCoursEssai : TAnneeScolaireEssai {
    // Bound once when the fixture is constructed, after the base class has set up Base. The
    // helpers write through Base and R answers from it, so a record created or changed in a test
    // is visible to the next query.
    TRequetesCours &R = *Base->RequetesCours;

    // Label and rank both come from the number of calendars already stored plus one, so successive
    // calls in a test give different ones: with two calendars present the next is K3, rank 3. That
    // holds as long as no calendar is deleted in between.
    uint32_t Calendrier() {
        const int32_t rang = Base->XiCalendrier->NombreArticles() + 1;
        return Base->XiCalendrier->Creer(
            TypeCalendrier{0, u"K"_s + QString::number(rang), Personnalise, uint32_t(rang)});
    }
    // The period is stored first, because the relation to the calendar needs its number. Its label
    // comes from the first week alone, so two periods that start on the same week, even in
    // different calendars, share a label such as P1.
    uint32_t Periode(uint32_t ADebut, uint32_t AFin, uint32_t ACalendrier, bool ACloturee = false) {
        TypePeriodeCalendrier r;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(r);
        r.Libelle = u"P"_s + QString::number(ADebut);
        r.DomainePeriode = Semaines(ADebut, AFin);
        r.EstCloturee = ACloturee;
        const uint32_t p = Base->XiPeriodeCalendrier->Creer(r);
        Lier(p, ACalendrier);
        return p;
    }
    // A period carries no calendar number among the fields set here; this relation is what makes
    // it part of a calendar. The same predefined alternance is used each time, so calendars built
    // by the fixture differ in their periods and not in their alternance.
    void Lier(uint32_t APeriode, uint32_t ACalendrier) {
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                APeriode, ACalendrier});
    }
    // A calendar cut in weeks 1-22 and 23-44, the second closed when asked.
    uint32_t CalendrierSemestres(bool ASecondCloture = false) {
        // The two periods touch without overlapping, at weeks 22 and 23. Tests rely on that
        // border: a domain such as weeks 10-30 cuts both periods, while weeks 1-22 match the first
        // exactly.
        const uint32_t c = Calendrier();
        Periode(1, 22, c);
        Periode(23, 44, c, ASecondCloture);
        return c;
    }
    // Odd weeks are weeks A, even ones weeks B; a calendar of one period over weeks 1-44.
    uint32_t CalendrierEnQuinzaines() {
        TypeDomaine a, b;
        // The conditional yields a or b itself and not a copy, so AjouterCycle fills the chosen
        // domain. The loop runs over all 62 weeks, not just the 44 worked ones: week 3 goes to a,
        // week 4 to b.
        for (uint32_t s = 1; s <= 62; ++s) (s % 2 ? a : b).AjouterCycle(s);
        // These two domains belong to the year's parameters and not to the new calendar, so the
        // split into weeks A and B applies to the whole Base for the rest of the test.
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        const uint32_t k = Calendrier();
        Periode(1, 44, k);
        return k;
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 30, 0, false, {}, 0});
    }
    // AModifier lets a caller adjust the record that CreerCours builds; left empty, the course
    // keeps what CreerCours gives it. The other course helpers go through here, so a change to
    // those starting values reaches nearly all tests in the document.
    uint32_t Cours(TypeDomaine APotentiel, const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, APotentiel, AModifier);
    }
    // Sets calendar and status only. A father in a calendar therefore needs a further step, either
    // its own lambda or a later Modifier that sets Parente.
    uint32_t CoursDuCalendrier(uint32_t ACalendrier, TypeDomaine APotentiel,
                               TypeStatutCours AStatut = EnseignementNormal) {
        return Cours(APotentiel, [&](TypeCours &ACours) {
            ACours.NumeroCalendrier = ACalendrier;
            ACours.StatutCours = AStatut;
        });
    }
    // The link is stored in the child alone; the father's record is not touched, so the caller
    // must give it CoursPere itself. The child does not receive the father's calendar either,
    // which matters to queries that filter by calendar.
    uint32_t Fils(uint32_t APere, TypeDomaine APotentiel, P APeriode = P::SemaineAB) {
        return Cours(APotentiel, [&](TypeCours &ACours) {
            ACours.Parente = CoursFils;
            ACours.NumeroCoursPere = APere;
            ACours.Periode = APeriode;
        });
    }
};
} // namespace

// Whole periods of the course's calendar; replacement and historical courses keep their own
// weeks; closed weeks go with the second option; a non-splittable course keeps its weeks
// outside D with the first.
TEST_F(TRequetesCoursEssai, DomaineDuCoursPourCalcul) {
    // The second semester, weeks 23-44, is closed. The courses below are placed on either side of
    // that border so that the closed-weeks option changes the answer for some and not for others.
    const uint32_t semestres = CalendrierSemestres(true);
    const uint32_t unique = Calendrier();
    Periode(1, 44, unique);
    // Weeks 10-30 overlap both semesters without covering either, so an answer of weeks 1-22 shows
    // that the period was taken whole and not cut to d. The normal course has weeks 5-15: 10-15
    // lie in d, they touch the first semester, and 1-22 comes back.
    const TypeDomaine d = Semaines(10, 30);
    const uint32_t normal = CoursDuCalendrier(semestres, Semaines(5, 15));
    const uint32_t remplacement =
        CoursDuCalendrier(semestres, Semaines(5, 15), EnseignementRemplacement);
    // Weeks 5-25 within 10-30 give 10-25. Weeks 23-25 are closed and stay in the answer although
    // the case asks to leave closed weeks out, so that option does not act on a historical course.
    const uint32_t historique =
        CoursDuCalendrier(semestres, Semaines(5, 25), EnseignementHistorique);
    // With a calendar of one period the expected answer is DomainePlein and not weeks 1-44. That
    // still requires a week in common with d: week 12 has one, while weeks 1-3 of the next course
    // have none and give the empty domain.
    const uint32_t seul = CoursDuCalendrier(unique, Semaines(12, 12));
    const uint32_t horsD = CoursDuCalendrier(unique, Semaines(1, 3));
    // Its weeks 1-3 lie wholly outside d. With the first option they still count and bring in the
    // whole first semester, 1-22; without it nothing is left and the answer is empty.
    const uint32_t bloc = Cours(Semaines(1, 3), [&](TypeCours &ACours) {
        ACours.NumeroCalendrier = semestres;
        ACours.Fractionnable = false;
    });
    // The weeks touch the closed semester only, so the closed-weeks option alone decides between
    // an empty answer and the full period 23-44.
    const uint32_t secondSemestre = CoursDuCalendrier(semestres, Semaines(25, 30));
    const struct {
        const char *Cas;
        uint32_t Cours;
        bool Entier, SansClotures;
        TypeDomaine Attendu;
    } cas[] = {
        {"normal", normal, false, true, Semaines(1, 22)},
        {"replacement", remplacement, false, true, Semaines(10, 15)},
        {"historical", historique, true, true, Semaines(10, 25)},
        {"single period", seul, false, true, DomainePlein},
        {"single period, V empty", horsD, false, true, {}},
        {"non-splittable, whole", bloc, true, false, Semaines(1, 22)},
        {"non-splittable, within D", bloc, false, false, {}},
        {"closed weeks left out", secondSemestre, false, true, {}},
        {"closed weeks kept", secondSemestre, false, false, Semaines(23, 44)},
        {"missing", 999, false, false, {}},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(R.DomaineDuCoursPourCalcul(c.Cours, d, c.Entier, c.SansClotures), c.Attendu)
            << c.Cas;
        // The overload that takes a record can be tried only when the course exists; Get gives a
        // null pointer for number 999, and that case is checked by number alone. Both overloads
        // must agree.
        if (const TypeCours *r = Base->XiCours->Get(c.Cours)) {
            EXPECT_EQ(R.DomaineDuCoursPourCalcul(*r, d, c.Entier, c.SansClotures), c.Attendu)
                << c.Cas << " (record)";
        }
    }
}

// Counted weeks leave out the weeks without a working day; every other week rounds up.
TEST_F(TRequetesCoursEssai, NombreSemaines) {
    // 39 weeks, of which 50-55 have no working day, leaving 33 to count. Halved for a week-A
    // course that is 16.5, rounded up to 17. Weeks 1-32 for a week-B course give exactly 16, so
    // the rounding does not show there.
    const TypeDomaine trenteTrois = Semaines(1, 33) + Semaines(50, 55);
    const struct {
        P Periode;
        TypeEtatCours Etat;
        TypeDomaine Potentiel, Tenu;
        int32_t Potentielles, Tenues;
    } cas[] = {
        {P::SemaineA, APoser, trenteTrois, {}, 17, 17},
        {P::SemaineB, EnEchec, Semaines(1, 32), {}, 16, 16},
        {P::SemaineAB, APoser, trenteTrois, {}, 33, 33},
        {P::SemaineQ, APoser, Semaines(50, 55), {}, 0, 0},
        // Placed: the held weeks, not halved.
        {P::SemaineA, Pose, trenteTrois, Semaines(1, 17), 17, 17},
        {P::SemaineA, Impose, trenteTrois, Semaines(1, 10), 17, 10},
    };
    for (const auto &c : cas) {
        // For a course still to be placed or in failure, both counts come from the potential
        // weeks. Once placed, the second count reads DomaineCours while the first still halves the
        // potential: the last case gives 17 potential weeks and 10 held ones.
        const uint32_t n = Cours(c.Potentiel, [&](TypeCours &ACours) {
            ACours.Periode = c.Periode;
            ACours.Etat = c.Etat;
            ACours.DomaineCours = c.Tenu;
        });
        // The record is read back from the table so that the overload by record and the overload
        // by number are asked about the same stored course.
        const TypeCours &r = Base->XiCours->GetExistant(n);
        EXPECT_EQ(R.NombreSemainesPotentiellesDuCours(r, DomainePlein), c.Potentielles) << n;
        EXPECT_EQ(R.NombreSemainesDuCours(r, DomainePlein), c.Tenues) << n;
        EXPECT_EQ(R.NombreSemainesDuCours(n, DomainePlein), c.Tenues) << n;
    }
}

// A missing course: the empty domain, 0.0, 0, false, nothing; never an exception.
TEST_F(TRequetesCoursEssai, CoursInexistant) {
    // The test creates no course, so this number cannot match one. Zero stands for "no date" and
    // "no duration" in the numeric answers, which callers cannot tell from a real zero.
    constexpr uint32_t absent = 4242;
    EXPECT_TRUE(R.DomaineDuCoursPourCalcul(absent, DomainePlein, true, true).EstVide());
    EXPECT_EQ(R.NombreSemainesDuCours(absent, DomainePlein), 0);
    EXPECT_EQ(R.DureeDuCours(absent), 0.0);
    EXPECT_EQ(R.DateDuCoursDansSemaine(absent, 3, false, true), 0.0);
    EXPECT_EQ(R.VolumeHoraireHebdomadaire(absent, 2.0, DomainePlein, DomainePlein), 0.0);
    EXPECT_TRUE(R.DomaineDuCoursEntreDates(absent, J(2021, 9, 1), J(2022, 7, 1)).EstVide());
    EXPECT_TRUE(R.DomaineClotureDuCours(absent).EstVide());
    EXPECT_FALSE(R.DepasseDomaine(absent, Semaines(1, 2)));
    EXPECT_FALSE(R.EstCoursCompatibleCalendrier(absent, 0));
    EXPECT_TRUE(R.DomaineDesequilibreQuinzaines(absent, DomainePlein).EstVide());
    TypeListeDomaine domaines;
    // The list starts with one domain on purpose: a count of 0 afterwards shows that the query
    // empties the caller's list even when it has nothing to put in it.
    domaines.Append(DomainePlein);
    R.DomainesDuCoursParRessources(domaines, absent, DomainePlein);
    EXPECT_EQ(domaines.Count(), 0);
}

// Weeks of a cycle day between effective dates: 0 opens either end; a day before the start
// day or after the end day drops the end weeks.
TEST_F(TRequetesCoursEssai, DomaineDuJourEntreDates) {
    // Days count from 0 for Monday. 1 September 2021 is a Wednesday in week 1, so 8 September is
    // the Wednesday of week 2 and 2 November the Tuesday of week 10. Monday has already gone by in
    // week 2 but still falls inside week 10, giving 3-10; Wednesday falls inside week 2 but after
    // the end in week 10, giving 2-9. With a start date and an open end the answer stops at week
    // 44, whereas two open ends give DomainePlein.
    const struct {
        const char *Cas;
        TDateTime Debut, Fin;
        int32_t Jour;
        TypeDomaine Attendu;
    } cas[] = {
        {"both open", 0.0, 0.0, 4, DomainePlein},
        {"whole year", J(2021, 8, 1), J(2022, 8, 1), 0, DomainePlein},
        // Wednesday of week 2 to Tuesday of week 10.
        {"Monday", J(2021, 9, 8), J(2021, 11, 2), 0, Semaines(3, 10)},
        {"Wednesday", J(2021, 9, 8), J(2021, 11, 2), 2, Semaines(2, 9)},
        {"Tuesday", J(2021, 9, 8), J(2021, 11, 2), 1, Semaines(3, 10)},
        {"open end", J(2021, 9, 8), 0.0, 4, Semaines(2, 44)},
        {"one day, another day", J(2021, 9, 8), J(2021, 9, 8), 3, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.DomaineDuJourEntreDates(TypeDateEffet::MakeEntre(c.Debut, c.Fin), c.Jour),
                  c.Attendu)
            << c.Cas;
}

// The held weeks whose slot lies in the interval; the ends of the interval cut inside a week
// by the course's day.
TEST_F(TRequetesCoursEssai, DomaineDuCoursEntreDates) {
    // Wednesday's first slot (place 20), held weeks 1 to 30.
    const uint32_t c = Cours(Semaines(1, 30), [](TypeCours &ACours) {
        ACours.Etat = Pose;
        ACours.Place = 20;
        ACours.DomaineCours = Semaines(1, 30);
    });
    // A date is given only for a week the course holds: week 2 gives Wednesday 8 September. Week
    // 31 is one past the held weeks and week 0 lies below the first week; both give 0.0.
    EXPECT_EQ(R.DateDuCoursDansSemaine(c, 2, false, false), J(2021, 9, 8));
    EXPECT_EQ(R.DateDuCoursDansSemaine(c, 31, false, false), 0.0);
    EXPECT_EQ(R.DateDuCoursDansSemaine(c, 0, false, false), 0.0);
    // The course falls on Wednesdays, so each case comes down to the Wednesdays between the two
    // dates. From 1 to 15 September these are the 1st, 8th and 15th, weeks 1-3, with both end days
    // included. From 9 September to 1 October they are the 15th, 22nd and 29th, weeks 3-5.
    // Reversed dates give the empty domain and are not swapped.
    const struct {
        const char *Cas;
        TDateTime Debut, Fin;
        TypeDomaine Attendu;
    } cas[] = {
        {"inside one week, with the day", J(2021, 9, 7), J(2021, 9, 9), Semaines(2, 2)},
        {"inside one week, without it", J(2021, 9, 9), J(2021, 9, 10), {}},
        {"ends on the course's day", J(2021, 9, 1), J(2021, 9, 15), Semaines(1, 3)},
        {"starts after the day", J(2021, 9, 9), J(2021, 10, 1), Semaines(3, 5)},
        {"after the year", J(2022, 8, 1), J(2022, 9, 1), {}},
        {"reversed", J(2021, 10, 1), J(2021, 9, 1), {}},
    };
    for (const auto &k : cas)
        EXPECT_EQ(R.DomaineDuCoursEntreDates(c, k.Debut, k.Fin), k.Attendu) << k.Cas;
    // The same set serves both calls. It holds one course after the first and none after the
    // second, so CoursEntreDates replaces the contents and does not add to them.
    TypeEnsembleCardinal trouves;
    R.CoursEntreDates(trouves, {EnseignementNormal}, J(2021, 9, 7), J(2021, 9, 9));
    EXPECT_EQ(trouves.Count(), 1);
    R.CoursEntreDates(trouves, {EnseignementHistorique}, J(2021, 9, 7), J(2021, 9, 9));
    EXPECT_EQ(trouves.Count(), 0);
}

// A child asked directly is judged through its father, whose children are judged on their
// own: both walks end, and any failing domain fails the family.
TEST_F(TRequetesCoursEssai, EstCoursCompatibleCalendrier) {
    // The children cover weeks 1-22, exactly one period of k, which is what makes them compatible.
    // None of these courses has k as its own calendar: the query judges a course against the
    // calendar it is given.
    const uint32_t k = CalendrierSemestres();
    const uint32_t pere =
        Cours(Semaines(1, 22), [](TypeCours &ACours) { ACours.Parente = CoursPere; });
    const uint32_t f1 = Fils(pere, Semaines(1, 22));
    const uint32_t f2 = Fils(pere, Semaines(1, 22));
    const uint32_t seul = Cours(Semaines(1, 22));
    // A father without children has nothing to judge but itself and must still get an answer.
    const uint32_t sansFils =
        Cours(Semaines(1, 22), [](TypeCours &ACours) { ACours.Parente = CoursPere; });
    EXPECT_TRUE(R.EstCoursCompatibleCalendrier(pere, k));
    EXPECT_TRUE(R.EstCoursCompatibleCalendrier(f1, k));
    EXPECT_TRUE(R.EstCoursCompatibleCalendrier(sansFils, k));
    EXPECT_TRUE(R.EstCoursCompatibleCalendrier(seul, k));
    // The same course was accepted for k, so the refusal comes from calendar number 0 alone.
    EXPECT_FALSE(R.EstCoursCompatibleCalendrier(seul, 0));

    // A relation of the second child over part of a period breaks the family.
    LierAuCours(*Base, f2, G::Salle, Salle(u"S1"_s), Semaines(1, 10));
    // The room covers weeks 1-10 of a period that runs to 22. Asking about f1 fails as well,
    // although nothing was tied to it: the question goes up to the father and down again to f2.
    EXPECT_FALSE(R.EstCoursCompatibleCalendrier(pere, k));
    EXPECT_FALSE(R.EstCoursCompatibleCalendrier(f1, k));
    // Weeks 3-4 cut the first period, which a normal course could not do; a replacement course is
    // accepted whatever part of a period it takes.
    const uint32_t remplacement = CoursDuCalendrier(k, Semaines(3, 4), EnseignementRemplacement);
    EXPECT_TRUE(R.EstCoursCompatibleCalendrier(remplacement, k));
}

// Fortnight balance: only a child of a father held every week, when a week-A child finds no
// week A in the father's weeks.
TEST_F(TRequetesCoursEssai, DomaineDesequilibreQuinzaines) {
    const uint32_t k = CalendrierEnQuinzaines();
    // Even weeks are weeks B in this calendar setup, so a father limited to week 4 has no week A
    // to offer.
    constexpr uint32_t semaineB = 4;
    const uint32_t simple = Cours(Semaines(1, 44));
    EXPECT_TRUE(R.DomaineDesequilibreQuinzaines(simple, DomainePlein).EstVide());

    const uint32_t pere = Cours(Semaines(semaineB, semaineB), [&](TypeCours &ACours) {
        ACours.Parente = CoursPere;
        ACours.Periode = P::SemaineAB;
        ACours.NumeroCalendrier = k;
    });
    // A week-B child finds its week in the father's week 4, so nothing is out of balance yet.
    const uint32_t fils = Fils(pere, Semaines(semaineB, semaineB), P::SemaineB);
    EXPECT_TRUE(R.DomaineDesequilibreQuinzaines(fils, DomainePlein).EstVide());
    // The number of this child is not needed; its presence is enough. The next question is put to
    // its week-B sibling and still returns week 4, so the query looks at all children of the
    // father and not just at the one asked about.
    Fils(pere, Semaines(semaineB, semaineB), P::SemaineA);
    EXPECT_EQ(R.DomaineDesequilibreQuinzaines(fils, DomainePlein), Semaines(semaineB, semaineB));
    EXPECT_TRUE(R.DomaineDesequilibreQuinzaines(pere, DomainePlein).EstVide());
    // A father held on weeks A only: nothing to balance.
    Base->XiCours->Modifier(pere, [&] {
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.Periode = P::SemaineA;
        return r;
    }());
    EXPECT_TRUE(R.DomaineDesequilibreQuinzaines(fils, DomainePlein).EstVide());
}

// The father's own question reads its held weeks, not its potential ones: a week-A child
// cannot use a father held on week B only, nor is anything refused once weeks A are held.
TEST_F(TRequetesCoursEssai, DomaineChoixSemaineImpossible) {
    const uint32_t k = CalendrierEnQuinzaines();
    // Potential and held weeks differ on purpose: 1-10 contain weeks A, but the held week 4 is a
    // week B. An answer drawn from the potential weeks would find nothing impossible.
    const uint32_t pere = Cours(Semaines(1, 10), [&](TypeCours &ACours) {
        ACours.Parente = CoursPere;
        ACours.Periode = P::SemaineAB;
        ACours.NumeroCalendrier = k;
        ACours.DomaineCours = Semaines(4, 4);
    });
    const uint32_t fils = Fils(pere, Semaines(1, 10), P::SemaineA);
    // The answer is the held week within the weeks asked: 4 lies in 1-10 but not in 5-10, hence
    // the empty second case. Asked about the child itself, the query returns nothing.
    const struct {
        const char *Cas;
        uint32_t Cours;
        TypeDomaine Domaine, Attendu;
    } cas[] = {
        {"held on week B only", pere, Semaines(1, 10), Semaines(4, 4)},
        {"outside the weeks asked", pere, Semaines(5, 10), {}},
        {"a child", fils, Semaines(1, 10), {}},
        {"missing", 999, DomainePlein, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(R.DomaineChoixSemaineImpossible(c.Cours, c.Domaine), c.Attendu) << c.Cas;
    // The failure search's question reads the potential weeks, for the father or its child.
    for (const uint32_t c : {pere, fils}) {
        // Within the potential weeks 1-10, a choice of week 4 alone leaves the week-A child
        // without a week, so week 4 comes back. A choice of 1-10 includes weeks 1, 3, 5, 7 and 9,
        // and nothing is left over. Father and child give the same answers.
        EXPECT_EQ(R.ResiduIlliciteDuPere(c, Semaines(4, 4)), Semaines(4, 4));
        EXPECT_TRUE(R.ResiduIlliciteDuPere(c, Semaines(1, 10)).EstVide());
    }
    EXPECT_TRUE(R.ResiduIlliciteDuPere(999, DomainePlein).EstVide());
    // Adding week 3, a week A, to the held weeks is the only change, and it is enough to clear the
    // answer given for week 4 above.
    Base->XiCours->Modifier(pere, [&] {
        TypeCours r = Base->XiCours->GetExistant(pere);
        r.DomaineCours = Semaines(3, 4);
        return r;
    }());
    EXPECT_TRUE(R.DomaineChoixSemaineImpossible(pere, Semaines(1, 10)).EstVide());
}

// One domain per set of resources present over the calendar's periods.
TEST_F(TRequetesCoursEssai, DomainesDuCoursParRessources) {
    const uint32_t k = Calendrier();
    Periode(1, 10, k);
    Periode(11, 20, k);
    Periode(21, 44, k);
    const uint32_t c = CoursDuCalendrier(k, Semaines(1, 44));
    // S1 is present in all three periods and S2 in the middle one. The sets are therefore {S1},
    // {S1, S2}, {S1}: the first and third periods share a set and merge into one domain, cut to
    // the weeks asked, 5-10 and 21-30.
    LierAuCours(*Base, c, G::Salle, Salle(u"S1"_s), Semaines(1, 44));
    LierAuCours(*Base, c, G::Salle, Salle(u"S2"_s), Semaines(11, 20));
    TypeListeDomaine domaines;
    R.DomainesDuCoursParRessources(domaines, c, Semaines(5, 30));
    QList<TypeDomaine> obtenus;
    for (int32_t i = 0; i < domaines.Count(); ++i) obtenus.append(domaines[i]);
    // The domains are compared without regard to the order in which the query lists them. Sorting
    // on the numeric value fixes an order, and the expected list below must be written in that
    // same order.
    std::ranges::sort(obtenus, {}, [](TypeDomaine d) { return uint64_t(d); });
    EXPECT_EQ(obtenus, (QList<TypeDomaine>{Semaines(11, 20), Semaines(5, 10) + Semaines(21, 30)}));

    const uint32_t remplacement = CoursDuCalendrier(k, Semaines(1, 8), EnseignementRemplacement);
    // The list still holds the two earlier domains, so the count of 1 shows that it is refilled. A
    // replacement course is not widened to whole periods: weeks 1-8 within 5-30 leave 5-8.
    R.DomainesDuCoursParRessources(domaines, remplacement, Semaines(5, 30));
    ASSERT_EQ(domaines.Count(), 1);
    EXPECT_EQ(domaines[0], Semaines(5, 8));
}

// Weeks outside D count against a normal course only when worked; weekly volumes spread by
// weeks when no weekly numerator applies.
TEST_F(TRequetesCoursEssai, DepassementEtVolume) {
    const uint32_t normal = Cours(Semaines(1, 10) + Semaines(50, 52));
    const uint32_t historique = Cours(Semaines(1, 10) + Semaines(50, 52), [](TypeCours &ACours) {
        ACours.StatutCours = EnseignementHistorique;
    });
    // Weeks 50-52 lie outside the domain in both of the first two checks but have no working day:
    // the normal course is let off, the historical one is not. Cut to weeks 1-5, the normal course
    // exceeds by the worked weeks 6-10. With weeks 20-30 it has no week inside the domain at all,
    // and that does not count as exceeding it.
    EXPECT_FALSE(R.DepasseDomaine(normal, Semaines(1, 10)));
    EXPECT_TRUE(R.DepasseDomaine(historique, Semaines(1, 10)));
    EXPECT_TRUE(R.DepasseDomaine(normal, Semaines(1, 5)));
    EXPECT_FALSE(R.DepasseDomaine(normal, Semaines(20, 30)));
    // The number passed with the list is the last index to read, not a count. Index 1 stops after
    // 777, a course that does not exist and is passed over; index 2 reaches the historical course,
    // whose weeks 50-52 make the answer false; -1 means an empty list, which is included in any
    // domain, even the empty one.
    const uint32_t liste[] = {normal, 777, historique};
    EXPECT_TRUE(R.CoursInclusDansDomaine(liste, 1, DomainePlein));
    EXPECT_FALSE(R.CoursInclusDansDomaine(liste, 2, Semaines(1, 10)));
    EXPECT_TRUE(R.CoursInclusDansDomaine(liste, -1, {}));

    // The empty alternance has no numerator: 2 h over 10 weeks, asked over 5 of 20.
    const uint32_t dix =
        Cours(Semaines(1, 10), [](TypeCours &ACours) { ACours.Periode = P::SemaineAB; });
    // Traced: 2.0 x 10 / 10 gives 2 h, then x 5 / 20 gives 0.5 h. The comparison allows for
    // rounding because the query may divide and multiply in another order.
    EXPECT_DOUBLE_EQ(R.VolumeHoraireHebdomadaire(dix, 2.0, Semaines(1, 20), Semaines(1, 5)),
                     2.0 * 10 / 10 * 5 / 20);
    // None of weeks 50-55 is worked, so there is no week to spread the hours over; the result is
    // 0.0 and not a division by zero.
    EXPECT_EQ(R.VolumeHoraireHebdomadaire(dix, 2.0, Semaines(50, 55), DomainePlein), 0.0);
}

// With the empty or the full domain every course of the statuses and kinds is kept, placed
// or not; otherwise a placed course goes by its held weeks, while the criteria selection
// keeps it by its potential too.
TEST_F(TRequetesCoursEssai, CoursSurDomaine) {
    const auto place = [](TypeDomaine ADomaine) {
        // The inner lambda keeps its own copy of ADomaine. It runs later, inside CreerCours, when
        // the parameter of the outer lambda no longer exists, so a reference would dangle.
        return [ADomaine](TypeCours &ACours) {
            ACours.Etat = Pose;
            ACours.Place = 3;
            ACours.DomaineCours = ADomaine;
        };
    };
    // The two placed courses share the potential weeks 1-30 and differ only in the weeks held, so
    // a result that contains one and not the other must have been decided on held weeks.
    const uint32_t nonPlace = Cours(Semaines(1, 10)),
                   placeTot = Cours(Semaines(1, 30), place(Semaines(1, 10))),
                   placeTard = Cours(Semaines(1, 30), place(Semaines(20, 30)));
    const uint32_t historique = Cours(
        Semaines(1, 10), [](TypeCours &ACours) { ACours.StatutCours = EnseignementHistorique; });
    const uint32_t pere =
        Cours(Semaines(1, 10), [](TypeCours &ACours) { ACours.Parente = CoursPere; });
    const TypeEnsembleStatut normaux{EnseignementNormal};
    // The kinds listed here are the ones to leave out: the father is absent whenever peres is
    // passed and appears when the set is empty.
    const TypeParentesCours peres{CoursPere};
    // Filled with a number that matches no course, so that the first comparison also shows that
    // the query clears the set before filling it.
    TypeEnsembleCardinal cours{999};
    for (const TypeDomaine d : {TypeDomaine(), DomainePlein}) {
        R.CoursSurDomaine(cours, normaux, peres, d);
        EXPECT_EQ(cours, TypeEnsembleCardinal({nonPlace, placeTot, placeTard}));
        R.CoursSelonCriteres(cours, false, normaux, peres, d, {}, -1);
        EXPECT_EQ(cours, TypeEnsembleCardinal({nonPlace, placeTot, placeTard}));
    }
    // Domain 5-12 meets the held weeks 1-10 of placeTot but not the held weeks 20-30 of placeTard,
    // which drops out. The criteria selection below brings it back, because its potential weeks
    // 1-30 do meet 5-12.
    R.CoursSurDomaine(cours, {EnseignementNormal, EnseignementHistorique}, {}, Semaines(5, 12));
    EXPECT_EQ(cours, TypeEnsembleCardinal({nonPlace, placeTot, historique, pere}));
    R.CoursSelonCriteres(cours, false, normaux, peres, Semaines(5, 12), {}, -1);
    EXPECT_EQ(cours, TypeEnsembleCardinal({nonPlace, placeTot, placeTard}));
    R.CoursSelonCriteres(cours, true, normaux, peres, Semaines(5, 12), {}, -1);
    EXPECT_TRUE(cours.IsEmpty());

    // Only the courses whose calendar holds a listed period.
    const uint32_t k = Calendrier();
    const uint32_t p = Periode(1, 44, k);
    const uint32_t deK = CoursDuCalendrier(k, Semaines(1, 10));
    // Here too the last argument is the last index of the list: 0 reads the single period, while
    // the -1 used above means no list and so no filter by period. The earlier courses do not
    // belong to k and drop out.
    const uint32_t periodes[] = {p};
    R.CoursSelonCriteres(cours, false, normaux, peres, DomainePlein, periodes, 0);
    EXPECT_EQ(cours, TypeEnsembleCardinal({deK}));
}

// A father is outside when every child is; a child when its father is; a placed course
// whose held weeks miss the calculation domain is outside unless it is kept without weeks.
TEST_F(TRequetesCoursEssai, EstCoursHorsSelection) {
    // The father's own weeks, 1-44, meet every domain asked about below. When it is reported
    // outside, the reason therefore lies in its children.
    const uint32_t pere =
        Cours(Semaines(1, 44), [](TypeCours &ACours) { ACours.Parente = CoursPere; });
    const uint32_t dedans = Fils(pere, Semaines(1, 10)), dehors = Fils(pere, Semaines(30, 40));
    // Passes no periods (index -1) and keeps the other options off, so that only the course, the
    // domain and the option to keep courses without weeks vary.
    const auto hors = [&](uint32_t ACours, TypeDomaine ADomaine, bool AGarder = false) {
        return R.EstCoursHorsSelection(ACours, {}, -1, ADomaine, false, AGarder, false);
    };
    EXPECT_FALSE(hors(pere, Semaines(1, 20)));
    EXPECT_TRUE(hors(dehors, Semaines(1, 20)));
    EXPECT_FALSE(hors(dedans, Semaines(1, 20)));
    // Only the child on weeks 30-40 remains, and it misses weeks 1-20. The father turns from
    // inside to outside although its own record has not changed.
    Base->XiCours->Supprimer(TCardinalDynArray{dedans});
    EXPECT_TRUE(hors(pere, Semaines(1, 20)));
    EXPECT_TRUE(hors(999, DomainePlein));
    // Weeks 45 to 62 lie after the year: a period there has no counted week.
    const uint32_t k = Calendrier();
    // The second period covers weeks 45-50 only. A course on it is outside even for the full
    // domain, and the option set to true in the direct call below brings it back in.
    Periode(1, 44, k);
    Periode(45, 50, k);
    const uint32_t apres = CoursDuCalendrier(k, Semaines(45, 50));
    EXPECT_TRUE(hors(apres, DomainePlein));
    EXPECT_FALSE(R.EstCoursHorsSelection(apres, {}, -1, DomainePlein, true, false, false));
    // Nor in a period of its calendar.
    EXPECT_TRUE(hors(CoursDuCalendrier(k, Semaines(55, 60)), DomainePlein));

    // Placed, yet holding no week. Its potential weeks 1-20 match the domain exactly, which shows
    // that the held weeks decide for a placed course; the last option is what keeps it.
    const uint32_t sansSemaines = Cours(Semaines(1, 20), [](TypeCours &ACours) {
        ACours.Etat = Pose;
        ACours.DomaineCours = TypeDomaine();
    });
    EXPECT_TRUE(hors(sansSemaines, Semaines(1, 20)));
    EXPECT_FALSE(hors(sansSemaines, Semaines(1, 20), true));
}

// Sites: the course's own first, else the lowest of its rooms'; several sites are flagged.
// Establishments go by the classes of the course and of its parts; the first placeholder
// teacher belongs to none.
TEST_F(TRequetesCoursEssai, SitesEtEtablissements) {
    const auto site = [&](const QString &ANom) {
        return Base->XiSite->Creer(TypeSite{0, OCS_Utilisateur, ANom, 0});
    };
    const uint32_t s1 = site(u"Nord"_s), s2 = site(u"Sud"_s);
    const auto salle = [&](const QString &ANom, uint32_t ASite) {
        // Salle does not take a site, so the room is stored first, then read back, given its site
        // and written again. The number is returned to be tied to a course.
        TypeSalle r = Base->XiSalle->GetExistant(Salle(ANom));
        r.NumeroSite = ASite;
        Base->XiSalle->Modifier(r.Ident, r);
        return r.Ident;
    };
    const uint32_t c = Cours(DomainePlein);
    // The room on s2 is tied first and for no stated weeks, the one on s1 only for weeks 1-10.
    // Over the full domain both count and the lowest site number wins, not the first one tied;
    // over weeks 20-30 only s2 is left and the flag falls back to false.
    LierAuCours(*Base, c, G::Salle, salle(u"S2"_s, s2));
    LierAuCours(*Base, c, G::Salle, salle(u"S1"_s, s1), Semaines(1, 10));
    bool plusieurs = false;
    EXPECT_EQ(R.SiteDuCours(c, DomainePlein, plusieurs), std::min(s1, s2));
    EXPECT_TRUE(plusieurs);
    EXPECT_EQ(R.SiteDuCours(c, Semaines(20, 30), plusieurs), s2);
    EXPECT_FALSE(plusieurs);
    TypeCours r = Base->XiCours->GetExistant(c);
    // The highest number is chosen so that the course's own site cannot be confused with the
    // lowest of the rooms' sites. The flag stays true, since the rooms still bring in a second
    // site.
    r.NumeroSite = std::max(s1, s2);
    Base->XiCours->Modifier(c, r);
    EXPECT_EQ(R.SiteDuCours(c, DomainePlein, plusieurs), std::max(s1, s2));
    EXPECT_TRUE(plusieurs);
    // Set to true beforehand so that the check below proves the query resets the flag even when
    // the course does not exist.
    plusieurs = true;
    EXPECT_EQ(R.SiteDuCours(999, DomainePlein, plusieurs), 0u);
    EXPECT_FALSE(plusieurs);

    const uint32_t principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    const uint32_t classe = Base->CreerClasse(u"3A"_s);
    const uint32_t vide = Base->XiProfesseur->NumeroProfesseurVide(),
                   nonDesigne = Base->XiProfesseur->NumeroProfesseurNonDesigne();
    const uint32_t t = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // Asked before and after the loop: the answer turns true once courses exist with the
    // placeholder teachers, so it must be read here while there are none.
    EXPECT_FALSE(R.ExisteCoursDuProfesseurReserve());
    for (const uint32_t professeur : {vide, nonDesigne, t}) {
        const uint32_t cours = Cours(DomainePlein);
        LierAuCours(*Base, cours, G::Classe, classe);
        // The relation is written directly to its table. Defaults are loaded first and three
        // fields set over them; loading them afterwards would wipe the course, the resource and
        // the weeks.
        Base->XiRelationCoursRessource->Creer([&] {
            TypeRelationCoursRessource rel;
            Base->XiRelationCoursRessource->ValeursParDefautDe(rel);
            rel.NumeroCours = cours;
            rel.NumeroRessource = professeur;
            rel.DomaineRelation = DomainePlein;
            return rel;
        }());
        EXPECT_TRUE(R.EstCoursDeLEtablissement(cours, principal));
        // The class was created in the main establishment, so the next number must not match. The
        // course belongs to the establishment through its class even when its teacher is the first
        // placeholder, which itself belongs to none.
        EXPECT_FALSE(R.EstCoursDeLEtablissement(cours, principal + 1));
    }
    EXPECT_FALSE(R.EstProfesseurDeLEtablissement(vide, principal));
    EXPECT_TRUE(R.EstProfesseurDeLEtablissement(nonDesigne, principal));
    EXPECT_TRUE(R.EstProfesseurDeLEtablissement(t, principal));
    EXPECT_FALSE(R.EstProfesseurDeLEtablissement(t, principal + 1));
    EXPECT_TRUE(R.ExisteCoursDuProfesseurReserve());
}

// A father of two places: its week-A children of a teacher hold places 10 and 11, its
// week-B ones place 10 only, so week B is short of a place.
TEST_F(TRequetesCoursEssai, ProfesseurIncoherentDansFils) {
    const uint32_t t1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Un"_s, u"A"_s)),
                   t2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Deux"_s, u"B"_s));
    // Both teachers are tied to the father, so each of them must be found in the children on both
    // of its places. One teacher who falls short is enough for the query to answer true.
    const auto pere = [&](P APeriode) {
        const uint32_t p = Cours(DomainePlein, [&](TypeCours &ACours) {
            ACours.Parente = CoursPere;
            ACours.Duree = 2;
            ACours.Periode = APeriode;
        });
        LierAuCours(*Base, p, G::Professeur, t1);
        LierAuCours(*Base, p, G::Professeur, t2);
        return p;
    };
    // Fils cannot set place or duration, so the child is read back and completed. Each child
    // covers one place until a test lengthens it.
    const auto fils = [&](uint32_t APere, P APeriode, uint32_t APlace, uint32_t AProfesseur) {
        const uint32_t f = Fils(APere, DomainePlein, APeriode);
        TypeCours r = Base->XiCours->GetExistant(f);
        r.Place = APlace;
        r.Duree = 1;
        Base->XiCours->Modifier(f, r);
        LierAuCours(*Base, f, G::Professeur, AProfesseur);
        return f;
    };
    const uint32_t ab = pere(P::SemaineAB);
    fils(ab, P::SemaineA, 10, t1);
    fils(ab, P::SemaineA, 11, t1);
    const uint32_t b10 = fils(ab, P::SemaineB, 10, t1);
    EXPECT_TRUE(R.ProfesseurIncoherentDansFils(ab, DomainePlein));
    TypeCours r = Base->XiCours->GetExistant(b10);
    // With two places from place 10, this week-B child now covers 10 and 11, and the first teacher
    // is complete in both week kinds. The answer stays true because of the second teacher alone.
    r.Duree = 2;
    Base->XiCours->Modifier(b10, r);
    // t2 is in no child: none of his places are covered.
    EXPECT_TRUE(R.ProfesseurIncoherentDansFils(ab, DomainePlein));
    // A child held every week counts for week A and week B alike, so two such children are enough
    // to cover both places of the second teacher.
    fils(ab, P::SemaineAB, 10, t2);
    fils(ab, P::SemaineAB, 11, t2);
    EXPECT_FALSE(R.ProfesseurIncoherentDansFils(ab, DomainePlein));

    // Every week: any child counts.
    const uint32_t q = pere(P::SemaineQ);
    // For a father of kind SemaineQ the week kinds of the children are not told apart: place 10 in
    // week A and place 11 in week B together make the two places of the first teacher. The second
    // has only place 10 until the next child is added.
    fils(q, P::SemaineA, 10, t1);
    fils(q, P::SemaineB, 11, t1);
    fils(q, P::SemaineA, 10, t2);
    EXPECT_TRUE(R.ProfesseurIncoherentDansFils(q, DomainePlein));
    fils(q, P::SemaineA, 11, t2);
    EXPECT_FALSE(R.ProfesseurIncoherentDansFils(q, DomainePlein));
    EXPECT_FALSE(R.ProfesseurIncoherentDansFils(Cours(DomainePlein), DomainePlein));

    // A damaged child's duration covers the cycle's places at most: more than the father's.
    const uint32_t abime = fils(q, P::SemaineA, 12, t2);
    r = Base->XiCours->GetExistant(abime);
    // The largest 32-bit value: added to place 12 it wraps round to 11, an end before the start.
    // The walk over the places has to stop at the end of the cycle, and the teacher then holds
    // more places than the father's two, which counts as incoherent just as too few does.
    r.Duree = 0xFFFFFFFF;
    Base->XiCours->Modifier(abime, r);
    EXPECT_TRUE(R.ProfesseurIncoherentDansFils(q, DomainePlein));
}

// The first failing condition of a father taught together by its children.
TEST_F(TRequetesCoursEssai, DiagnosticPereCoEnseignement) {
    const uint32_t t1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Un"_s, u"A"_s)),
                   t2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Deux"_s, u"B"_s));
    const uint32_t simple = Cours(DomainePlein);
    // A course that is not a father and a course that does not exist give the same code, so
    // callers cannot tell the two apart from it.
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(simple, DomainePlein), 1);
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(999, DomainePlein), 1);

    const uint32_t k = CalendrierSemestres(true);
    const uint32_t pere = Cours(Semaines(1, 44), [&](TypeCours &ACours) {
        ACours.Parente = CoursPere;
        ACours.Periode = P::SemaineQ;
        ACours.NumeroCalendrier = k;
    });
    LierAuCours(*Base, pere, G::Professeur, t1);
    // The children start with different week kinds and only one gets a teacher at first. The steps
    // below put the conditions right one after another; because the query reports the first that
    // fails, the code can only move on once the earlier one is met, and the order of these steps
    // matters.
    const uint32_t f1 = Fils(pere, Semaines(1, 44), P::SemaineA),
                   f2 = Fils(pere, Semaines(1, 44), P::SemaineB);
    LierAuCours(*Base, f1, G::Professeur, t1);
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(pere, Semaines(1, 44)), 2);
    LierAuCours(*Base, pere, G::Professeur, t2);
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(pere, Semaines(1, 44)), 2) << "f2 without teacher";
    LierAuCours(*Base, f2, G::Professeur, t2);
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(pere, Semaines(1, 44)), 3) << "f2 of week B";
    TypeCours r = Base->XiCours->GetExistant(f2);
    r.Periode = P::SemaineA;
    Base->XiCours->Modifier(f2, r);
    // Only the domain differs between the last two checks. Weeks 1-30 cut the second semester,
    // 23-44; weeks 1-44 take both semesters whole and the code moves from 4 to 5.
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(pere, Semaines(1, 30)), 4);
    EXPECT_EQ(R.DiagnosticPereCoEnseignement(pere, Semaines(1, 44)), 5);
}

// Reasons against co-teaching, as bits.
TEST_F(TRequetesCoursEssai, RaisonsRefusCoEnseignement) {
    const uint32_t t1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Un"_s, u"A"_s)),
                   t2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Deux"_s, u"B"_s));
    const uint32_t c = Cours(DomainePlein);
    // Weeks 1-10 and 11-20 have no week in common, so the two teachers never meet. The change to
    // 5-20 below makes them share weeks 5-10, and co-teaching becomes possible over the full
    // domain but not over 11-20, where the second teacher is alone.
    LierAuCours(*Base, c, G::Professeur, t1, Semaines(1, 10));
    const uint32_t rel2 = LierAuCours(*Base, c, G::Professeur, t2, Semaines(11, 20));
    EXPECT_EQ(R.RaisonsRefusCoEnseignement(c, DomainePlein),
              TRequetesCours::RefusCoEnseignementSansProfesseursSimultanes);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(rel2);
    r.DomaineRelation = Semaines(5, 20);
    Base->XiRelationCoursRessource->Modifier(rel2, r);
    EXPECT_TRUE(R.EstCoEnseignementPossible(c, DomainePlein));
    EXPECT_FALSE(R.EstCoEnseignementPossible(c, Semaines(11, 20)));
    const uint32_t seul = Cours(DomainePlein);
    LierAuCours(*Base, seul, G::Professeur, t1);
    // Starts with the one-teacher course, which the query must remove: the set is rebuilt, and
    // only the course whose teachers share weeks is in it.
    TypeEnsembleCardinal nonPartages{seul};
    R.CoursEnCoEnseignementNonPartage(nonPartages);
    EXPECT_EQ(nonPartages, TypeEnsembleCardinal({c}));
    TypeCours cr = Base->XiCours->GetExistant(c);
    cr.StatutCours = EnseignementRemplacement;
    cr.ModeRepartition = TypeModeRepartition::Simple;
    Base->XiCours->Modifier(c, cr);
    // An exact comparison, so it also proves that the bit for teachers without common weeks is
    // clear: the two still share weeks 5-10.
    EXPECT_EQ(R.RaisonsRefusCoEnseignement(c, DomainePlein),
              TRequetesCours::RefusCoEnseignementRepartition |
                  TRequetesCours::RefusCoEnseignementStatut);
    // This query throws for a course that does not exist, unlike the diagnostic by code above, so
    // a caller must make sure of the number first.
    EXPECT_THROW(R.RaisonsRefusCoEnseignement(999, DomainePlein), EExceptionArticleInexistant);
}

// The smaller questions on a course's composition.
TEST_F(TRequetesCoursEssai, CompositionDuCours) {
    const auto matiere = [&](const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    };
    const uint32_t maths = matiere(u"MATHS"_s), svt = matiere(u"SVT"_s);
    const uint32_t t1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Un"_s, u"A"_s)),
                   t2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Deux"_s, u"B"_s));
    const uint32_t k1 = Base->CreerClasse(u"6A"_s), k2 = Base->CreerClasse(u"6B"_s);
    const auto deMatiere = [&](uint32_t AMatiere, TypeParenteCours AParente, uint32_t APere = 0) {
        return Cours(DomainePlein, [&](TypeCours &ACours) {
            ACours.NumeroMatiere = AMatiere;
            ACours.Parente = AParente;
            ACours.NumeroCoursPere = APere;
        });
    };
    const uint32_t simple = deMatiere(maths, CoursSimple), pere = deMatiere(maths, CoursPere);
    const uint32_t fils1 = deMatiere(svt, CoursFils, pere), fils2 = deMatiere(svt, CoursFils, pere);
    const uint32_t parProfesseur = deMatiere(svt, CoursSimple);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->GetExistant(
        LierAuCours(*Base, parProfesseur, G::Professeur, t1));
    // The course itself is in the other subject; only its teacher's relation names maths. It is
    // expected in the results for maths, so the query looks at relations as well as at courses.
    r.NumeroMatiere = maths;
    Base->XiRelationCoursRessource->Modifier(r.Ident, r);
    LierAuCours(*Base, fils1, G::Professeur, t1);
    LierAuCours(*Base, fils2, G::Professeur, t2);

    const uint32_t matieres[] = {maths};
    TypeEnsembleCardinal cours;
    // The 0 is the last index of the list, here its only subject. The children are of the other
    // subject and do not appear; the father appears only with the option turned on in the second
    // call.
    R.CoursDesMatieres(cours, matieres, 0, false, false);
    EXPECT_EQ(cours, TypeEnsembleCardinal({simple, parProfesseur}));
    R.CoursDesMatieres(cours, matieres, 0, true, false);
    EXPECT_EQ(cours, TypeEnsembleCardinal({simple, pere, parProfesseur}));

    // Collective: two teachers, or two classes.
    EXPECT_FALSE(R.EstCoursCollectif(simple, DomainePlein));
    LierAuCours(*Base, simple, G::Classe, k1);
    EXPECT_FALSE(R.EstCoursCollectif(simple, DomainePlein));
    // The second class is there for weeks 1-10 only, so the course is collective over the full
    // domain but not over weeks 20-30, where one class remains.
    LierAuCours(*Base, simple, G::Classe, k2, Semaines(1, 10));
    EXPECT_TRUE(R.EstCoursCollectif(simple, DomainePlein));
    EXPECT_FALSE(R.EstCoursCollectif(simple, Semaines(20, 30)));

    // A child's first teacher is shared with a sibling, or not.
    EXPECT_FALSE(R.ProfesseurPartageAvecFrere(fils1));
    LierAuCours(*Base, fils2, G::Professeur, t1);
    EXPECT_TRUE(R.ProfesseurPartageAvecFrere(fils1));
    // A course that is no child has no sibling to compare with, and the answer is then true, not
    // false: a caller cannot read it as proof of a shared teacher.
    EXPECT_TRUE(R.ProfesseurPartageAvecFrere(simple));

    // Groups: a father always, a child never, a simple course by its relations.
    const TypeCours &rs = Base->XiCours->GetExistant(simple);
    EXPECT_TRUE(R.EstCoursAvecGroupes(Base->XiCours->GetExistant(pere), pere));
    EXPECT_FALSE(R.EstCoursAvecGroupes(Base->XiCours->GetExistant(fils1), fils1));
    EXPECT_FALSE(R.EstCoursAvecGroupes(rs, simple));
    EXPECT_FALSE(R.EstCoursAvecGroupesOuParties(rs, simple));

    // Homogeneous children: the father's duration and week kind.
    EXPECT_TRUE(R.EstPereAFilsHomogenes(pere));
    TypeCours f = Base->XiCours->GetExistant(fils2);
    // One child of another length than the father is enough to break the match; the week kinds
    // have not changed. A course that is not a father gives false too.
    f.Duree = 2;
    Base->XiCours->Modifier(fils2, f);
    EXPECT_FALSE(R.EstPereAFilsHomogenes(pere));
    EXPECT_FALSE(R.EstPereAFilsHomogenes(simple));

    // Heterogeneous: a resource held over part of the domain only; rooms when asked.
    EXPECT_TRUE(R.EstCoursHeterogeneSurDomaine(simple, Semaines(1, 20), false, 0));
    EXPECT_FALSE(R.EstCoursHeterogeneSurDomaine(simple, Semaines(1, 10), false, 0));
    const uint32_t salle = Cours(DomainePlein);
    LierAuCours(*Base, salle, G::Salle, Salle(u"S"_s), Semaines(1, 5));
    EXPECT_FALSE(R.EstCoursHeterogeneSurDomaine(salle, Semaines(1, 10), false, 0));
    EXPECT_TRUE(R.EstCoursHeterogeneSurDomaine(salle, Semaines(1, 10), true, 0));
    EXPECT_FALSE(R.EstCoursHeterogeneSurDomaine(salle, TypeDomaine(), true, 0));
    const uint32_t liste[] = {simple, salle};
    // Over weeks 1-10 the first course is uniform and the second is not, so one varying course in
    // the list is enough.
    EXPECT_TRUE(R.EstCoursHeterogeneSurDomaine(liste, Semaines(1, 10), true, 0));

    // Study periods among listed courses.
    const uint32_t permanence =
        Cours(DomainePlein, [](TypeCours &ACours) { ACours.EstPermanence = true; });
    const uint32_t avec[] = {simple, permanence}, sans[] = {simple};
    // The index is the last one read: with 1 the study period in second position is seen, with 0
    // it is not. The subspan further down leaves the study period alone in the list, so no other
    // course is found.
    EXPECT_TRUE(R.ContientCoursPermanence(avec, 1));
    EXPECT_FALSE(R.ContientCoursPermanence(avec, 0));
    EXPECT_FALSE(R.ContientCoursPermanence(sans, 0));
    EXPECT_TRUE(R.ContientCoursHorsPermanence(avec, 1));
    EXPECT_FALSE(R.ContientCoursHorsPermanence(std::span(avec).subspan(1), 0));
}

// Over weeks 1-22: held on all or none of them, and so is each resource, children included;
// the list is read for normal courses of the calendar only, children through their father.
TEST_F(TRequetesCoursEssai, CoursConstantsSurDomaine) {
    const uint32_t k = CalendrierSemestres();
    const uint32_t autre = Calendrier();
    // Exactly the first semester. Weeks 1-44 cover it fully and weeks 23-44 miss it fully, which
    // are both constant; weeks 1-10 cover part of it and are not.
    const TypeDomaine u = Semaines(1, 22);
    const uint32_t annuel = CoursDuCalendrier(k, Semaines(1, 44));
    const uint32_t moitie = CoursDuCalendrier(k, Semaines(1, 10));
    const uint32_t ailleurs = CoursDuCalendrier(k, Semaines(23, 44));
    const uint32_t salleChangee = CoursDuCalendrier(k, Semaines(1, 44));
    // The course covers the whole semester, but its room leaves after week 15 of 22, and that
    // alone makes the course vary.
    LierAuCours(*Base, salleChangee, G::Salle, Salle(u"S1"_s), Semaines(1, 15));
    const uint32_t pere = CoursDuCalendrier(k, Semaines(1, 44));
    {
        TypeCours r = Base->XiCours->GetExistant(pere);
        // CoursDuCalendrier does not set the parentage, so it is changed afterwards. On its own
        // weeks this father is constant; its child on weeks 1-5 is what makes it fail.
        r.Parente = CoursPere;
        Base->XiCours->Modifier(pere, r);
    }
    const uint32_t fils = Fils(pere, Semaines(1, 5));
    const struct {
        uint32_t Cours;
        bool Constant;
    } cas[] = {{annuel, true},        {moitie, false}, {ailleurs, true},
               {salleChangee, false}, {pere, false},   {999, true}};
    for (const auto &c : cas)
        EXPECT_EQ(R.EstCoursConstantSurDomaine(c.Cours, u), c.Constant) << c.Cours;

    const uint32_t seulsConstants[] = {annuel, ailleurs};
    EXPECT_FALSE(R.CoursNonConstantsSurDomaine(seulsConstants, u, k));
    const uint32_t avecMoitie[] = {annuel, moitie};
    EXPECT_TRUE(R.CoursNonConstantsSurDomaine(avecMoitie, u, k));
    // Calendar 0 lifts the filter by calendar, so the half-semester course is still found.
    EXPECT_TRUE(R.CoursNonConstantsSurDomaine(avecMoitie, u, 0));
    // Another calendar's list, a child alone: nothing to look at.
    EXPECT_FALSE(R.CoursNonConstantsSurDomaine(avecMoitie, u, autre));
    const uint32_t filsSeul[] = {fils};
    // The child covers 5 of the 22 weeks and would fail if it were looked at, but the list does
    // not contain its father, so it is passed over.
    EXPECT_FALSE(R.CoursNonConstantsSurDomaine(filsSeul, u, 0));
}
