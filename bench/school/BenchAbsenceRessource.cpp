// The constraint evaluation asks, for every course it checks, whether a resource is absent
// on a run of places. 80 teachers and 40 classes with 10 absences each, over the year-long
// places of a 36-week year in a 5-day x 10-slot grid (1,800 places): AbsencesDeRessourceSurPlages
// for one resource and one day's places, beside a binary search in a std::vector of the
// resource's (start, end) pairs sorted by start; CouvrePlages on an existing absence, beside
// the same test on a vector of (start, end) pairs.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/enseignements/AbsenceRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
const TDemarrage Demarrage;

constexpr uint32_t PlacesParJour = 10;
constexpr uint32_t PlacesAnnee = 36 * 5 * PlacesParJour;
constexpr int AbsencesParRessource = 10;
constexpr int NombreRecherches = 1024;

using TPlages = std::vector<std::pair<uint32_t, uint32_t>>;

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<TypeGenreRessourceEtNumero> Ressources;
    std::vector<TPlages> Plages; // per resource, sorted by start
    std::vector<uint32_t> Absences;

    TJeu() {
        TypeMotifAbsenceRessource motif{};
        motif.Libelle = u"Motif"_s;
        const uint32_t m = Base->XiMotifAbsenceRessource->Creer(motif);
        for (int i = 0; i < 80; ++i)
            Ressources.push_back({TypeGenreRessource::Professeur,
                                  Base->XiProfesseur->Creer(Base->NouveauProfesseur(
                                      u"Prof %1"_s.arg(i), u"P"_s))});
        for (int i = 0; i < 40; ++i)
            Ressources.push_back(
                {TypeGenreRessource::Classe, Base->CreerClasse(u"Classe %1"_s.arg(i))});
        std::mt19937 aleas(7);
        for (const TypeGenreRessourceEtNumero &r : Ressources) {
            TPlages plages;
            // Ten absences spread over the year, each within its own tenth, 1 to 20 places.
            for (int k = 0; k < AbsencesParRessource; ++k) {
                const uint32_t tranche = PlacesAnnee / AbsencesParRessource;
                const uint32_t debut = k * tranche + aleas() % (tranche - 20);
                const uint32_t fin = debut + aleas() % 20;
                TypeAbsenceRessource a{};
                a.GenreRessource = r.Genre;
                a.NumeroRessource = r.Numero;
                a.NumeroMotif = m;
                a.PlaceDebut = debut;
                a.PlaceFin = fin;
                Absences.push_back(Base->XiAbsenceRessource->Creer(a));
                plages.emplace_back(debut, fin);
            }
            std::sort(plages.begin(), plages.end());
            Plages.push_back(std::move(plages));
        }
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

// The (resource, day) pairs the lookups ask, the same for both.
std::vector<std::pair<size_t, uint32_t>> Questions() {
    std::mt19937 aleas(11);
    std::vector<std::pair<size_t, uint32_t>> q;
    for (int i = 0; i < NombreRecherches; ++i)
        q.emplace_back(aleas() % Jeu().Ressources.size(), (aleas() % 180) * PlacesParJour);
    return q;
}

void AbsencesDeRessourceSurPlages(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const auto questions = Questions();
    for (auto _ : AEtat)
        for (const auto &[r, debut] : questions)
            benchmark::DoNotOptimize(jeu.Base->XiAbsenceRessource->AbsencesDeRessourceSurPlages(
                jeu.Ressources[r].Genre, jeu.Ressources[r].Numero, debut,
                debut + PlacesParJour - 1));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(AbsencesDeRessourceSurPlages);

// The plainest code: the resource's pairs sorted by start; those starting after the range
// are cut by a binary search, the rest filtered on their end.
void PlagesTrieesEnVecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    const auto questions = Questions();
    for (auto _ : AEtat)
        for (const auto &[r, debut] : questions) {
            const TPlages &p = jeu.Plages[r];
            const uint32_t fin = debut + PlacesParJour - 1;
            const auto borne = std::upper_bound(
                p.begin(), p.end(), fin, [](uint32_t F, const auto &A) { return F < A.first; });
            std::vector<uint32_t> trouvees;
            for (auto it = p.begin(); it != borne; ++it)
                if (it->second >= debut) trouvees.push_back(uint32_t(it - p.begin()));
            benchmark::DoNotOptimize(trouvees);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(PlagesTrieesEnVecteur);

void CouvrePlages(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (int i = 0; i < NombreRecherches; ++i) {
            const uint32_t a = jeu.Absences[size_t(i) % jeu.Absences.size()];
            benchmark::DoNotOptimize(jeu.Base->XiAbsenceRessource->CouvrePlages(a, 100, 110));
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(CouvrePlages);

void CouvrePlagesEnVecteur(benchmark::State &AEtat) {
    TJeu &jeu = Jeu();
    TPlages plages;
    for (const TPlages &p : jeu.Plages) plages.insert(plages.end(), p.begin(), p.end());
    for (auto _ : AEtat)
        for (int i = 0; i < NombreRecherches; ++i) {
            const auto &p = plages[size_t(i) % plages.size()];
            benchmark::DoNotOptimize(p.first <= 100 && p.second >= 110);
        }
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreRecherches);
}
BENCHMARK(CouvrePlagesEnVecteur);
} // namespace
