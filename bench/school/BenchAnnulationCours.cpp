// The courses-not-held queries ask, for every course of a grid, the weeks it is cancelled for
// a set of causes. 2,000 courses, half of them cancelled by one to three rows (absences of
// 80 teachers, manual and historical cancellations) over a 36-week year:
// DomaineAnnuleDuCoursSelonCauses for every course, beside a std::vector of each course's
// (cause, weeks) rows filtered on the cause; EstCoursAnnuleParAbsenceEnSemaine for every
// course on one week, beside the same vector.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Measures two questions about cancelled courses, which weeks are lost to given causes and whether
// an absence cancels one given week, each against a plain scan of vectors. The libraries are
// initialised first, then Jeu() builds the shared data on first use. Every cancellation is written
// both to the base and to a vector, so the query and its baseline work on the same rows. Each
// iteration goes through all the courses, including the half that have no row.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// A namespace-scope object, so its constructor runs during static initialisation, ahead of the
// benchmark registrations below and of the first Jeu() call, which needs the libraries ready.
const TDemarrage Demarrage;

constexpr int NombreCours = 2000;
// cacHistorique is left out although some rows carry it, so the cause filter has rows to reject.
constexpr TypeCausesAnnulationCours CausesDemandees{cacAbsence, cacManuelle};

using TLignes = std::vector<std::pair<TypeCauseAnnulationCours, TypeDomaine>>;

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Cours;
    // Entry i belongs to Cours[i]. A course without cancellations still gets an empty entry, which
    // keeps the two vectors aligned.
    std::vector<TLignes> Lignes; // per course, in the order of Cours

    TJeu() {
        TypeMotifAbsenceRessource motif{};
        motif.Libelle = u"Motif"_s;
        const uint32_t m = Base->XiMotifAbsenceRessource->Creer(motif);
        std::vector<uint32_t> absences;
        for (int i = 0; i < 80; ++i) {
            const uint32_t p =
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Prof %1"_s.arg(i), u"P"_s));
            TypeAbsenceRessource a{};
            a.GenreRessource = TypeGenreRessource::Professeur;
            a.NumeroRessource = p;
            a.NumeroMotif = m;
            // One absence per teacher, at places 10i to 10i + 5: teacher 3 gets 30 to 35. The
            // weeks cancelled below are drawn separately and do not follow from these places.
            a.PlaceDebut = 10 * uint32_t(i);
            a.PlaceFin = a.PlaceDebut + 5;
            absences.push_back(Base->XiAbsenceRessource->Creer(a));
        }
        std::mt19937 aleas(7);
        const TypeCauseAnnulationCours autres[] = {cacManuelle, cacHistorique};
        for (int i = 0; i < NombreCours; ++i) {
            TypeCours c;
            Base->XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            Cours.push_back(Base->XiCours->Creer(c));
            TLignes lignes;
            // Only even indices are cancelled, with one to three rows each.
            if (i % 2 == 0)
                for (uint32_t k = 0, n = 1 + aleas() % 3; k < n; ++k) {
                    TypeDomaine d;
                    // Each row covers a single week from 1 to 36. Two rows of one course may draw
                    // the same week, which the union of weeks absorbs.
                    d.AjouterCycle(1 + aleas() % 36);
                    TypeAnnulationCours r;
                    Base->XiAnnulationCours->ValeursParDefautDe(r);
                    r.NumeroCours = Cours.back();
                    r.DomaineAnnulation = d;
                    // Only a third row can be manual or historical, so every cancelled course has
                    // at least one absence row.
                    if (k == 2) {
                        r.GenreCauseAnnulation = autres[aleas() % 2];
                    } else {
                        r.GenreCauseAnnulation = cacAbsence;
                        // Wraps round the 80 absences: course 158 with k = 1 gives 159 % 80, the
                        // last one, at index 79.
                        r.NumeroCauseAnnulation = absences[(size_t(i) + k) % absences.size()];
                    }
                    Base->XiAnnulationCours->Creer(r);
                    lignes.emplace_back(r.GenreCauseAnnulation, d);
                }
            Lignes.push_back(std::move(lignes));
        }
    }
};

TJeu &Jeu() {
    // The first benchmark to run pays for the filling, before its timed loop starts.
    static TJeu jeu;
    return jeu;
}

void DomaineAnnuleDuCoursSelonCauses(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(
                jeu.Base->XiAnnulationCours->DomaineAnnuleDuCoursSelonCauses(c, CausesDemandees));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(DomaineAnnuleDuCoursSelonCauses);

// Baseline for the query above: merges the weeks of the rows whose cause is asked for. Rows of
// absence in week 5, absence in week 9 and historical in week 20 give weeks 5 and 9.
void DomaineAnnuleEnVecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const TLignes &lignes : jeu.Lignes) {
            // Starts empty for each course, so a course without rows yields an empty set of weeks.
            TypeDomaine d;
            for (const auto &[cause, domaine] : lignes)
                if (CausesDemandees.Contient(cause)) d.AjouterDomaine(domaine);
            benchmark::DoNotOptimize(d);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(DomaineAnnuleEnVecteur);

void EstCoursAnnuleParAbsenceEnSemaine(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const uint32_t c : jeu.Cours)
            benchmark::DoNotOptimize(
                jeu.Base->XiAnnulationCours->EstCoursAnnuleParAbsenceEnSemaine(c, 12));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(EstCoursAnnuleParAbsenceEnSemaine);

// Baseline on the same week 12 as the query above; the two numbers must change together. A manual
// row on that week does not count, and the scan stops at the first absence row that contains it.
void AnnuleParAbsenceEnSemaineEnVecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (const TLignes &lignes : jeu.Lignes) {
            bool annule = false;
            for (const auto &[cause, domaine] : lignes)
                if (cause == cacAbsence && domaine.Contient(12)) {
                    annule = true;
                    break;
                }
            benchmark::DoNotOptimize(annule);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreCours);
}
BENCHMARK(AnnuleParAbsenceEnSemaineEnVecteur);
} // namespace
