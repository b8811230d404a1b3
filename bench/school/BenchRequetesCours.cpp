// The calculation domain of every course of the generated school (BaseGenereeRequetes.h),
// grown to 60 classes and 2,000 courses over three calendars of whole-year, semester and
// trimester periods, beside reading the potential domain within D from the records.
#include "school/BaseGenereeRequetes.h"
#include "school/calendrier/OrigineCreationRAPCC.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using enum TypeGenreRessource;

// Members initialise in declaration order: Base must exist before Generee fills it, Q refers to an
// object held by Base, and Cours copies the numbers Generee returned. Moving a line up would read
// a member not yet built. The constructor body then enlarges the same base.
struct TJeu {
    static constexpr int ClassesEnPlus = 20;
    static constexpr int CoursEnPlus = 500;

    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCours &Q = *Base->RequetesCours;
    std::vector<uint32_t> Cours = Generee.Cours;
    TypeDomaine D = Semaines(5, 30);

    uint32_t Calendrier(const QString &ANom, uint32_t ARang) {
        return Base->XiCalendrier->Creer(TypeCalendrier{0, ANom, Personnalise, ARang});
    }
    // Creates one period and ties it to the calendar through a relation row. The period must be
    // created first, since the relation needs its number n.
    void Periode(uint32_t ACalendrier, uint32_t ADebut, uint32_t AFin, bool ACloturee) {
        TypePeriodeCalendrier p;
        Base->XiPeriodeCalendrier->ValeursParDefautDe(p);
        p.Libelle = QStringLiteral("P%1-%2").arg(ACalendrier).arg(ADebut);
        p.DomainePeriode = Semaines(ADebut, AFin);
        p.EstCloturee = ACloturee;
        const uint32_t n = Base->XiPeriodeCalendrier->Creer(p);
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                n, ACalendrier});
    }

    TJeu() {
        const uint32_t annee = Calendrier(QStringLiteral("Année"), 1);
        // The whole-year calendar gets the predefined period through the same kind of relation, so
        // no period is created for it.
        Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(
            TypeRelationAlternancePeriodeCalendrierCalendrier{
                0, OCRAPCC_Utilisateur, Base->XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H),
                Base->XiPeriodeCalendrier->NumeroPeriodePredefinie(), annee});
        const uint32_t semestres = Calendrier(QStringLiteral("Semestres"), 2);
        // Weeks 1 to 18 and 19 to 36 meet without overlapping, and the three trimesters below cut
        // the same 36 weeks. The first period of each calendar is closed, the later ones are open.
        Periode(semestres, 1, 18, true);
        Periode(semestres, 19, 36, false);
        const uint32_t trimestres = Calendrier(QStringLiteral("Trimestres"), 3);
        Periode(trimestres, 1, 12, true);
        Periode(trimestres, 13, 24, false);
        Periode(trimestres, 25, 36, false);
        const uint32_t calendriers[] = {annee, semestres, trimestres};

        // The fixed seed repeats the same draws on every run, so timings compare like with like.
        // Adding or moving a draw changes all the values drawn after it.
        std::mt19937 alea(5);
        std::vector<uint32_t> classes;
        for (int c = 0; c < ClassesEnPlus; ++c)
            classes.push_back(Base->CreerClasse(QStringLiteral("X%1").arg(c)));
        for (int i = 0; i < CoursEnPlus; ++i) {
            const uint32_t cours = CreerCoursPose(*Base, alea);
            Cours.push_back(cours);
            TypeRelationCoursRessource l;
            Base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = cours;
            l.GenreRessource = Classe;
            l.NumeroRessource = classes[alea() % classes.size()];
            l.DomaineRelation = DomainePlein;
            Base->XiRelationCoursRessource->Creer(l);
        }
        // Calendars, potential domains and statuses spread over every course.
        for (size_t i = 0; i < Cours.size(); ++i) {
            // The record is copied, changed and written back with Modifier; the changes to c alone
            // would not reach the base.
            TypeCours c = Base->XiCours->GetExistant(Cours[i]);
            // Courses take the calendars in turn: 0 the year, 1 the semesters, 2 the trimesters, 3
            // the year again.
            c.NumeroCalendrier = calendriers[i % 3];
            // The start lies in 1 to 30 and the end 0 to 5 weeks later, so the last week reached
            // is 35, inside the year. Some courses fall outside D: weeks 2 to 4 share nothing with
            // 5 to 30.
            const uint32_t debut = 1 + uint32_t(alea() % 30);
            c.DomainePotentiel = Semaines(debut, debut + uint32_t(alea() % 6));
            // Courses 0, 4, 8 and so on are not divisible. As 3 and 4 have no common factor, each
            // calendar gets both kinds.
            c.Fractionnable = i % 4 != 0;
            if (i % 50 == 0) c.StatutCours = EnseignementRemplacement;
            Base->XiCours->Modifier(Cours[i], c);
        }
        // Runs last, once the periods and the courses are all stored.
        Base->RequetesDomaines->CalculerDomainesClotures();
    }
};

// Built on the first call and shared by the benchmarks below, which call it before their timed
// loop so that its cost stays out of the figures.
TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void BM_DomaineDuCoursPourCalcul(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(jeu.Q.DomaineDuCoursPourCalcul(c, jeu.D, false, true));
    // Counts one item per course, so the reported rate is per course and not per pass over the
    // list.
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Cours.size()));
}
BENCHMARK(BM_DomaineDuCoursPourCalcul);

// Passes the course record instead of its number. The Get is inside the timed loop, and its result
// is dereferenced directly because jeu.Cours holds numbers of courses created in this base.
void BM_DomaineDuCoursPourCalcul_Article(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TXiCours &cours = *jeu.Base->XiCours;
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(
                jeu.Q.DomaineDuCoursPourCalcul(*cours.Get(c), jeu.D, false, true));
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Cours.size()));
}
BENCHMARK(BM_DomaineDuCoursPourCalcul_Article);

// Baseline: the potential domain within D, read in place, without periods.
void BM_PotentielDansDomaine(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const TXiCours &cours = *jeu.Base->XiCours;
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(cours.Get(c)->DomainePotentiel * jeu.D);
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(jeu.Cours.size()));
}
BENCHMARK(BM_PotentielDansDomaine);

} // namespace
