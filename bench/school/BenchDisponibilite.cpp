// The availability map on the generated school of the query benchmarks
// (BaseGenereeRequetes.h): a class with its five parts, a room group with its rooms; beside
// zeroing the two week arrays and writing each course's places directly.
#include "school/BaseGenereeRequetes.h"
#include "school/cours/Cours.h"
#include "school/cours/StatutCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/Disponibilite.h"
#include "school/occupation/RequetesCalculDisponibilite.h"
#include "school/occupation/RequetesDisponibilite.h"
#include "school/occupation/TypesDisponibilite.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreArticleDispo.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

using enum TypeGenreRessource;

// Member order is initialisation order: Base must exist before Generee fills it and before
// Requetes binds to an object it holds. Generee keeps the numbers of the generated resources,
// which the benchmarks use to pick theirs.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCalculDisponibilite &Requetes = *Base->RequetesCalculDisponibilite;
};

// Built on the first call and then shared by both benchmarks and both arguments. Callers fetch it
// before their timed loop, so generating the school is not measured.
TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// Argument 0: a class (itself and its five parts), 1: a room group (itself and its rooms).
TypeGenreRessourceEtNumero Ressource(TEcole &AEcole, int64_t AGenre) {
    // Any argument other than 0 selects the room group.
    return AGenre == 0 ? TypeGenreRessourceEtNumero{Classe, AEcole.Generee.Classes[3]}
                       : TypeGenreRessourceEtNumero{Salle, AEcole.Generee.GroupesSalles[0]};
}

// The map is initialised once, before timing, and the same object is handed to each run, so the
// loop measures the calculation alone.
void BM_CalculerDisponibilitesRessource(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = Ressource(ecole, AEtat.range(0));
    TypeTAVRessource map;
    ecole.Requetes.InitialiserDisponibilites(map);
    for (auto _ : AEtat) {
        ecole.Requetes.CalculerDisponibilitesRessource(TypeDateEffet::MakeAnnuel, r.Genre, r.Numero,
                                                       false, DomainePlein, false, map);
        benchmark::DoNotOptimize(map[0].constData());
    }
}
BENCHMARK(BM_CalculerDisponibilitesRessource)->Arg(0)->Arg(1);

// The same courses' places gathered once; each run zeroes both weeks and writes them.
void BM_EcritureDirecte(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = Ressource(ecole, AEtat.range(0));
    // Holds just what the write loop reads, so that the timed part makes no lookup in the base.
    struct TPlace {
        uint32_t Place, Duree, Cours;
    };
    std::vector<TPlace> places;
    // The sixth argument is true only for the room group. A course related to several of the
    // listed resources is gathered once for each of them, so it is written that many times and
    // counts that many times in the counter below.
    for (const TypeGenreRessourceEtNumero &liee :
         ecole.Base->RequetesRessource->RessourcesDeRessourceParGenre(
             TypeDateEffet::MakeAnnuel, r.Genre, r.Numero, false, r.Genre == Salle, true, true))
        for (uint32_t c : ecole.Base->XiRelationCoursRessource->CoursDeRessource(
                 liee.Genre, liee.Numero, {EnseignementNormal}, DomainePlein, {}, false))
            places.push_back(
                {ecole.Base->XiCours->GetPlace(c), ecole.Base->XiCours->GetDuree(c), c});
    const uint32_t n = ecole.Base->ParametresGrille->GetPlacesParCycle();
    std::array<std::vector<uint32_t>, 2> map{std::vector<uint32_t>(n), std::vector<uint32_t>(n)};
    for (auto _ : AEtat) {
        // Zero marks a place without a course. Where courses overlap, the last one gathered stays.
        // The bound cuts a course at the end of the cycle: with n = 50, place 48 and duration 4,
        // only 48 and 49 are written. A place at or past n writes nothing, even if the sum wraps,
        // because the bound never exceeds n.
        for (auto &semaine : map) {
            std::fill(semaine.begin(), semaine.end(), 0u);
            for (const TPlace &p : places)
                for (uint32_t i = p.Place; i < std::min(p.Place + p.Duree, n); ++i)
                    semaine[i] = p.Cours;
        }
        benchmark::DoNotOptimize(map[0].data());
    }
    AEtat.counters["cours"] = double(places.size());
}
BENCHMARK(BM_EcritureDirecte)->Arg(0)->Arg(1);

// Availability questions over a week of 5 days x 10 places: 80 teachers with 10 rows each
// (random kinds, place ranges and weeks, a fixed seed), every place asked for every teacher
// over the full domain. Beside the plainest answer: per teacher and place, one mask of weeks
// per kind, built once from the same rows.
constexpr uint32_t NbProfesseurs = 80, NbLignesParProfesseur = 10, NbPlaces = 50;

// Each row goes both into the base and into Lignes, so the queries and the mask baselines answer
// from identical data.
struct TEcoleDisponibilites {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Professeurs;
    std::vector<TypeDisponibilite> Lignes;
    TEcoleDisponibilites() {
        // All rows draw from this one generator, so adding or removing a draw changes every row
        // after it.
        std::mt19937 alea(51);
        for (uint32_t i = 0; i < NbProfesseurs; ++i)
            Professeurs.push_back(Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul"))));
        for (const uint32_t prof : Professeurs)
            for (uint32_t j = 0; j < NbLignesParProfesseur; ++j) {
                // Both ends are inclusive and a row covers one to four places. The minimum keeps
                // it inside the week: a start of 48 with a draw of 3 ends at 49, not 51.
                const uint32_t debut = uint32_t(alea() % NbPlaces);
                const uint32_t fin = std::min(NbPlaces - 1, debut + uint32_t(alea() % 4));
                TypeDomaine semaines;
                // Two 32-bit draws fill the 64-bit set, then the mask drops the bits that are not
                // cycles.
                semaines.Valeur =
                    (uint64_t(alea()) << 32 | uint32_t(alea())) & TypeDomaine::MasqueCycles;
                // The kind stays between 0 and 4, which lets it index the five masks of
                // TMasquesPlace directly.
                const TypeDisponibilite ligne{
                    0,       GA_Professeur, prof, debut, fin, TypeGenreDisponibilite(alea() % 5),
                    semaines};
                Base->XiDisponibilite->Creer(ligne);
                Lignes.push_back(ligne);
            }
    }
};

TEcoleDisponibilites &EcoleDisponibilites() {
    static TEcoleDisponibilites ecole;
    return ecole;
}

// Summing the answers makes each of them count towards the result, so no question can be optimised
// away.
void BM_EstIndisponibleEnPlace(benchmark::State &AEtat) {
    TEcoleDisponibilites &ecole = EcoleDisponibilites();
    TRequetesDisponibilite &requetes = *ecole.Base->RequetesDisponibilite;
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const uint32_t prof : ecole.Professeurs)
            for (uint32_t p = 0; p < NbPlaces; ++p)
                n += requetes.EstIndisponibleEnPlace(TypeGenreRessource::Professeur, prof,
                                                     DomainePlein, p, true);
        benchmark::DoNotOptimize(n);
    }
    // 80 teachers times 50 places: 4,000 questions in each iteration.
    AEtat.counters["questions"] = NbProfesseurs * NbPlaces;
}
BENCHMARK(BM_EstIndisponibleEnPlace);

// The exclusive or only folds the indicators into one value that depends on them all; the result
// itself has no meaning.
void BM_IndicateurDisponibiliteEnPlace(benchmark::State &AEtat) {
    TEcoleDisponibilites &ecole = EcoleDisponibilites();
    TRequetesDisponibilite &requetes = *ecole.Base->RequetesDisponibilite;
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const uint32_t prof : ecole.Professeurs)
            for (uint32_t p = 0; p < NbPlaces; ++p)
                n ^= requetes.IndicateurDisponibiliteEnPlace(prof, TypeGenreRessource::Professeur,
                                                             DomainePlein, p);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_IndicateurDisponibiliteEnPlace);

// Per teacher, per place, the weeks each kind of row covers there.
using TMasquesPlace = std::array<uint64_t, 5>;
// Rows of the same kind that overlap on a place have their weeks united. The teacher's index is
// found by a linear search, which succeeds because Lignes is filled only from Professeurs; an
// unknown number would index past the end.
std::vector<std::array<TMasquesPlace, NbPlaces>>
MasquesDesLignes(const TEcoleDisponibilites &AEcole) {
    // The vector value-initialises its arrays, so every mask starts at zero, as the accumulation
    // below requires.
    std::vector<std::array<TMasquesPlace, NbPlaces>> masques(AEcole.Professeurs.size());
    for (const TypeDisponibilite &l : AEcole.Lignes) {
        const size_t i = size_t(
            std::find(AEcole.Professeurs.begin(), AEcole.Professeurs.end(), l.NumeroArticle) -
            AEcole.Professeurs.begin());
        for (uint32_t p = l.PlaceDebut; p <= l.PlaceFin; ++p)
            masques[i][p][l.GenreDisponibilite] |= l.DomaineDisponibilite.Valeur;
    }
    return masques;
}

// The masks are built before the loop and their cost is not timed. Four kinds are united before
// the test, so a place adds at most 1 however many rows cover it; a place with only GD_Voeu rows
// adds 0.
void BM_MasquesIndisponibilite(benchmark::State &AEtat) {
    const auto masques = MasquesDesLignes(EcoleDisponibilites());
    const uint64_t domaine = DomainePlein.Valeur;
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const auto &prof : masques)
            for (const TMasquesPlace &m : prof)
                n += ((m[GD_IndisponibiliteSouple] | m[GD_IndisponibiliteDure] | m[GD_Priorite1] |
                       m[GD_Priorite2]) &
                      domaine) != 0;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_MasquesIndisponibilite);

// The order of the tests is the precedence: a place with both a GD_Voeu and a
// GD_IndisponibiliteDure row in the domain yields MarqueVoeu. The two GD_Priorite kinds are not
// looked at, so a place holding only those yields 0.
void BM_MasquesIndicateur(benchmark::State &AEtat) {
    const auto masques = MasquesDesLignes(EcoleDisponibilites());
    const uint64_t domaine = DomainePlein.Valeur;
    for (auto _ : AEtat) {
        uint32_t n = 0;
        for (const auto &prof : masques)
            for (const TMasquesPlace &m : prof)
                n ^= (m[GD_Voeu] & domaine)                    ? MarqueVoeu
                     : (m[GD_IndisponibiliteSouple] & domaine) ? MarqueIndisponibiliteSouple
                     : (m[GD_IndisponibiliteDure] & domaine)   ? MarqueIndisponibiliteDure
                                                               : 0u;
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_MasquesIndicateur);

} // namespace
