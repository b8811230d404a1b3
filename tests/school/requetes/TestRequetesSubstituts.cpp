/*
 * Checks the queries that tell in which weeks a course is not held and why, which courses stand in
 * for it, and how a replacement compares with the normal course. The fixtures place courses on a
 * known school year, then add cancellation rows and substitution rows, and the queries combine
 * those rows with holidays, absences and class councils. A substitution row links a normal course
 * to its substitute over weeks of its own, which may differ from the weeks of either course.
 * Several tests change a row halfway and ask again, so the order of their steps matters.
 */
#include "school/requetes/RequetesSubstituts.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "core/systeme/Path.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/conseils/RelationConseilCoursMaintenu.h"

#include "school/classes/Salle.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/ListeCardinalDomaine.h"
#include "school/cours/ListesRessources.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModificationCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/cours/ParenteCours.h"
#include "school/cours/StatutCours.h"
#include "school/cours/StatutMotif.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenrePeriode.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Week 1 starts on Monday 30 August 2021; week w's Monday is 7 (w - 1) days later. Place p
// of the week is on day p / 10 (0 the Monday).
struct TRequetesSubstitutsEssai : TAnneeScolaireEssai {
    // The year starts on Wednesday 1 September: week 1's Monday and Tuesday are outside it,
    // and so count as holidays.
    static constexpr uint32_t Jeudi = 32;
    // The base class part of the fixture is constructed first, so Base is ready when this
    // reference is bound.
    TRequetesSubstituts &Q = *Base->RequetesSubstituts;

    // Creates a placed course of one place on Thursday unless told otherwise: 32 is day 3, third
    // place of the day. The weeks are written in the row as well as passed to CreerCours.
    uint32_t Cours(TypeStatutCours AStatut, TypeDomaine ASemaines, uint32_t APlace = Jeudi,
                   uint32_t ADuree = 1) {
        return CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = ASemaines;
            r.Etat = Pose;
        });
    }
    uint32_t Normal(TypeDomaine ASemaines = Semaines(1, 30)) {
        return Cours(EnseignementNormal, ASemaines);
    }
    // ANumeroCause is the number of the absence when the cause is cacAbsence, and stays 0 for the
    // causes used here that have no row behind them.
    uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, TypeDomaine ADomaine,
                     uint32_t ANumeroCause = 0, double ADate = 0) {
        return AnnulerCours(*Base, ACours, ACause, ADomaine, ANumeroCause, ADate);
    }
    // ADomaine is the domain of the relation, not that of the substitute: some tests give the two
    // different weeks on purpose.
    uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine,
                        double ADate = 0) {
        return SubstituerCours(*Base, ANormal, ASubstitut, ADomaine, ADate);
    }
    // Each call creates a new teacher who takes part in no course. The cancellation refers to the
    // absence by its number, so the teacher need not be one of the course's.
    uint32_t Absence() {
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(
            TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        r.NumeroMotif = motif;
        r.PlaceDebut = 10;
        r.PlaceFin = 15;
        return Base->XiAbsenceRessource->Creer(r);
    }
};

TypeCausesAnnulationCours Causes(std::initializer_list<TypeCauseAnnulationCours> ACauses) {
    return TypeCausesAnnulationCours(ACauses);
}
} // namespace

// The course is cancelled by hand in weeks 3-4 and for an absence in week 6, so every expected
// domain below is a selection of these three weeks.
TEST_F(TRequetesSubstitutsEssai, AnnulationsSelonLesCauses) {
    const uint32_t c = Normal();
    Annuler(c, cacManuelle, Semaines(3, 4));
    const uint32_t absence = Absence();
    Annuler(c, cacAbsence, Semaines(6, 6), absence);

    struct Cas {
        TypeDomaine Domaine;
        TypeCausesAnnulationCours Causes;
        TypeDomaine Attendu;
    };
    // The result is limited both by the weeks asked and by the causes asked. An empty set of
    // causes selects nothing; it does not stand for all of them.
    const std::vector<Cas> cas = {
        {Semaines(1, 10), Causes({cacManuelle}), Semaines(3, 4)},
        {Semaines(1, 10), Causes({cacAbsence}), Semaines(6, 6)},
        {Semaines(1, 10), Causes({cacTemporaire}), {}},
        {Semaines(1, 10), ToutesCausesAnnulation, Semaines(3, 4) + Semaines(6, 6)},
        {Semaines(7, 10), ToutesCausesAnnulation, {}},
        {Semaines(1, 10), {}, {}},
    };
    for (const Cas &k : cas) {
        EXPECT_EQ(Q.DomaineCoursNonAssure(c, k.Domaine, k.Causes), k.Attendu);
        // The yes or no query must agree with the domain query: true exactly when the expected
        // domain has a week.
        EXPECT_EQ(Q.EstCoursNonAssure(c, k.Domaine, k.Causes), !k.Attendu.EstVide());
    }

    // The absences to ignore leave out their rows only.
    const std::vector<uint32_t> ignorees = {absence};
    // Week 6 is cancelled only by the ignored absence and drops out; the manual cancellation of
    // weeks 3-4 is untouched.
    EXPECT_EQ(Q.DomaineCoursNonAssure(c, Semaines(1, 10), ToutesCausesAnnulation, ignorees),
              Semaines(3, 4));
    // Within weeks 5-10 the only cancelled week is week 6, so the answer changes with the list of
    // ignored absences.
    EXPECT_FALSE(Q.EstCoursNonAssure(c, Semaines(5, 10), ToutesCausesAnnulation, ignorees));
    EXPECT_TRUE(Q.EstCoursNonAssure(c, Semaines(5, 10), ToutesCausesAnnulation));

    // Every week asked must be cancelled: week 5 is held, so weeks 3-5 fail where weeks 3-4
    // succeed.
    EXPECT_TRUE(Q.EstCoursNonAssureSurToutLeDomaine(c, Semaines(3, 4), ToutesCausesAnnulation));
    EXPECT_FALSE(Q.EstCoursNonAssureSurToutLeDomaine(c, Semaines(3, 5), ToutesCausesAnnulation));
    // The empty result equals the empty domain, but nothing is not held in it.
    EXPECT_TRUE(Q.EstCoursNonAssureSurToutLeDomaine(c, {}, ToutesCausesAnnulation));
    EXPECT_FALSE(Q.EstCoursNonAssure(c, {}, ToutesCausesAnnulation));
    // The same rule limited to absences: week 6 qualifies, adding week 5 breaks it, and an empty
    // domain has no week that could break it.
    EXPECT_TRUE(Q.EstAnnuleParAbsenceToutesSemaines(c, Semaines(6, 6)));
    EXPECT_FALSE(Q.EstAnnuleParAbsenceToutesSemaines(c, Semaines(5, 6)));
    EXPECT_TRUE(Q.EstAnnuleParAbsenceToutesSemaines(c, {}));
}

TEST_F(TRequetesSubstitutsEssai, SubstitutsDuCoteDuCoursNormal) {
    const uint32_t c = Normal();
    const uint32_t historique = Cours(EnseignementHistorique, Semaines(5, 5));
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines(7, 7));
    Substituer(c, historique, Semaines(5, 5));
    // Week 40 lies outside the normal course's weeks 1-30 and outside the weeks 1-10 queried
    // below, where only week 7 of this row can appear.
    Substituer(c, remplacement, Semaines(7, 7) + Semaines(40, 40));

    struct Cas {
        TypeCausesAnnulationCours Causes;
        TypeDomaine Attendu;
    };
    // The cause comes from the substitute's status: a history course is reported under
    // cacHistorique and a replacement under cacSubstitut. A manual cause finds neither.
    for (const Cas &k :
         std::vector<Cas>{{Causes({cacSubstitut}), Semaines(7, 7)},
                          {Causes({cacHistorique}), Semaines(5, 5)},
                          {Causes({cacSubstitut, cacHistorique}), Semaines(5, 5) + Semaines(7, 7)},
                          {Causes({cacManuelle}), {}}})
        EXPECT_EQ(Q.DomaineCoursNonAssure(c, Semaines(1, 10), k.Causes), k.Attendu);
    // A substitute is never not held because it replaces something.
    EXPECT_FALSE(Q.EstCoursNonAssure(remplacement, DomainePlein, ToutesCausesAnnulation));

    // The historised weeks are limited to the domain asked: week 5 is found in weeks 1-10 and
    // nothing in weeks 6-10.
    EXPECT_EQ(Q.DomaineHistorise(c, Semaines(1, 10)), Semaines(5, 5));
    EXPECT_TRUE(Q.DomaineHistorise(c, Semaines(6, 10)).EstVide());
    // History can also be recorded as a cancellation, without any substitute. Both sources add up:
    // week 5 from the substitution, weeks 8-9 from this row.
    Annuler(c, cacHistorique, Semaines(8, 9));
    EXPECT_EQ(Q.DomaineHistoriseTotal(c), Semaines(5, 5) + Semaines(8, 9));
    // The 30 weeks of the course less weeks 5, 8 and 9 leave 27. The replacement has no history
    // and keeps its own week 7.
    EXPECT_EQ(Q.DomaineCoursHorsHistorique(c), Semaines(1, 30) - Semaines(5, 5) - Semaines(8, 9));
    EXPECT_EQ(Q.DomaineCoursHorsHistorique(remplacement), Semaines(7, 7));

    // Historised weeks can still be cancelled; weeks outside the course cannot.
    EXPECT_TRUE(Q.EstCoursAnnulable(c, Semaines(1, 30)));
    EXPECT_FALSE(Q.EstCoursAnnulable(c, Semaines(1, 31)));
    // A replacement cannot be cancelled even in its own week, and an unknown number gives false
    // with no exception.
    EXPECT_FALSE(Q.EstCoursAnnulable(remplacement, Semaines(7, 7)));
    EXPECT_FALSE(Q.EstCoursAnnulable(9999, Semaines(7, 7)));
    // A father course is refused as well, although the weeks asked lie inside its own.
    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.DomaineCours = Semaines(1, 30);
    });
    EXPECT_FALSE(Q.EstCoursAnnulable(pere, Semaines(1, 2)));
}

// Tuesday 2 November 2021 (week 10) is a holiday; week 1's Tuesday is before the year.
TEST_F(TRequetesSubstitutsEssai, JoursFeriesSelonLaPlace) {
    // Week 10's Monday is 30 August plus 63 days, 1 November, so its Tuesday is the holiday.
    Ferie(J(2021, 11, 2), J(2021, 11, 2));
    const TypeCausesAnnulationCours ferie = Causes({cacJourFerie});
    // Place 12 is on day 1, the Tuesday. The same place is given to a replacement below, to show
    // that its status alone takes it out of the holiday cause.
    const uint32_t mardi = Cours(EnseignementNormal, Semaines(1, 30), 12);
    const uint32_t jeudi = Cours(EnseignementNormal, Semaines(1, 30), Jeudi);
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines(1, 30), 12);
    // Week 1 is in the result because its Tuesday, 31 August, comes before the first day of the
    // year.
    EXPECT_EQ(Q.DomaineCoursNonAssure(mardi, Semaines(1, 20), ferie),
              Semaines(1, 1) + Semaines(10, 10));
    // Asked from week 2 on, week 1 disappears, and taking all the causes adds nothing to the
    // holiday.
    EXPECT_EQ(Q.DomaineCoursNonAssure(mardi, Semaines(2, 20), ToutesCausesAnnulation),
              Semaines(10, 10));
    // The Thursday of week 1 is 2 September, already inside the year, and that of week 10 is not a
    // holiday.
    EXPECT_TRUE(Q.DomaineCoursNonAssure(jeudi, Semaines(1, 20), ferie).EstVide());
    EXPECT_TRUE(Q.DomaineCoursNonAssure(remplacement, Semaines(1, 20), ferie).EstVide());
    EXPECT_TRUE(Q.DomaineCoursNonAssure(9999, Semaines(1, 20), ferie).EstVide());

    // A child is on its father's day: the father on Tuesday place 0, the child two places on
    // (its own place, 2, would be a Monday).
    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.Place = 10;
        r.DomaineCours = Semaines(1, 30);
        r.Etat = Pose;
    });
    const uint32_t fils = CreerCours(*Base, Semaines(1, 30), [&](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = pere;
        r.Place = 2;
        r.DomaineCours = Semaines(1, 30);
        r.Etat = Pose;
    });
    // Father's place 10 plus the child's 2 gives 12, the place of the Tuesday course above, hence
    // the same weeks.
    EXPECT_EQ(Q.DomaineCoursNonAssure(fils, Semaines(1, 20), ferie),
              Semaines(1, 1) + Semaines(10, 10));
}

TEST_F(TRequetesSubstitutsEssai, CoursNominaux) {
    TypeListeCardinalDomaine l;
    // Reads the list as it stands at each call, since it captures it by reference. The list is
    // reused throughout, so a query that did not empty it first would leave extra pairs.
    const auto paires = [&] {
        std::vector<std::pair<uint32_t, TypeDomaine>> r;
        for (int32_t i = 0; i < l.Count(); ++i)
            r.emplace_back(l.GetVal(i).Numero, l.GetVal(i).Domaine);
        return r;
    };
    using Paires = std::vector<std::pair<uint32_t, TypeDomaine>>;

    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.DomaineCours = Semaines(1, 30);
    });
    // A father course comes back with an empty domain, whatever the weeks asked.
    Q.ChercherCoursNominaux(l, pere, Semaines(1, 5));
    EXPECT_EQ(paires(), (Paires{{pere, TypeDomaine()}}));

    // A normal course stands for itself over its weeks less the historised ones; when
    // nothing is left, for its history substitutes.
    const uint32_t c = Normal(Semaines(1, 10));
    const uint32_t h = Cours(EnseignementHistorique, Semaines(3, 4));
    Substituer(c, h, Semaines(3, 4));
    // Weeks 2-3 less the historised weeks 3-4 leave week 2. With weeks 3-4 asked next, nothing is
    // left and the history course is returned in its place.
    Q.ChercherCoursNominaux(l, c, Semaines(2, 3));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(2, 2)}}));
    Q.ChercherCoursNominaux(l, c, Semaines(3, 4));
    EXPECT_EQ(paires(), (Paires{{h, Semaines(3, 4)}}));
    // A history course outside its weeks goes back to its normal course.
    Q.ChercherCoursNominaux(l, h, Semaines(2, 2));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(2, 2)}}));

    // A replacement: each normal course with the row's weeks met, or its whole weeks.
    const uint32_t seul = Cours(EnseignementRemplacement, Semaines(6, 8));
    // Without a substitution row the replacement stands for itself, on the weeks common to 6-8 and
    // 7-20.
    Q.ChercherCoursNominaux(l, seul, Semaines(7, 20));
    EXPECT_EQ(paires(), (Paires{{seul, Semaines(7, 8)}}));
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(6, 6));
    Substituer(c, r, Semaines(6, 6));
    Q.ChercherCoursNominaux(l, r, Semaines(1, 10));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(6, 6)}}));
    // Weeks 9-10 do not meet the row's week 6. The normal course is still returned, with the whole
    // weeks of the row in place of an empty domain.
    Q.ChercherCoursNominaux(l, r, Semaines(9, 10));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(6, 6)}}));

    // A council course has no nominal course and raises an exception. The list held a pair before
    // this call, so the count of 0 shows that it is emptied before the failure.
    const uint32_t conseil = Cours(ConseilDeClasse, Semaines(1, 1));
    EXPECT_THROW(Q.ChercherCoursNominaux(l, conseil, DomainePlein), EArgumentException);
    EXPECT_EQ(l.Count(), 0);
    // An unknown number raises a different exception from a course of the wrong kind.
    EXPECT_THROW(Q.ChercherCoursNominaux(l, 9999, DomainePlein), EExceptionArticleInexistant);
}

// Two history courses standing for each other, as a damaged file may hold: the search ends.
TEST_F(TRequetesSubstitutsEssai, CycleDeCoursHistoriques) {
    const uint32_t a = Cours(EnseignementHistorique, Semaines(1, 2));
    const uint32_t b = Cours(EnseignementHistorique, Semaines(3, 4));
    // Neither course has weeks 10-12, so from a the search turns to b, and from b back to a. It
    // must recognise a course already visited, and it ends with an empty list.
    Substituer(a, b, Semaines(3, 4));
    Substituer(b, a, Semaines(1, 2));
    TypeListeCardinalDomaine l;
    Q.ChercherCoursNominaux(l, a, Semaines(10, 12));
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(TRequetesSubstitutsEssai, AuteurEtDateDuChangement) {
    const uint32_t c = Normal();
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(5, 5));
    // Week 5 has two changes, a cancellation dated 100 and a substitution dated 90, while week 6
    // has the cancellation alone.
    Annuler(c, cacManuelle, Semaines(5, 6), 0, 100);
    const uint32_t relation = Substituer(c, r, Semaines(5, 5), 90);

    // These starting values differ from the ones expected after a failure, which shows that the
    // query resets its outputs even when it returns false.
    TDateTime date = -1;
    TypeIndividuAuteur auteur;
    TypeCauseAnnulationCours cause = cacHistorique;
    // Weeks 0 and 63 lie outside the course, and week 4 is inside it but unchanged; the three are
    // answered alike.
    for (const uint32_t semaine : {0u, 63u, 4u}) {
        EXPECT_FALSE(Q.AuteurNonAssureSemaine(c, semaine, date, auteur, cause)) << semaine;
        EXPECT_EQ(date, 0);
        EXPECT_EQ(cause, cacAbsence);
    }
    // The earliest change wins: 90 comes before 100, so the substitution gives the date and the
    // cause of week 5.
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 5, date, auteur, cause));
    EXPECT_EQ(date, 90);
    EXPECT_EQ(cause, cacSubstitut);
    EXPECT_EQ(auteur.Genre, GIA_Utilisateur);
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 6, date, auteur, cause));
    EXPECT_EQ(date, 100);
    EXPECT_EQ(cause, cacManuelle);

    // On equal dates the cancellation, met first, stays.
    TypeRelationCoursSubstitut rel = *Base->XiRelationCoursSubstitut->Get(relation);
    // The relation row is copied, changed and written back, and the query must then read the new
    // date.
    rel.DateAuteur = 100;
    Base->XiRelationCoursSubstitut->Modifier(relation, rel);
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 5, date, auteur, cause));
    EXPECT_EQ(cause, cacManuelle);

    // This query keeps the latest date over all the weeks asked, here 100, and returns 0 when none
    // of them has a change.
    EXPECT_EQ(Q.DateDerniereModification(c, Semaines(1, 10)), 100);
    EXPECT_EQ(Q.DateDerniereModification(c, Semaines(1, 4)), 0);
}

// Monday 6 September 2021 is week 2's Monday.
TEST_F(TRequetesSubstitutsEssai, SemainesEntreDates) {
    // Place 2 is on the Monday, so a week counts when its Monday lies between the two dates.
    const uint32_t c = Cours(EnseignementNormal, Semaines(1, 10), 2);
    // Both bounds are included: 6 September is the Monday of week 2 and 20 September that of week
    // 4.
    EXPECT_EQ(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 6), J(2021, 9, 20)), Semaines(2, 4));
    // One day less on each side loses weeks 2 and 4 and leaves only Monday 13 September, week 3.
    EXPECT_EQ(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 7), J(2021, 9, 19)), Semaines(3, 3));
    // Dates in reverse order give an empty domain, as does an unknown course.
    EXPECT_TRUE(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 20), J(2021, 9, 6)).EstVide());
    EXPECT_TRUE(Q.SemainesDuCoursEntreDates(9999, J(2021, 9, 6), J(2021, 9, 20)).EstVide());

    const uint32_t a = Annuler(c, cacManuelle, Semaines(3, 6));
    // The cancellation covers weeks 3-6 and the dates reach weeks 2-4, so weeks 3-4 remain.
    EXPECT_EQ(Q.SemainesAnnulationEntreDates(a, J(2021, 9, 6), J(2021, 9, 20)), Semaines(3, 4));
    EXPECT_TRUE(Q.SemainesAnnulationEntreDates(9999, J(2021, 9, 6), J(2021, 9, 20)).EstVide());
    EXPECT_EQ(
        Q.DomaineCoursNonAssureEntreDates(c, J(2021, 9, 6), J(2021, 9, 20), ToutesCausesAnnulation),
        Semaines(3, 4));

    // A replacement on weeks 3-4 of the normal course and another of one week.
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(3, 4));
    const uint32_t r1 = Cours(EnseignementRemplacement, Semaines(8, 9));
    Substituer(c, r, Semaines(3, 4));
    // The row covers week 8 only, while the substitute itself lasts weeks 8-9. The difference
    // shows which of the two domains the collection returns.
    Substituer(c, r1, Semaines(8, 8));
    TAssociationCardinalDomaine remplacements, annulations, substituts;
    // Each association receives a separate kind of result: replacement courses, cancellations of
    // the causes asked, and substitutes found through their relation rows.
    Q.CollecterNonAssuresEntreDates(&remplacements, &annulations, &substituts,
                                    Causes({cacManuelle}), J(2021, 9, 1), J(2021, 10, 31));
    EXPECT_EQ(remplacements.Associations(),
              (TypeCardinalDomaineDynArray{{r, Semaines(3, 4)}, {r1, Semaines(8, 9)}}));
    // The key is the number of the cancellation row, not that of the cancelled course.
    EXPECT_EQ(annulations.Associations(), (TypeCardinalDomaineDynArray{{a, Semaines(3, 6)}}));
    // A row of one week brings the substitute's whole weeks.
    EXPECT_EQ(substituts.Associations(),
              (TypeCardinalDomaineDynArray{{r, Semaines(3, 4)}, {r1, Semaines(8, 9)}}));
    // Absent associations are skipped.
    Q.CollecterNonAssuresEntreDates(nullptr, nullptr, nullptr, ToutesCausesAnnulation,
                                    J(2021, 9, 1), J(2021, 10, 31));
}

TEST_F(TRequetesSubstitutsEssai, CoursHorsHistoriqueEtRessources) {
    // Placed on weeks 1-2 with weeks 1-3 historised: more history than weeks, so the whole
    // weeks are kept once the domain holds week 3.
    const uint32_t c = Normal(Semaines(1, 2));
    Annuler(c, cacHistorique, Semaines(1, 3));
    // Unlike c, this course keeps weeks outside its history: weeks 3-4 remain after weeks 1-2 are
    // removed.
    const uint32_t d = Normal(Semaines(1, 4));
    Annuler(d, cacHistorique, Semaines(1, 2));
    const TypeEnsembleStatut normaux{EnseignementNormal};
    EXPECT_EQ(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(1, 3)),
              (TCardinalDynArray{c, d}));
    // On weeks 1-2 both courses are entirely history, so neither is returned.
    EXPECT_TRUE(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(1, 2)).isEmpty());
    // Weeks 3-4 belong to d outside its history, while c has no week there.
    EXPECT_EQ(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(3, 4)), (TCardinalDynArray{d}));
    // An empty second set leaves c and d in the result above; the same call with CoursSimple in it
    // returns neither.
    EXPECT_TRUE(Q.CoursSurDomaineHorsHistorique(normaux, {CoursSimple}, Semaines(1, 3)).isEmpty());
    EXPECT_TRUE(
        Q.CoursSurDomaineHorsHistorique({EnseignementRemplacement}, {}, Semaines(1, 4)).isEmpty());

    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Noir"_s, u"Ana"_s));
    const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Professeur, prof};
    // The teacher is linked to d alone, so the changes made to c cannot influence the answers
    // below.
    LierAuCours(*Base, d, TypeGenreRessource::Professeur, prof);
    // Only history weeks: nothing changed for the resource.
    EXPECT_FALSE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(1, 2)));
    // A manual cancellation counts as a change for the teacher, but only when the weeks asked
    // include week 3.
    Annuler(d, cacManuelle, Semaines(3, 3));
    EXPECT_TRUE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(1, 4)));
    EXPECT_FALSE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(4, 4)));
    // No row ties this replacement to a normal course. The teacher's presence in a replacement of
    // week 4 is enough to turn the answer for that week from false to true.
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(4, 4));
    LierAuCours(*Base, r, TypeGenreRessource::Professeur, prof);
    EXPECT_TRUE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(4, 4)));
}

namespace {
// A normal course of class K with teachers P1 and P2 in room S1, Thursday places 32-33 over
// weeks 1-30, and replacement courses made from it for week 5.
struct TRemplacementsEssai : TRequetesSubstitutsEssai {
    using GR = TypeGenreRessource;
    uint32_t K = Base->CreerClasse(u"3A"_s), Autre = Base->CreerClasse(u"3B"_s);
    uint32_t P1 = Professeur(u"Un"_s), P2 = Professeur(u"Deux"_s), P3 = Professeur(u"Trois"_s),
             P4 = Professeur(u"Quatre"_s);
    uint32_t S1 = Salle(u"S1"_s), S2 = Salle(u"S2"_s);
    // Must stay after K, P1, P2 and S1: members are initialised in declaration order, and this
    // call links those resources to the course.
    uint32_t N = Normal({P1, P2}, {S1});

    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"Paul"_s));
    }
    uint32_t Salle(const QString &ANom) {
        return Base->XiSalle->Creer(TypeSalle{0, ANom, 1, 0, 0, false, {}, 0});
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    // A class number of 0 links no class, and empty lists link no teacher or room.
    void Lier(uint32_t ACours, uint32_t AClasse, std::initializer_list<uint32_t> AProfs,
              std::initializer_list<uint32_t> ASalles) {
        if (AClasse) LierAuCours(*Base, ACours, GR::Classe, AClasse);
        for (const uint32_t p : AProfs) LierAuCours(*Base, ACours, GR::Professeur, p);
        for (const uint32_t s : ASalles) LierAuCours(*Base, ACours, GR::Salle, s);
    }
    // This overload hides the inherited Normal that takes weeks, so in this fixture a bare Normal
    // call always means a course with teachers and rooms.
    uint32_t Normal(std::initializer_list<uint32_t> AProfs,
                    std::initializer_list<uint32_t> ASalles) {
        // Two places from Thursday 32, that is places 32 and 33; the comparisons below measure
        // replacements against this slot.
        const uint32_t c = Cours(EnseignementNormal, Semaines(1, 30), Jeudi, 2);
        Lier(c, K, AProfs, ASalles);
        return c;
    }
    // A replacement of N over week 5, changed by AModifier.
    uint32_t Remplacement(std::initializer_list<uint32_t> AProfs,
                          std::initializer_list<uint32_t> ASalles = {}, uint32_t AClasse = 0,
                          const std::function<void(TypeCours &)> &AModifier = {}) {
        const uint32_t r = CreerCours(*Base, Semaines(5, 5), [&](TypeCours &c) {
            c.StatutCours = EnseignementRemplacement;
            c.Place = Jeudi;
            c.Duree = 2;
            c.DomaineCours = Semaines(5, 5);
            c.Etat = Pose;
            // Applied after the default values, so that a test can override any of them. The check
            // is needed because calling an empty std::function throws.
            if (AModifier) AModifier(c);
        });
        // Here 0 means class K and not the absence of a class, so a replacement made by this
        // helper always has one.
        Lier(r, AClasse ? AClasse : K, AProfs, ASalles);
        // This row makes the new course a substitute of N. Without it the status alone would leave
        // the replacement with no normal course.
        Substituer(N, r, Semaines(5, 5));
        return r;
    }
};
} // namespace

TEST_F(TRemplacementsEssai, GenresDeSubstitution) {
    const TypeDomaine d = Semaines(5, 5);
    const uint32_t copie = Remplacement({P1, P2}, {S1});
    // An exact copy has both the "same" and the "included" members of each pair. Staff and
    // equipment are in the set too, since neither course has any and two empty sets are equal.
    const TypeComparaisonSubstitut exacte{
        csMemePlace,         csDansLaPlace,      csMemeDuree,       csDansLeDomaine,
        csMemesRessources,   csMemesClasses,     csClassesIncluses, csClasseCommune,
        csProfesseursInclus, csMemesProfesseurs, csMemesSalles,     csSallesIncluses,
        csMemesPersonnels,   csPersonnelsInclus, csMemesMateriels,  csMaterielsInclus,
        csMemeMatiere};
    EXPECT_EQ(Q.ComparaisonAvecCoursNormal(copie, d), exacte);

    const uint32_t matiere = Matiere(u"AUTRE"_s);
    struct Cas {
        const char *Nom;
        uint32_t Cours;
        TypeGenreSubstitution Genre;
    };
    // The order matters: cas[1], cas[2], cas[4] and cas[5] are used again by position after the
    // loop.
    const std::vector<Cas> cas = {
        {"copie", copie, gsIdentique},
        {"une place plus loin", Remplacement({P1, P2}, {S1}, 0, [](TypeCours &c) { ++c.Place; }),
         gsDeplace},
        {"plus court", Remplacement({P1, P2}, {S1}, 0, [](TypeCours &c) { c.Duree = 1; }),
         gsDansLaPlace},
        {"plus long ailleurs",
         Remplacement({P1, P2}, {S1}, 0,
                      [](TypeCours &c) {
                          // Monday place 2 for three places against Thursday 32 for two: both the
                          // place and the duration differ, which gives the moved and resized kind.
                          c.Place = 2;
                          c.Duree = 3;
                      }),
         gsDeplaceRedimensionne},
        {"un professeur change", Remplacement({P1, P3}, {S1}), gsClassesInclusesMemePlace},
        {"un professeur en moins", Remplacement({P1}, {S1}), gsRessourcesReduites},
        {"autre matière",
         Remplacement({P1, P2}, {S1}, 0, [&](TypeCours &c) { c.NumeroMatiere = matiere; }),
         gsChangementMatiere},
        {"autre classe", Remplacement({P3}, {}, Autre), gsAutre},
    };
    // The kind is worked out from the comparison set alone, so each case checks the two steps
    // together.
    for (const Cas &k : cas)
        EXPECT_EQ(Q.GenreDeSubstitution(Q.ComparaisonAvecCoursNormal(k.Cours, d)), k.Genre)
            << k.Nom;

    // Teachers {P1, P3} against {P1, P2}: the number is the same and one of them differs.
    const TypeComparaisonSubstitut change = Q.ComparaisonAvecCoursNormal(cas[4].Cours, d);
    EXPECT_TRUE(change.Contient(csUnProfesseurChange));
    EXPECT_FALSE(change.Contient(csMemesRessources));
    // With P1 alone the teachers are a subset of the normal ones but fewer, so this counts as a
    // difference in number and not as one teacher changed.
    const TypeComparaisonSubstitut reduit = Q.ComparaisonAvecCoursNormal(cas[5].Cours, d);
    EXPECT_TRUE(reduit.Contient(csProfesseursInclus));
    EXPECT_TRUE(reduit.Contient(csNombreProfesseursDifferent));
    EXPECT_FALSE(reduit.Contient(csUnProfesseurChange));

    EXPECT_TRUE(Q.EstRemplacementDansLaPlace(cas[2].Cours, d));
    // An exact copy fills the slot but does not count as being inside it; identical is a kind of
    // its own.
    EXPECT_FALSE(Q.EstRemplacementDansLaPlace(copie, d));
    EXPECT_TRUE(Q.EstRemplacementInclus(cas[5].Cours, d));
    EXPECT_FALSE(Q.EstRemplacementInclus(cas[1].Cours, d));
    // A normal course is simply not a replacement and gives false, whereas an unknown number
    // raises an exception.
    EXPECT_FALSE(Q.EstRemplacementDesGenres(N, d, {gsIdentique}));
    EXPECT_THROW(Q.EstRemplacementDesGenres(9999, d, {gsIdentique}), EExceptionArticleInexistant);
    // The replaced teachers are those of the normal course who are missing from the replacement:
    // P2 here, none for the copy.
    EXPECT_EQ(Q.ProfesseursRemplaces(cas[4].Cours, d), (TCardinalDynArray{P2}));
    EXPECT_TRUE(Q.ProfesseursRemplaces(copie, d).isEmpty());
}

TEST_F(TRemplacementsEssai, RemplacementSansCoursNormal) {
    const uint32_t r = Remplacement({P1});
    EXPECT_FALSE(Q.EstRemplacementOrphelin(r));
    EXPECT_FALSE(Q.EstRemplacementSansNormal(r));
    // Only the relation rows are deleted. The replacement course stays and becomes an orphan.
    Base->XiRelationCoursSubstitut->Supprimer(
        Base->XiRelationCoursSubstitut->RelationsDuCoursSubstitut(r));
    // With no normal course to compare, the set holds this single member and none of the others.
    EXPECT_EQ(Q.ComparaisonAvecCoursNormal(r, DomainePlein),
              TypeComparaisonSubstitut{csSansCoursNormal});
    EXPECT_EQ(Q.GenreDeSubstitution(Q.ComparaisonAvecCoursNormal(r, DomainePlein)),
              gsSansCoursNormal);
    EXPECT_TRUE(Q.EstRemplacementOrphelin(r));
    EXPECT_TRUE(Q.EstRemplacementSansNormal(r));
    // The two orphan queries treat an unknown number differently: this one returns false, the next
    // one throws.
    EXPECT_FALSE(Q.EstRemplacementOrphelin(9999));
    EXPECT_THROW(Q.EstRemplacementSansNormal(9999), EExceptionArticleInexistant);
    EXPECT_FALSE(Q.EstRemplacementInclus(r, DomainePlein));
}

TEST_F(TRemplacementsEssai, RemplacementIdentique) {
    const TypeDomaine d = Semaines(5, 5);
    const uint32_t autreSalle = Remplacement({P1, P2}, {S2});
    const TypeGenresRessource salles{TypeGenreRessource::Salle};
    // The room is the only difference, so ignoring rooms makes the two courses identical.
    EXPECT_TRUE(Q.EstRemplacementIdentique(autreSalle, d, salles, {}));
    EXPECT_FALSE(Q.EstRemplacementIdentique(autreSalle, d, {}, {}));
    // The same difference can be excused by ignoring the comparison member in place of the
    // resource kind.
    EXPECT_TRUE(Q.EstRemplacementIdentique(autreSalle, d, {}, {csMemesSalles}));
    // A normal course is not a replacement of itself, and an unknown number gives false.
    EXPECT_FALSE(Q.EstRemplacementIdentique(N, d, salles, {}));
    EXPECT_FALSE(Q.EstRemplacementIdentique(9999, d, salles, {}));
}

TEST_F(TRemplacementsEssai, ListesDeSubstituts) {
    const TypeDomaine d = Semaines(5, 5);
    // One place out of two with the same resources: this is the substitute that osHorsDansLaPlace
    // leaves out.
    const uint32_t dedans = Remplacement({P1, P2}, {S1}, 0, [](TypeCours &c) { c.Duree = 1; });
    const uint32_t permanence =
        Remplacement({}, {}, 0, [](TypeCours &c) { c.EstPermanence = true; });
    // A history course stands in for the same week, yet none of the filtered lists below contains
    // it.
    const uint32_t historique = Cours(EnseignementHistorique, d);
    Substituer(N, historique, d);
    EXPECT_EQ(Q.SubstitutsFiltres(N, d, {}), (TCardinalDynArray{dedans, permanence}));
    EXPECT_EQ(Q.SubstitutsFiltres(N, d, {osHorsDansLaPlace}), (TCardinalDynArray{permanence}));
    EXPECT_EQ(Q.SubstitutsFiltres(N, d, {osHorsPermanences}), (TCardinalDynArray{dedans}));
    EXPECT_TRUE(Q.SubstitutsFiltres(N, Semaines(6, 6), {}).isEmpty());
    // One place for the short replacement plus two for the study hall; the history course adds
    // nothing.
    EXPECT_EQ(Q.DureeDesSubstituts(N, d, {}), 3u);
    // The two filters together remove both substitutes, so the course appears to have none.
    EXPECT_TRUE(Q.EstSansSubstitut(N, d, {osHorsDansLaPlace, osHorsPermanences}));

    // Only the study hall covers place 32: it replaces by itself, and with "all" too.
    EXPECT_TRUE(Q.EstRemplaceParPermanence(N, d, true, Jeudi));
    EXPECT_TRUE(Q.EstRemplaceParPermanence(N, d, false, ToutePlace));
    // Place 0 is on Monday, where the study hall does not stand.
    EXPECT_FALSE(Q.EstRemplaceParPermanence(N, d, true, 0));
    // Once an ordinary replacement takes the same slot, the study hall no longer replaces by
    // itself: the calls with true fail and those with false still succeed.
    const uint32_t ordinaire = Remplacement({P3}, {S1});
    EXPECT_FALSE(Q.EstRemplaceParPermanence(N, d, true, Jeudi));
    EXPECT_TRUE(Q.EstRemplaceParPermanence(N, d, false, Jeudi));
    EXPECT_FALSE(Q.EstRemplaceAvecMemesClasses(N, d, false, ToutePlace));
    EXPECT_EQ(Q.SubstitutsFiltres(N, d, {osHorsDansLaPlace}),
              (TCardinalDynArray{permanence, ordinaire}));

    TypeEnsemblesRessources ajoutees = Q.RessourcesAjouteesParSubstituts(N, d, -1);
    // P1, P2 and S1 already belong to the normal course, so P3 is the only resource the
    // substitutes add.
    EXPECT_EQ(ajoutees[TypeGenreRessource::Professeur], TypeEnsembleCardinal({P3}));
    EXPECT_TRUE(ajoutees[TypeGenreRessource::Salle].Count() == 0);
    EXPECT_TRUE(Q.ASubstitutAvecRessources(N, d));
}

TEST_F(TRemplacementsEssai, CoursLiesParSubstitution) {
    const uint32_t dedans = Remplacement({P1, P2}, {S1}, 0, [](TypeCours &c) { c.Duree = 1; });
    // Place 32 for one place stays within the normal slot 32-33, so the substitute is not linked
    // as a separate course.
    EXPECT_FALSE(Q.EstSubstitutHorsCoursNormal(dedans));
    EXPECT_FALSE(Q.EstSubstitutHorsDomaineRelation(dedans));
    EXPECT_TRUE(Q.CoursLiesParSubstitution(dedans, Semaines(5, 5)).isEmpty());

    TypeCours c = *Base->XiCours->Get(dedans);
    // The move to Monday takes the substitute out of the normal slot, and the following queries
    // must see it as a course of its own.
    c.Place = 2;
    Base->XiCours->Modifier(dedans, c);
    EXPECT_TRUE(Q.EstSubstitutHorsCoursNormal(dedans));
    EXPECT_TRUE(Q.ASubstitutHorsCours(N, Semaines(5, 5)));
    // The normal course comes first in the list, even when the question is asked from the
    // substitute.
    EXPECT_EQ(Q.CoursLiesParSubstitution(dedans, Semaines(5, 5)), (TCardinalDynArray{N, dedans}));
    TypeDomaine nominales;
    EXPECT_EQ(Q.CoursNormalEtSubstituts(N, Semaines(1, 10), nominales),
              (TCardinalDynArray{N, dedans}));
    EXPECT_EQ(nominales, Semaines(1, 10));
    // Given a value beforehand to show that an unknown course leaves the output domain as it was.
    nominales = Semaines(3, 3);
    EXPECT_TRUE(Q.CoursNormalEtSubstituts(9999, Semaines(1, 10), nominales).isEmpty());
    EXPECT_EQ(nominales, Semaines(3, 3));
}

// Teachers 1 and 2 replaced by teachers 1 and 3 on the same class.
TEST_F(TRemplacementsEssai, ModesDeRemplacement) {
    const TypeDomaine d = Semaines(5, 5);
    const uint32_t r = Remplacement({P1, P3}, {S1});
    // Mode 2 is the strict one: as many teachers as in the normal course, and P3 new among them.
    // P1 already taught the course and replaces nobody.
    EXPECT_TRUE(Q.EstRemplacantDuCours(P3, r, d, 2));
    EXPECT_FALSE(Q.EstRemplacantDuCours(P1, r, d, 2));
    EXPECT_TRUE(Q.EstRemplacantDuCours(P3, r, d, 0));
    // P2 is the teacher being replaced and does not take part in the replacement course.
    EXPECT_FALSE(Q.EstRemplacantDuCours(P2, r, d, 0));
    EXPECT_EQ(Q.RemplacantsStricts(N, d), (TCardinalDynArray{P3}));
    EXPECT_EQ(Q.CoursRemplacesParProfesseur(P3, d, 2), (TCardinalDynArray{r}));
    EXPECT_TRUE(Q.ARemplacant(N, d, true));
    EXPECT_THROW(Q.EstRemplacantDuCours(P3, 9999, d, 0), EExceptionArticleInexistant);

    // Three teachers for two: no strict replacement.
    const uint32_t trois = Remplacement({P1, P3, P4});
    // With three teachers against two nobody can be said to take the place of a given colleague,
    // so mode 2 refuses P4. Mode 0 accepts any newcomer.
    EXPECT_FALSE(Q.EstRemplacantDuCours(P4, trois, d, 2));
    EXPECT_TRUE(Q.EstRemplacantDuCours(P4, trois, d, 0));
    // Another class never makes its teacher a replacing one.
    const uint32_t ailleurs = Remplacement({P4}, {}, Autre);
    EXPECT_FALSE(Q.EstRemplacantDuCours(P4, ailleurs, d, 0));
}

// The normal course replaced by teacher 1 alone on Monday.
TEST_F(TRemplacementsEssai, ProfesseurDuCoursDeplace) {
    const TypeDomaine d = Semaines(5, 5);
    const uint32_t r = Remplacement({P1}, {}, 0, [](TypeCours &c) { c.Place = 2; });
    // P1 already taught the normal course, so mode 0 does not see a newcomer. Mode 1 accepts him
    // because the course was moved to another place.
    EXPECT_TRUE(Q.EstRemplacantDuCours(P1, r, d, 1));
    EXPECT_FALSE(Q.EstRemplacantDuCours(P1, r, d, 0));
    EXPECT_EQ(Q.RessourcesRemplacantes(N, d, TypeGenreRessource::Professeur, false),
              (TCardinalDynArray{P1}));
    // The same query with its last argument true no longer keeps P1.
    EXPECT_TRUE(Q.RessourcesRemplacantes(N, d, TypeGenreRessource::Professeur, true).isEmpty());

    // The study hall without teacher comes as the pair (0, study hall) in mode 2.
    const uint32_t permanence =
        Remplacement({}, {}, 0, [](TypeCours &c) { c.EstPermanence = true; });
    TMultiAssociationCardinalCardinal couples;
    TCardinalDynArray ressources, matieres;
    Q.RemplacantsDuCoursSelonMode(N, d, 2, TypeGenreRessource::Professeur, &couples, ressources,
                                  matieres);
    // No teacher is listed: P1 is not new to the course and the study hall has none. Only the pair
    // in the association reports the study hall.
    EXPECT_TRUE(ressources.isEmpty());
    EXPECT_TRUE(couples.ExisteAssociation(0, permanence));
}

TEST_F(TRemplacementsEssai, RessourceDansRemplacement) {
    const TypeDomaine d = Semaines(5, 5);
    // Monday place 2 for two places: the replacement occupies places 2 and 3.
    const uint32_t r = Remplacement({P3}, {S1}, 0, [](TypeCours &c) { c.Place = 2; });
    // Set to true so that the first call, whose places run backwards from 10 to 9, must reset it
    // to false as well as fail.
    bool avecAutres = true;
    EXPECT_FALSE(
        Q.RessourceDansRemplacement(TypeGenreRessource::Professeur, P3, d, 10, 9, avecAutres));
    EXPECT_FALSE(avecAutres);
    // Sharing the single place 2 is enough to be found.
    EXPECT_TRUE(
        Q.RessourceDansRemplacement(TypeGenreRessource::Professeur, P3, d, 0, 2, avecAutres));
    EXPECT_TRUE(avecAutres);
    // Place 4 comes just after the last place of the replacement, so nothing overlaps.
    EXPECT_FALSE(
        Q.RessourceDansRemplacement(TypeGenreRessource::Professeur, P3, d, 4, 9, avecAutres));
    TCardinalDynArray tous, partages;
    Q.RemplacementsDeRessource(tous, TypeGenreRessource::Professeur, P3, d, 0, 40, partages);
    EXPECT_EQ(tous, (TCardinalDynArray{r}));
    EXPECT_EQ(partages, (TCardinalDynArray{r}));

    // Another replacement of class K on N's slot takes the class; N's own substitutes do not.
    EXPECT_FALSE(Q.EstClasseOccupeeParRemplacement(N, d));
    // A second normal course of class K on places 32-33, for which the replacement made from N is
    // a foreign one.
    const uint32_t autreNormal = Normal({P4}, {});
    // The replacement is still on Monday and does not touch the slot.
    EXPECT_FALSE(Q.EstClasseOccupeeParRemplacement(autreNormal, d));
    TypeCours c = *Base->XiCours->Get(r);
    // Places 33-34 overlap the slot 32-33 on one place only, which is enough to occupy the class.
    c.Place = Jeudi + 1;
    Base->XiCours->Modifier(r, c);
    EXPECT_FALSE(Q.EstClasseOccupeeParRemplacement(N, d));
    EXPECT_TRUE(Q.EstClasseOccupeeParRemplacement(autreNormal, d));
}

TEST_F(TRemplacementsEssai, CoursNonAssuresDeLaBase) {
    EXPECT_FALSE(Q.ExisteCoursNonAssures(DomainePlein, true));
    // An absence is found only when the second argument is true, and only if the weeks asked
    // contain week 3.
    Annuler(N, cacAbsence, Semaines(3, 3), Absence());
    EXPECT_FALSE(Q.ExisteCoursNonAssures(DomainePlein, false));
    EXPECT_TRUE(Q.ExisteCoursNonAssures(DomainePlein, true));
    EXPECT_FALSE(Q.ExisteCoursNonAssures(Semaines(4, 10), true));
    // A manual cancellation is found even with the second argument false.
    Annuler(N, cacManuelle, Semaines(4, 4));
    EXPECT_TRUE(Q.ExisteCoursNonAssures(Semaines(4, 10), false));
}

// Week 6 runs from Monday 4 to Friday 8 October 2021. A Monday course ending at 18:00
// (places 7-8) meets a council at the first place of a session day starting at place 8.
TEST_F(TRequetesSubstitutsEssai, ConseilsEtSessions) {
    const uint32_t session = CreerSessionConseil(*Base, J(2021, 10, 4), J(2021, 10, 8));
    const uint32_t conseil = CreerConseil(*Base, session, 0, Pose);
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Noir"_s, u"Ana"_s));
    // The teacher shared by the council and the course is what brings the two into conflict.
    LierAuCours(*Base, Base->XiConseilDeClasse->GetNumeroCours(conseil),
                TypeGenreRessource::Professeur, prof);
    // The course runs over weeks 5-8, but the session falls in week 6 alone, hence the single week
    // expected below.
    const uint32_t c = Cours(EnseignementNormal, Semaines(5, 8), 7, 2);
    LierAuCours(*Base, c, TypeGenreRessource::Professeur, prof);

    EXPECT_EQ(Q.DomaineCoursNonAssure(c, DomainePlein, {cacConseilDeClasse}), Semaines(6, 6));
    EXPECT_EQ(Q.DomaineCoursNonAssure(c, DomainePlein, ToutesCausesAnnulation), Semaines(6, 6));
    // The session itself is no cause yet; it becomes one with the row created further down.
    EXPECT_TRUE(Q.DomaineCoursNonAssure(c, DomainePlein, {cacSessionConseil}).EstVide());
    EXPECT_TRUE(Q.EstCoursNonAssure(c, Semaines(6, 6), CausesAnnulationConseil));
    EXPECT_FALSE(Q.EstCoursNonAssure(c, Semaines(7, 8), ToutesCausesAnnulation));

    // Marked cancelled for the session it hinders.
    Base->XiCoursGenantSession->Creer(TypeCoursGenantSession{0, session, c, pcgAnnule});
    EXPECT_EQ(Q.DomaineCoursNonAssure(c, DomainePlein, {cacSessionConseil}), Semaines(6, 6));

    // Displaced by the council and replaced by nothing but a course the council keeps.
    EXPECT_TRUE(Q.EstSupprimeParConseil(c, 6));
    // The course has a week 7 but there is no council in it.
    EXPECT_FALSE(Q.EstSupprimeParConseil(c, 7));
    const uint32_t maintenu = Cours(EnseignementRemplacement, Semaines(6, 6), 7, 2);
    // A real replacement means the course is no longer lost to the council, until the next row
    // records that the council keeps that replacement.
    Substituer(c, maintenu, Semaines(6, 6));
    EXPECT_FALSE(Q.EstSupprimeParConseil(c, 6));
    Base->XiRelationConseilCoursMaintenu->Creer(
        TypeRelationConseilCoursMaintenu{0, conseil, maintenu, 0, 0, false});
    EXPECT_TRUE(Q.EstSupprimeParConseil(c, 6));
    // Asking from the normal course or from the kept substitute itself gives the same list.
    EXPECT_EQ(Q.SubstitutsMaintenusEnConseil(c, 6), (TCardinalDynArray{maintenu}));
    EXPECT_EQ(Q.SubstitutsMaintenusEnConseil(maintenu, 6), (TCardinalDynArray{maintenu}));
    EXPECT_EQ(Q.DureeSubstitutsMaintenusEnConseil(c, 6), 2u);
    // A manual cancellation now explains week 6 as well, so the council is no longer held
    // responsible.
    Annuler(c, cacManuelle, Semaines(6, 6));
    EXPECT_FALSE(Q.EstSupprimeParConseil(c, 6));
}

// A replacement by teacher 3 over weeks 3-4 of a normal course cancelled for an absence in
// week 3 only.
TEST_F(TRemplacementsEssai, SemainesDeRemplacement) {
    const uint32_t r = CreerCours(*Base, Semaines(3, 4), [&](TypeCours &c) {
        c.StatutCours = EnseignementRemplacement;
        c.Place = Jeudi;
        c.Duree = 2;
        c.DomaineCours = Semaines(3, 4);
        c.Etat = Pose;
    });
    Lier(r, K, {P3}, {});
    Substituer(N, r, Semaines(3, 4));
    // Only the first of the two replaced weeks has an absence behind it, which is what the flag
    // AbsencesSeulement separates.
    Annuler(N, cacAbsence, Semaines(3, 3), Absence());
    struct Cas {
        bool AbsencesSeulement;
        TDateTime Debut, Fin;
        TypeCardinalDomaineDynArray Attendu;
    };
    // Week 3's Thursday is 16 September, so a start on the 17th leaves only week 4. Dates in
    // reverse order give no association at all.
    const std::vector<Cas> cas = {
        {false, J(2021, 9, 1), J(2021, 10, 31), {{r, Semaines(3, 4)}}},
        {true, J(2021, 9, 1), J(2021, 10, 31), {{r, Semaines(3, 3)}}},
        {false, J(2021, 9, 17), J(2021, 10, 31), {{r, Semaines(4, 4)}}},
        {false, J(2021, 10, 31), J(2021, 9, 1), {}},
    };
    for (const Cas &k : cas) {
        // A new association for each case, so that no earlier weeks remain in it.
        TAssociationCardinalDomaine semaines;
        Q.SemainesDeRemplacementDuProfesseur(P3, k.Debut, k.Fin, 0, k.AbsencesSeulement, semaines);
        EXPECT_EQ(semaines.Associations(), k.Attendu) << k.AbsencesSeulement;
    }
}

// A class out with its teacher, who accompanies it, and the same class's course when only the
// teacher is ill; the reasons seen from each resource.
TEST_F(TRequetesSubstitutsEssai, MotifsNonAssurePourRessource) {
    using GR = TypeGenreRessource;
    // The status is stored by kind of resource. The class has the same one in both reasons; only
    // the teacher's tells accompanying an outing from being ill.
    const auto motif = [&](const QString &ALibelle, TypeStatutMotif AStatutProf) {
        TypeMotifAbsenceRessource r{};
        r.Libelle = ALibelle;
        r.OrigineCreation = OCMAR_Utilisateur;
        r.StatutMotif[int(GR::Professeur)] = AStatutProf;
        r.StatutMotif[int(GR::Classe)] = smAbsEleve;
        return Base->XiMotifAbsenceRessource->Creer(r);
    };
    const uint32_t sortie = motif(u"Sortie"_s, smAccompagnateur);
    const uint32_t maladie = motif(u"Grippe"_s, smPersonnel);
    const uint32_t classe = Base->CreerClasse(u"4C"_s);
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Roux"_s, u"Léa"_s));
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    const auto absence = [&](GR AGenre, uint32_t ARessource, uint32_t AMotif) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        r.NumeroMotif = AMotif;
        r.PlaceDebut = 10;
        r.PlaceFin = 15;
        return Base->XiAbsenceRessource->Creer(r);
    };
    // The class's absence first: it may get the table's first number.
    const uint32_t deLaClasse = absence(GR::Classe, classe, sortie);
    const uint32_t accompagnant = absence(GR::Professeur, prof, sortie);
    // Records the teacher as accompanying the class's absence. The teacher's own absence for the
    // same outing is a separate row, and both cancel the course.
    Base->XiRelationAbsenceRessourceProf->Creer(
        TypeRelationAbsenceRessourceProf{0, deLaClasse, prof});
    const uint32_t malade = absence(GR::Professeur, prof, maladie);

    // Each course has the same class, teacher and room, so the differences in the answers come
    // only from the cancellations and the resource asked about.
    const auto cours = [&](uint32_t ADuree = 1) {
        const uint32_t c = Cours(EnseignementNormal, Semaines(1, 30), Jeudi, ADuree);
        for (const auto &[g, n] :
             {std::pair{GR::Classe, classe}, {GR::Professeur, prof}, {GR::Salle, salle}})
            LierAuCours(*Base, c, g, n);
        return c;
    };
    const uint32_t sortiel = cours();
    Annuler(sortiel, cacAbsence, Semaines(5, 5), deLaClasse);
    Annuler(sortiel, cacAbsence, Semaines(5, 5), accompagnant);
    const uint32_t grippe = cours();
    Annuler(grippe, cacAbsence, Semaines(5, 5), malade);
    // Shortened inside its slot in week 7, cancelled by hand in week 8, moved in week 9.
    const uint32_t remplace = cours(2);
    // One place inside the slot 32-33, against a move to places 37-38 for the other replacement:
    // only the first counts as a replacement within the slot.
    const uint32_t court = Cours(EnseignementRemplacement, Semaines(7, 7), Jeudi, 1);
    const uint32_t deplace = Cours(EnseignementRemplacement, Semaines(9, 9), Jeudi + 5, 2);
    for (const uint32_t r : {court, deplace})
        for (const auto &[g, n] :
             {std::pair{GR::Classe, classe}, {GR::Professeur, prof}, {GR::Salle, salle}})
            LierAuCours(*Base, r, g, n);
    Substituer(remplace, court, Semaines(7, 7));
    Substituer(remplace, deplace, Semaines(9, 9));
    Annuler(remplace, cacManuelle, Semaines(8, 8));

    struct Cas {
        uint32_t cours;
        GR genre;
        uint32_t numero;
        TypeDomaine domaine;
        TypeMotifsNonAssure attendu;
    };
    // The same week gives different reasons depending on the resource. The class sees its own
    // absence and the accompaniment, the teacher his own absence and another's, and the room only
    // another's. Over weeks 7-8 the reasons of the two weeks are joined.
    const Cas cas[] = {
        {sortiel, GR::Classe, classe, Semaines(5, 5), {mnaAbsenceRessource, mnaAccompagnement}},
        // The class's absence does not accompany the teacher's.
        {sortiel, GR::Professeur, prof, Semaines(5, 5), {mnaAbsenceRessource, mnaAutreAbsence}},
        // A room accompanies nobody.
        {sortiel, GR::Salle, salle, Semaines(5, 5), {mnaAutreAbsence}},
        {sortiel, GR::Classe, classe, Semaines(6, 10), {}},
        {grippe, GR::Classe, classe, Semaines(1, 30), {mnaAutreAbsence}},
        {grippe, GR::Professeur, prof, Semaines(1, 30), {mnaAbsenceRessource}},
        {remplace, GR::Classe, classe, Semaines(7, 7), {mnaRemplacementDansLaPlace}},
        {remplace, GR::Classe, classe, Semaines(8, 8), {mnaAutreCause}},
        {remplace, GR::Classe, classe, Semaines(9, 9), {mnaAutreCause}},
        {remplace, GR::Classe, classe, Semaines(7, 8), {mnaRemplacementDansLaPlace, mnaAutreCause}},
        {remplace, GR::Classe, classe, Semaines(10, 30), {}},
        {9999, GR::Classe, classe, Semaines(1, 30), {}},
    };
    for (const Cas &k : cas)
        EXPECT_EQ(Q.MotifsNonAssurePourRessource(k.cours, k.genre, k.numero, k.domaine), k.attendu)
            << k.cours << " " << int(k.genre);
}

// Changing the weeks A: a normal course of weeks A replaced in week 5, the new weeks A holding
// week 5 or not; a shortened copy stays acceptable when the normal course is cancelled by an
// absence in that week.
TEST_F(TRequetesSubstitutsEssai, SubstitutionsHorsDomainesPeriodes) {
    TypeDomainesFrequences anciens;
    Base->ParametresAnnee->GetDomainesFrequences(anciens);
    // Index 1 holds the weeks A; the two other domains are copied unchanged, so that a difference
    // can only come from the weeks A.
    const auto semainesA = [&](TypeDomaine ASemaines) {
        std::array<TypeDomaine, 3> r = {anciens[0], anciens[1], anciens[2]};
        r[1] = ASemaines;
        return r;
    };
    // The period and the state are set by rewriting the row, since the common helper creates a
    // placed course without a period argument.
    const auto normal = [&](TypeGenrePeriode APeriode, TypeEtatCours AEtat = Pose) {
        const uint32_t c = Cours(EnseignementNormal, Semaines(1, 30), Jeudi, 2);
        TypeCours r = *Base->XiCours->Get(c);
        r.Periode = APeriode;
        r.Etat = AEtat;
        Base->XiCours->Modifier(c, r);
        return c;
    };
    // Returns the number of the relation row, not of the substitute, which is what the deletion
    // below needs.
    const auto remplacer = [&](uint32_t ANormal, TypeStatutCours AStatut, uint32_t ADuree) {
        return Substituer(ANormal, Cours(AStatut, Semaines(5, 5), Jeudi, ADuree), Semaines(5, 5));
    };
    const std::array<TypeDomaine, 3> sansSemaine5 = semainesA(Semaines(6, 30));
    const std::array<TypeDomaine, 3> avecSemaine5 = semainesA(Semaines(1, 30));

    // Nothing to check: no relation, or the weeks A unchanged.
    EXPECT_FALSE(Q.SubstitutionsHorsDomainesPeriodes(sansSemaine5));
    const uint32_t a = normal(TypeGenrePeriode::SemaineA);
    const uint32_t deplacement = remplacer(a, EnseignementRemplacement, 2);
    // The substitution row now exists, but with the domains unchanged there is nothing to report.
    EXPECT_FALSE(Q.SubstitutionsHorsDomainesPeriodes(
        std::array<TypeDomaine, 3>{anciens[0], anciens[1], anciens[2]}));
    // The replaced week 5 is missing from the new weeks 6-30 and is reported; with weeks 1-30 it
    // is still covered.
    EXPECT_TRUE(Q.SubstitutionsHorsDomainesPeriodes(sansSemaine5));
    EXPECT_FALSE(Q.SubstitutionsHorsDomainesPeriodes(avecSemaine5));
    // Removed so that it cannot hide the effect of the rows added next, each of which must leave
    // the answer false.
    Base->XiRelationCoursSubstitut->SupprimerNumeros(TCardinalDynArray{deplacement});

    // Rows that never count: a history substitute, an unplaced normal course, a course of
    // weeks B while only the weeks A change.
    remplacer(a, EnseignementHistorique, 2);
    remplacer(normal(TypeGenrePeriode::SemaineA, APoser), EnseignementRemplacement, 2);
    remplacer(normal(TypeGenrePeriode::SemaineB), EnseignementRemplacement, 2);
    EXPECT_FALSE(Q.SubstitutionsHorsDomainesPeriodes(sansSemaine5));

    // A shortened copy inside the slot: acceptable only under an absence in week 5.
    const uint32_t b = normal(TypeGenrePeriode::SemaineA);
    // One place out of two. Without an absence this row is reported like the full replacement
    // above.
    remplacer(b, EnseignementRemplacement, 1);
    EXPECT_TRUE(Q.SubstitutionsHorsDomainesPeriodes(sansSemaine5));
    // The absence covers weeks 4-5 and so includes the replaced week, which turns the answer to
    // false.
    Annuler(b, cacAbsence, Semaines(4, 5), Absence());
    EXPECT_FALSE(Q.SubstitutionsHorsDomainesPeriodes(sansSemaine5));
}

TEST_F(TRequetesSubstitutsEssai, CoEnseignementEtVerrouSouple) {
    using GR = TypeGenreRessource;
    const uint32_t p1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Blanc"_s, u"Jo"_s));
    const uint32_t p2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Gris"_s, u"Al"_s));
    // The flags are written directly in the row, so a course may have the co-teaching flag whether
    // or not its teachers ever meet.
    const auto cours = [&](TypeStatutCours AStatut, bool ACoEnseignement, bool AVerrou) {
        const uint32_t c = Cours(AStatut, Semaines(1, 30));
        TypeCours r = *Base->XiCours->Get(c);
        r.CoEnseignement = ACoEnseignement;
        r.VerrouSouple = AVerrou;
        Base->XiCours->Modifier(c, r);
        return c;
    };
    // Two teachers at once, or one after the other.
    const uint32_t ensemble = cours(EnseignementNormal, true, true);
    LierAuCours(*Base, ensemble, GR::Professeur, p1, Semaines(1, 30));
    // The two teachers share weeks 10-12, and that overlap makes the flagged course a real
    // co-teaching one.
    LierAuCours(*Base, ensemble, GR::Professeur, p2, Semaines(10, 12));
    const uint32_t tourATour = cours(EnseignementNormal, true, false);
    LierAuCours(*Base, tourATour, GR::Professeur, p1, Semaines(1, 9));
    // Weeks 1-9 and 10-30 have no week in common, so the flag alone is not enough.
    LierAuCours(*Base, tourATour, GR::Professeur, p2, Semaines(10, 30));
    const uint32_t sansDrapeau = cours(EnseignementNormal, false, false);
    LierAuCours(*Base, sansDrapeau, GR::Professeur, p1);
    // Here the teachers are together in all the weeks, but the flag is missing: both conditions
    // are needed.
    LierAuCours(*Base, sansDrapeau, GR::Professeur, p2);
    // A replacement answers for its normal course, whatever its own teachers.
    const uint32_t remplacement = cours(EnseignementRemplacement, false, false);
    LierAuCours(*Base, remplacement, GR::Professeur, p1);
    Substituer(ensemble, remplacement, Semaines(11, 11));
    // It has the flag and two teachers, but no normal course to answer for it, so the result is
    // false.
    const uint32_t remplacementSeul = cours(EnseignementRemplacement, true, true);
    LierAuCours(*Base, remplacementSeul, GR::Professeur, p1);
    LierAuCours(*Base, remplacementSeul, GR::Professeur, p2);
    const uint32_t remplacementDeTourATour = cours(EnseignementRemplacement, true, false);
    // This replacement has the flag and follows its normal course, whose teachers take turns,
    // hence false.
    Substituer(tourATour, remplacementDeTourATour, Semaines(3, 3));

    const std::pair<uint32_t, bool> coEnseignement[] = {
        {ensemble, true},     {tourATour, false},        {sansDrapeau, false},
        {remplacement, true}, {remplacementSeul, false}, {remplacementDeTourATour, false},
        {9999, false},
    };
    for (const auto &[c, attendu] : coEnseignement)
        EXPECT_EQ(Q.EstCoursEnCoEnseignement(c), attendu) << c;

    // Only a replacement's soft lock counts; absent courses have none.
    const uint32_t remplacementVerrouille = cours(EnseignementRemplacement, false, true);
    struct Cas {
        std::vector<uint32_t> cours;
        bool attendu;
    };
    // One locked replacement in the list is enough. The normal course "ensemble" has the lock set
    // and still gives false, and an unknown number does not stop the search for a locked one.
    const Cas verrous[] = {
        {{}, false},
        {{ensemble}, false},
        {{remplacement, tourATour}, false},
        {{remplacement, remplacementVerrouille}, true},
        {{9999, remplacementSeul}, true},
        {{9999}, false},
    };
    for (const Cas &k : verrous)
        EXPECT_EQ(Q.ContientRemplacementVerrouSouple(k.cours), k.attendu) << k.cours.size();
}
