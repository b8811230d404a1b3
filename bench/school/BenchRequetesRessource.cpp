// The resource queries on the generated school of the query benchmarks (BaseGenereeRequetes.h):
// 40 classes each cut by a halving and a three-way partition, 120 groups, 1,000 pupils, 60
// rooms of which 20 in 4 room groups, a 36-week year. Each beside the plainest code doing
// the same work.
#include "school/BaseGenereeRequetes.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/CollectionsGenreRessource.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

using enum TypeGenreRessource;

// One membership of a part as a plain record.
struct TLien {
    uint32_t Partie, Eleve;
    TDateTime Debut, Fin;
};

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesRessource &Requetes = *Base->RequetesRessource;
    std::vector<TLien> Liens;

    TEcole() {
        const TXiRelationRessourceEleve &liens = *Base->XiRelationRessourceEleve;
        for (const uint32_t n : liens.RelationsDeGenreEntreDates(PartieDivision, 0, DateInfinie)) {
            const TypeRelationRessourceEleve &l = *liens.Get(n);
            Liens.push_back({l.NumeroRessource, l.NumeroEleve, l.DateDebut, l.DateFin});
        }
    }
    uint32_t Moitie() const { return Generee.PartiesDeClasse[3][1]; }
    uint32_t Tiers() const { return Generee.PartiesDeClasse[3][4]; }
};

TEcole &Ecole() {
    static TEcole ecole;
    return ecole;
}

// Argument 0: a class, 1: a half (its groups, class and linked parts), 2: a room of a room
// group with its group and the group's rooms.
TypeGenreRessourceEtNumero RessourceConcernee(TEcole &AEcole, int64_t AGenre) {
    switch (AGenre) {
    case 0: return {Classe, AEcole.Generee.Classes[3]};
    case 1: return {PartieDivision, AEcole.Moitie()};
    default: return {Salle, AEcole.Generee.Salles[0]};
    }
}

void BM_RessourcesConcernees(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = RessourceConcernee(ecole, AEtat.range(0));
    TypeListeGenreRessourceEtNumero liste;
    for (auto _ : AEtat) {
        ecole.Requetes.RessourcesConcernees(liste, TypeDateEffet::MakeAnnuel, r.Genre, r.Numero,
                                            false, false, false, true);
        benchmark::DoNotOptimize(liste);
    }
    AEtat.counters["ressources"] = double(liste.Count());
}
BENCHMARK(BM_RessourcesConcernees)->DenseRange(0, 2);

// The baseline: the same pairs, computed once, copied into the list.
void BM_RessourcesConcernees_Vecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const TypeGenreRessourceEtNumero r = RessourceConcernee(ecole, AEtat.range(0));
    TypeListeGenreRessourceEtNumero calculee;
    ecole.Requetes.RessourcesConcernees(calculee, TypeDateEffet::MakeAnnuel, r.Genre, r.Numero,
                                        false, false, false, true);
    const QList<TypeGenreRessourceEtNumero> items = calculee.Items();
    const std::vector<TypeGenreRessourceEtNumero> paires(items.begin(), items.end());
    for (auto _ : AEtat) {
        std::vector<TypeGenreRessourceEtNumero> copie = paires;
        benchmark::DoNotOptimize(copie);
    }
}
BENCHMARK(BM_RessourcesConcernees_Vecteur)->DenseRange(0, 2);

// Argument 0: a half and a third of one class (the pair answer cached after the first
// call), 1: a class and a group holding it.
void BM_RessourcesSeChevauchent(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    const bool parties = AEtat.range(0) == 0;
    const TypeGenreRessourceEtNumero a =
        parties ? TypeGenreRessourceEtNumero{PartieDivision, ecole.Moitie()}
                : TypeGenreRessourceEtNumero{Classe, ecole.Generee.Classes[3]};
    const TypeGenreRessourceEtNumero b =
        parties ? TypeGenreRessourceEtNumero{PartieDivision, ecole.Tiers()}
                : TypeGenreRessourceEtNumero{Groupe, ecole.Generee.Groupes[3]};
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.Requetes.RessourcesSeChevauchent(
            TypeDateEffet::MakeAnnuel, a.Genre, a.Numero, b.Genre, b.Numero));
}
BENCHMARK(BM_RessourcesSeChevauchent)->DenseRange(0, 1);

// A half and a third of one class over the whole year, exact: every week is asked.
// Argument 0: week by week, 1: by membership intervals; range 1: the whole week, or Monday
// for the first part and Tuesday for the second.
void BM_DomaineElevesEnCommun(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    OptionsDizudo.ElevesEnCommunParIntervalles = AEtat.range(0) == 1;
    const uint32_t jour1 = AEtat.range(1) == 0 ? 5 : 0, jour2 = AEtat.range(1) == 0 ? 5 : 1;
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.Requetes.DomaineElevesEnCommun(
            PartieDivision, ecole.Moitie(), jour1, PartieDivision, ecole.Tiers(), jour2,
            DomaineComplet, 0, true));
    OptionsDizudo.ElevesEnCommunParIntervalles = false;
}
BENCHMARK(BM_DomaineElevesEnCommun)->ArgsProduct({{0, 1}, {0, 1}});

// The baseline: for each week, the pupils of both parts from one pass over the plain
// memberships, then whether they meet.
void BM_DomaineElevesEnCommun_Vecteur(benchmark::State &AEtat) {
    TEcole &ecole = Ecole();
    TRequetesDatesCycles &dates = *ecole.Base->RequetesDatesCycles;
    const uint32_t moitie = ecole.Moitie(), tiers = ecole.Tiers();
    std::vector<std::pair<TDateTime, TDateTime>> semaines;
    for (int32_t w = 1; w <= 36; ++w)
        semaines.emplace_back(dates.PremierJourSemaine(w), dates.DernierJourSemaine(w));
    for (auto _ : AEtat) {
        TypeDomaine r;
        for (size_t w = 0; w < semaines.size(); ++w) {
            const auto [debut, fin] = semaines[w];
            std::vector<uint32_t> eleves1, eleves2;
            for (const TLien &l : ecole.Liens)
                if (l.Debut <= fin && l.Fin >= debut) {
                    if (l.Partie == moitie) eleves1.push_back(l.Eleve);
                    if (l.Partie == tiers) eleves2.push_back(l.Eleve);
                }
            std::sort(eleves1.begin(), eleves1.end());
            std::sort(eleves2.begin(), eleves2.end());
            std::vector<uint32_t> communs;
            std::ranges::set_intersection(eleves1, eleves2, std::back_inserter(communs));
            if (!communs.empty()) r.AjouterCycle(uint32_t(w + 1));
        }
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DomaineElevesEnCommun_Vecteur);

} // namespace
