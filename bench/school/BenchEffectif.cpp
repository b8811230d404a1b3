// The headcounts of every class and group of the generated school (BaseGenereeRequetes.h: 40
// classes, 120 groups over a class and a part of the next class, 1,000 pupils, 5 % changing
// class), beside the plainest code doing the same count: one pass per resource over a
// std::vector of the memberships, the pupils present at the date kept once.
#include "core/dates/DateHeure.h"
#include "school/BaseGenereeRequetes.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/requetes/RequetesEffectif.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

using enum TypeGenreRessource;
using TRessource = std::pair<TypeGenreRessource, uint32_t>;

struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    const TRequetesEffectif &R = *Base->RequetesEffectif;
    // The headcount's own date: today cut to the day, brought within the year. A fixed
    // last day of the year counted other pupils whenever today fell inside it.
    TDateTime Date =
        std::clamp(std::floor(Maintenant()), std::floor(Generee.Debut), std::floor(Generee.Fin));
    // Per class, then per group, the resources whose pupils it counts.
    std::vector<std::vector<TRessource>> Comptes;
    std::vector<TypeRelationRessourceEleve> Appartenances;

    TJeu() {
        for (const uint32_t c : Generee.Classes) Comptes.push_back({{Classe, c}});
        for (const uint32_t g : Generee.Groupes) {
            Comptes.emplace_back();
            for (const TypeGenreRessourceEtNumero &c :
                 Base->XiRelationGroupeComposante->ListeComposantesDuGroupe(g))
                Comptes.back().push_back({c.Genre, c.Numero});
        }
        for (const uint32_t n : Base->XiRelationRessourceEleve->TousLesNumeros())
            Appartenances.push_back(*Base->XiRelationRessourceEleve->Get(n));
    }

    uint32_t Compter(const std::vector<TRessource> &ARessources,
                     std::vector<uint32_t> &AEleves) const {
        AEleves.clear();
        for (const TypeRelationRessourceEleve &a : Appartenances)
            if (a.DateDebut <= Date && a.DateFin >= Date &&
                std::ranges::find(ARessources, TRessource(a.GenreRessource, a.NumeroRessource)) !=
                    ARessources.end())
                AEleves.push_back(a.NumeroEleve);
        std::sort(AEleves.begin(), AEleves.end());
        return uint32_t(std::unique(AEleves.begin(), AEleves.end()) - AEleves.begin());
    }
    uint32_t Effectif(size_t ACompte) const {
        return ACompte < Generee.Classes.size()
                   ? R.EffectifDeRessource(Classe, Generee.Classes[ACompte])
                   : R.EffectifDeRessource(Groupe,
                                           Generee.Groupes[ACompte - Generee.Classes.size()]);
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

void BM_EffectifDeRessource(benchmark::State &AEtat) {
    const TJeu &jeu = Jeu();
    for (auto _ : AEtat)
        for (size_t i = 0; i < jeu.Comptes.size(); ++i) benchmark::DoNotOptimize(jeu.Effectif(i));
}
BENCHMARK(BM_EffectifDeRessource)->Unit(benchmark::kMicrosecond);

void BM_EffectifDeRessource_Vecteur(benchmark::State &AEtat) {
    const TJeu &jeu = Jeu();
    std::vector<uint32_t> eleves;
    // Both count the same pupils, or the comparison means nothing.
    for (size_t i = 0; i < jeu.Comptes.size(); ++i)
        if (jeu.Compter(jeu.Comptes[i], eleves) != jeu.Effectif(i))
            return AEtat.SkipWithError("the counts differ");
    for (auto _ : AEtat)
        for (const std::vector<TRessource> &ressources : jeu.Comptes)
            benchmark::DoNotOptimize(jeu.Compter(ressources, eleves));
}
BENCHMARK(BM_EffectifDeRessource_Vecteur)->Unit(benchmark::kMicrosecond);
} // namespace
