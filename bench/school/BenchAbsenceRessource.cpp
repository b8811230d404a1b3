// The constraint evaluation asks, for every course it checks, whether a resource is absent
// on a run of places. 80 teachers and 40 classes with 10 absences each, over the year-long
// places of a 36-week year in a 5-day x 10-slot grid (1,800 places): AbsencesDeRessourceSurPlages
// for one resource and one day's places, beside a binary search in a std::vector of the
// resource's (start, end) pairs sorted by start; CouvrePlages on an existing absence, beside
// the same test on a vector of (start, end) pairs.
//
// The whole-day test of the absence queries: 40 teachers with 10 absences each (400 in the
// base) over a year of one-week cycles from Wednesday 1 September 2021 to Friday 1 July 2022,
// ten places a day; EstAbsentToutLaJournee for one teacher on every day of the year, beside
// the same count of distinct places over a std::vector of his (start, end) pairs sorted by
// start.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/types/GenreRessource.h"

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
            Ressources.push_back(
                {TypeGenreRessource::Professeur,
                 Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Prof %1"_s.arg(i), u"P"_s))});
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

// A teacher's absences of one to thirty places, some overlapping, some whole days, over the
// year's 306 days of places.
struct TAnnee {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Prof = 0;
    TPlages Plages; // Prof's, sorted by start
    std::vector<TDateTime> Jours;

    TAnnee() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->RequetesDatesCycles->Invalider();
        Base->RequetesDomaines->InvaliderDomaineSemainesNonOuvreesAnnee();
        TypeMotifAbsenceRessource motif{};
        motif.Libelle = u"Motif"_s;
        const uint32_t motifs[] = {Base->XiMotifAbsenceRessource->Creer(motif), [&] {
                                       motif.Libelle = u"Autre"_s;
                                       return Base->XiMotifAbsenceRessource->Creer(motif);
                                   }()};
        const TDateTime debut = Base->RequetesDatesCycles->DateDebutAnnee();
        const uint32_t jours = uint32_t(Base->ParametresAnnee->GetDerniereDate() - debut + 1);
        for (uint32_t j = 0; j < jours; ++j) Jours.push_back(debut + j);
        std::mt19937 aleas(13);
        for (int i = 0; i < 40; ++i) {
            const uint32_t prof =
                Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Absent %1"_s.arg(i), u"P"_s));
            if (i == 0) Prof = prof;
            for (int k = 0; k < AbsencesParRessource; ++k) {
                const uint32_t tranche = jours * PlacesParJour / AbsencesParRessource;
                TypeAbsenceRessource a{};
                a.GenreRessource = TypeGenreRessource::Professeur;
                a.NumeroRessource = prof;
                a.NumeroMotif = motifs[k % 2];
                a.PlaceDebut = k * tranche + aleas() % (tranche - 40);
                a.PlaceFin = a.PlaceDebut + aleas() % 30;
                Base->XiAbsenceRessource->Creer(a);
                if (prof == Prof) Plages.emplace_back(a.PlaceDebut, a.PlaceFin);
                // Now and then a second motive from the same place, overlapping the first.
                if (k % 3 == 0) {
                    a.NumeroMotif = motifs[(k + 1) % 2];
                    a.PlaceFin = a.PlaceDebut + 9;
                    Base->XiAbsenceRessource->Creer(a);
                    if (prof == Prof) Plages.emplace_back(a.PlaceDebut, a.PlaceFin);
                }
            }
        }
        std::sort(Plages.begin(), Plages.end());
    }
};

TAnnee &Annee() {
    static TAnnee annee;
    return annee;
}

void EstAbsentToutLaJournee(benchmark::State &AEtat) {
    TAnnee &annee = Annee();
    TRequetesAbsenceRessource &r = *annee.Base->RequetesAbsenceRessource;
    int32_t absents = 0;
    for (auto _ : AEtat)
        for (const TDateTime jour : annee.Jours) {
            const bool absent =
                r.EstAbsentToutLaJournee(TypeGenreRessource::Professeur, annee.Prof, jour);
            absents += absent;
            benchmark::DoNotOptimize(absent);
        }
    AEtat.counters["jours_absents"] = double(absents) / double(AEtat.iterations());
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(annee.Jours.size()));
}
BENCHMARK(EstAbsentToutLaJournee);

// The plainest code: the pairs starting before the day's end, each adding its places of the
// day not counted yet.
void JourneeEnVecteur(benchmark::State &AEtat) {
    TAnnee &annee = Annee();
    const TDateTime debut = annee.Jours.front();
    int32_t absents = 0;
    for (auto _ : AEtat)
        for (const TDateTime jour : annee.Jours) {
            const uint32_t p0 = uint32_t(jour - debut) * PlacesParJour;
            const uint32_t e = p0 + PlacesParJour - 1;
            uint32_t couvertes = 0, suivante = p0;
            const auto borne =
                std::upper_bound(annee.Plages.begin(), annee.Plages.end(), e,
                                 [](uint32_t F, const auto &A) { return F < A.first; });
            for (auto it = annee.Plages.begin(); it != borne; ++it) {
                const uint32_t d = std::max(it->first, suivante), f = std::min(it->second, e);
                if (f < d) continue;
                couvertes += f - d + 1;
                suivante = f + 1;
            }
            const bool absent = couvertes == PlacesParJour;
            absents += absent;
            benchmark::DoNotOptimize(absent);
        }
    AEtat.counters["jours_absents"] = double(absents) / double(AEtat.iterations());
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(annee.Jours.size()));
}
BENCHMARK(JourneeEnVecteur);
} // namespace
