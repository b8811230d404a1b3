// The values of an evaluated course and the places in the way, each beside the plainest code
// doing the same work: an evaluation (Initialiser, 200 prohibitions on ranges, Possible at
// every place) on a grid of 5 days of 8 places with 1, 2 and 62 evaluated cycles beside a
// std::array of 62 values and two masks per place; 500 diagnostics recorded at random places
// and read at every place beside a std::vector<std::bitset<80>>, by the values and by the
// diagnostics of an evaluation; 100 related courses in the way computed and looked up beside
// a std::vector of records sorted once, counting the allocations of a warm evaluation. The
// start-up of the layers is BenchNoyau.cpp's.
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/Diagnostics.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"

#include "core/CompteurAllocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

namespace BenchValeurs {

TypeInfoGrilleCalcul Grille40() {
    TypeInfoGrilleCalcul g;
    g.PlacesParJour = 8;
    g.JoursOuvresParCycle = 5;
    g.PlacesParCycle = 40;
    return g;
}

TypeDomaine Cycles(int64_t ANombre) {
    TypeDomaine d;
    d.AjouterIntervalle(1, uint32_t(ANombre));
    return d;
}

struct TPlage {
    uint32_t Debut, Fin;
};

std::vector<TPlage> Plages() {
    std::mt19937 alea(7);
    std::vector<TPlage> r;
    for (int i = 0; i < 200; ++i) {
        const uint32_t debut = alea() % 40;
        r.push_back({debut, std::min<uint32_t>(39, debut + alea() % 3)});
    }
    return r;
}

// Initialiser, the prohibitions, Possible at every place; the number of places possible.
int Evaluer(TValeursPlaces &AValeurs, TContexteContraintes &AContexte, TypeDomaine ADomaine,
            const std::vector<TPlage> &APlages) {
    AValeurs.Initialiser(&AContexte, nullptr, nullptr, ADomaine, false);
    for (const TPlage &p : APlages)
        AValeurs.Interdire(ADomaine, p.Debut, p.Fin, 2, nullptr, nullptr, DiagVoeuCours,
                           DiagnoPourCours);
    int possibles = 0;
    for (int32_t p = 0; p < 40; ++p) possibles += AValeurs.Possible(ADomaine, p);
    return possibles;
}

void Evaluation(benchmark::State &AEtat) {
    const TypeDomaine domaine = Cycles(AEtat.range(0));
    const std::vector<TPlage> plages = Plages();
    TContexteContraintes contexte(Grille40());
    contexte.CoursAEvaluer.Duree = 2;
    TValeursPlaces v(Grille40());
    for (auto _ : AEtat) benchmark::DoNotOptimize(Evaluer(v, contexte, domaine, plages));
}
BENCHMARK(Evaluation)->Arg(1)->Arg(2)->Arg(62);

// One cycle evaluated by an object that once touched all 62: the clearing costs what the last
// evaluation wrote, not what the object ever wrote.
void EvaluationApresTousLesCycles(benchmark::State &AEtat) {
    const TypeDomaine domaine = Cycles(1);
    const std::vector<TPlage> plages = Plages();
    TContexteContraintes contexte(Grille40());
    contexte.CoursAEvaluer.Duree = 2;
    TValeursPlaces v(Grille40());
    benchmark::DoNotOptimize(Evaluer(v, contexte, Cycles(62), plages));
    for (auto _ : AEtat) benchmark::DoNotOptimize(Evaluer(v, contexte, domaine, plages));
}
BENCHMARK(EvaluationApresTousLesCycles);

// The same writes on plain arrays: values, impossible and suspect cycles, diagnostics.
void EvaluationTableauxSimples(benchmark::State &AEtat) {
    const TypeDomaine domaine = Cycles(AEtat.range(0));
    const std::vector<TPlage> plages = Plages();
    struct TPlace {
        std::array<int32_t, 62> Valeurs;
        uint64_t Impossibles, Suspectes;
        std::array<std::bitset<80>, 62> Diagnostics;
    };
    std::vector<TPlace> places(40);
    for (auto _ : AEtat) {
        for (TPlace &p : places) {
            p.Valeurs.fill(0);
            p.Impossibles = p.Suspectes = 0;
            for (auto &d : p.Diagnostics) d.reset();
        }
        const auto interdire = [&](int32_t p) {
            places[size_t(p)].Impossibles |= domaine.Valeur;
            places[size_t(p)].Suspectes |= domaine.Valeur;
            for (uint64_t b = domaine.Valeur; b; b &= b - 1)
                places[size_t(p)].Diagnostics[size_t(std::countr_zero(b) - 1)].set(DiagVoeuCours);
        };
        for (int32_t b = 8; b <= 40; b += 8) interdire(b - 1);
        for (const TPlage &p : plages) {
            const int32_t debutJour = int32_t(p.Debut) / 8 * 8;
            const int32_t premiere = std::max(debutJour, int32_t(p.Debut) - 1);
            const int32_t derniere = std::min(int32_t(p.Fin), (int32_t(p.Fin) / 8 + 1) * 8 - 2);
            for (int32_t q = premiere; q <= derniere; ++q) interdire(q);
        }
        int possibles = 0;
        for (const TPlace &p : places) possibles += (p.Impossibles & domaine.Valeur) == 0;
        benchmark::DoNotOptimize(possibles);
        benchmark::DoNotOptimize(places.data());
    }
}
BENCHMARK(EvaluationTableauxSimples)->Arg(1)->Arg(2)->Arg(62);

std::vector<std::pair<int32_t, TypeDiagnostic>> Diagnostics500() {
    std::mt19937 alea(11);
    std::vector<std::pair<int32_t, TypeDiagnostic>> r;
    for (int i = 0; i < 500; ++i)
        r.push_back({int32_t(alea() % 40), TypeDiagnostic(1 + alea() % 78)});
    return r;
}

// Each record is a whole prohibition of one cycle at the place (the masks, the cause, the
// trace stack): the values record a diagnostic only as they forbid or increment.
void Diagnostics(benchmark::State &AEtat) {
    const auto diags = Diagnostics500();
    TContexteContraintes contexte(Grille40());
    contexte.CoursAEvaluer.Duree = 1;
    TValeursPlaces v(Grille40());
    const TypeDomaine domaine = Cycles(1);
    for (auto _ : AEtat) {
        v.Initialiser(&contexte, nullptr, nullptr, domaine, false);
        for (const auto &[p, d] : diags) v.InterdirePlace(1u, p, d, DiagnoPourCours);
        int n = 0;
        for (int32_t p = 0; p < 40; ++p) n += !v.DiagnosticsALaPlace(p, domaine).EstVide();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(Diagnostics);

void DiagnosticsBitsets(benchmark::State &AEtat) {
    const auto diags = Diagnostics500();
    std::vector<std::bitset<80>> places(40);
    for (auto _ : AEtat) {
        for (auto &b : places) b.reset();
        for (const auto &[p, d] : diags) places[size_t(p)].set(size_t(d));
        int n = 0;
        for (const auto &b : places) n += b.any();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(DiagnosticsBitsets);

// The diagnostics of an evaluation recording the same 500 through their own Ajouter (on the
// course and on the accumulation of the places), read at every place.
void DiagnosticsDeLEvaluation(benchmark::State &AEtat) {
    const auto diags = Diagnostics500();
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TContexteContraintes contexte(Grille40());
    contexte.CoursAEvaluer.Duree = 1;
    const TypeDomaine domaine = Cycles(1);
    const std::unique_ptr<TDiagnostics> d = TDiagnostics::CreateNonStd(*base, 40, domaine);
    for (auto _ : AEtat) {
        d->Initialiser(&contexte);
        for (const auto &[p, g] : diags) d->Ajouter(1u, uint32_t(p), g, false);
        int n = 0;
        for (uint32_t p = 0; p < 40; ++p) n += !d->GetDiagnosticsPlace(domaine, p).EstVide();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(DiagnosticsDeLEvaluation);

// An evaluated course and 100 related courses of its teacher.
struct TEcoleCousins {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Evalue = 0;
    std::vector<uint32_t> Cousins, Relations;

    TEcoleCousins() {
        const uint32_t prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        TypeInfoGrilleCalcul g;
        Base->ParametresGrille->GetDimensions(g);
        const auto cours = [&](uint32_t APlace) {
            TypeCours r;
            Base->XiCours->ValeursParDefautDe(r);
            r.Duree = 2;
            r.Place = APlace;
            r.DomainePotentiel = r.DomaineCours = Cycles(4);
            const uint32_t c = Base->XiCours->Creer(r);
            TypeRelationCoursRessource rel;
            Base->XiRelationCoursRessource->ValeursParDefautDe(rel);
            rel.NumeroCours = c;
            rel.GenreRessource = TypeGenreRessource::Professeur;
            rel.NumeroRessource = prof;
            rel.DomaineRelation = DomainePlein;
            return std::pair{c, Base->XiRelationCoursRessource->Creer(rel)};
        };
        Evalue = cours(0).first;
        for (uint32_t i = 0; i < 100; ++i) {
            const auto [c, r] = cours(i % g.PlacesParCycle);
            Cousins.push_back(c);
            Relations.push_back(r);
        }
    }
};

void PlacesGenantes(benchmark::State &AEtat) {
    TEcoleCousins ecole;
    TContexteContraintesCours contexte(*ecole.Base, false);
    contexte.CoursAEvaluer.Numero = ecole.Evalue;
    contexte.CoursAEvaluer.Duree = 2;
    contexte.RessourceAEvaluer = {TypeGenreRessource::Professeur, 1};
    std::vector<const TypeRelationCoursRessource *> relations;
    for (uint32_t r : ecole.Relations)
        relations.push_back(&ecole.Base->XiRelationCoursRessource->GetExistant(r));
    const auto evaluer = [&] {
        contexte.OuvrirPlacesOuCousinGenant();
        for (size_t i = 0; i < ecole.Cousins.size(); ++i)
            contexte.RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
                *relations[i], ecole.Cousins[i], false);
        int n = 0;
        for (size_t i = 0; i < ecole.Cousins.size(); ++i)
            n += contexte.GetPlacesGenantesPourRelationCoursCousinEtCours(
                     ecole.Relations[i], ecole.Cousins[i]) != nullptr;
        return n;
    };
    // Warm: the store keeps its memory from one evaluation to the next.
    benchmark::DoNotOptimize(evaluer());
    const int64_t avant = AllocationsComptees.load();
    for (auto _ : AEtat) benchmark::DoNotOptimize(evaluer());
    AEtat.counters["allocations"] = double(AllocationsComptees.load() - avant) /
                                    double(std::max<int64_t>(int64_t(AEtat.iterations()), 1));
}
BENCHMARK(PlacesGenantes);

// The same records computed by hand, sorted once, looked up by binary search.
void PlacesGenantesVecteurTrie(benchmark::State &AEtat) {
    TEcoleCousins ecole;
    TypeInfoGrilleCalcul g;
    ecole.Base->ParametresGrille->GetDimensions(g);
    struct TEnregistrement {
        uint32_t Cousin, Genre, Ressource;
        std::vector<TypeDomaine> Genants;
    };
    std::vector<TEnregistrement> table;
    const int64_t avant = AllocationsComptees.load();
    for (auto _ : AEtat) {
        table.clear();
        const TypeCours &evalue = ecole.Base->XiCours->GetExistant(ecole.Evalue);
        for (size_t i = 0; i < ecole.Cousins.size(); ++i) {
            const TypeRelationCoursRessource &r =
                ecole.Base->XiRelationCoursRessource->GetExistant(ecole.Relations[i]);
            const TypeCours &k = ecole.Base->XiCours->GetExistant(ecole.Cousins[i]);
            TEnregistrement e{ecole.Cousins[i], uint32_t(r.GenreRessource), r.NumeroRessource,
                              std::vector<TypeDomaine>(g.PlacesParJour)};
            const uint32_t s = k.Place % g.PlacesParJour, fin = s + k.Duree;
            for (uint32_t q = evalue.Duree >= s + 1 ? 0 : s - evalue.Duree + 1; q < fin; ++q)
                if (q < g.PlacesParJour) e.Genants[q] = e.Genants[q] + k.DomaineCours;
            table.push_back(std::move(e));
        }
        std::sort(table.begin(), table.end(), [](const auto &a, const auto &b) {
            return std::tie(a.Cousin, a.Genre, a.Ressource) <
                   std::tie(b.Cousin, b.Genre, b.Ressource);
        });
        int n = 0;
        for (size_t i = 0; i < ecole.Cousins.size(); ++i) {
            const TypeRelationCoursRessource &r =
                ecole.Base->XiRelationCoursRessource->GetExistant(ecole.Relations[i]);
            const uint32_t cle[3] = {ecole.Cousins[i], uint32_t(r.GenreRessource),
                                     r.NumeroRessource};
            const auto it = std::lower_bound(
                table.begin(), table.end(), cle, [](const TEnregistrement &a, const uint32_t *c) {
                    return std::tie(a.Cousin, a.Genre, a.Ressource) < std::tie(c[0], c[1], c[2]);
                });
            n += it != table.end() && it->Cousin == cle[0];
        }
        benchmark::DoNotOptimize(n);
    }
    AEtat.counters["allocations"] = double(AllocationsComptees.load() - avant) /
                                    double(std::max<int64_t>(int64_t(AEtat.iterations()), 1));
}
BENCHMARK(PlacesGenantesVecteurTrie);

} // namespace BenchValeurs
