// The half-board occupation cache on the generated school with half board
// (DemiPensionGeneree.h): 40 classes of five parts, 1,500 placed courses, a 5 × 10 grid, a
// window of places 4 to 6 with three services, every class on half board five days, the 36
// weeks of the year. The half-board constraint's step (a move of one class course, then the
// count with that course left out) beside the same count on a freshly invalidated cache and
// a count over a plain class × place → weeks bit matrix built once; the count with nothing
// stale beside a copy of the table; the move rolled back in a transaction, then the count;
// and the rebuild of the maps.
#include "school/DemiPensionGeneree.h"

#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheOccupation.h"
#include "school/types/GenreRessource.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <unordered_map>

namespace {

using enum TypeGenreRessource;

constexpr uint32_t PlacesParJour = 10;
constexpr uint32_t JoursDuCycle = 5;

struct TEcoleDemiPension {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesCacheOccupation &Cache = *Base->RequetesCacheOccupation;
    TypeDomaine Annee;
    // A class course inside the window, moved between its place and the same hour of the
    // next day.
    uint32_t Deplace = 0, PlaceDepart = 0, PlaceArrivee = 0;
    bool EstParti = false;
    // Per class: per place of the cycle, the weeks with a lesson of the class or of its
    // parts, the moved course left out.
    std::vector<std::array<uint64_t, JoursDuCycle * PlacesParJour>> Matrice;

    TEcoleDemiPension() {
        AjouterDemiPensionGeneree(*Base, Generee);
        Annee.AjouterIntervalle(1, 36);
        const TXiRelationCoursRessource &relations = *Base->XiRelationCoursRessource;
        for (const uint32_t c : Generee.Cours) {
            const uint32_t p = Base->XiCours->GetArticleExistant(c)->Place % PlacesParJour;
            if (p < DebutDemiPensionGeneree || p >= FinDemiPensionGeneree) continue;
            if (relations.RelationsDuCoursDeGenre(c, Classe).empty()) continue;
            Deplace = c;
            break;
        }
        PlaceDepart = Base->XiCours->GetArticleExistant(Deplace)->Place;
        PlaceArrivee = (PlaceDepart + PlacesParJour) % (JoursDuCycle * PlacesParJour);
        RemplirMatrice();
    }

    void RemplirMatrice() {
        // Classes and parts are numbered in tables of their own.
        std::unordered_map<uint32_t, size_t> classes, parties;
        for (size_t k = 0; k < Generee.Classes.size(); ++k) {
            classes[Generee.Classes[k]] = k;
            for (const uint32_t partie : Generee.PartiesDeClasse[k]) parties[partie] = k;
        }
        Matrice.assign(Generee.Classes.size(), {});
        const TXiRelationCoursRessource &relations = *Base->XiRelationCoursRessource;
        for (const uint32_t n : relations.TousLesNumeros()) {
            const TypeRelationCoursRessource &r = *relations.Get(n);
            if (r.GenreRessource != Classe && r.GenreRessource != PartieDivision) continue;
            if (r.NumeroCours == Deplace) continue;
            const TypeCours &c = *Base->XiCours->GetArticleExistant(r.NumeroCours);
            if (c.Etat != Pose && c.Etat != Impose) continue;
            const uint32_t p = c.Place % PlacesParJour;
            const uint64_t semaines = uint64_t(c.DomaineCours * r.DomaineRelation * Annee);
            for (uint32_t q = std::max(p, DebutDemiPensionGeneree);
                 q <= std::min(p + c.Duree - 1, FinDemiPensionGeneree - 1); ++q)
                Matrice[(r.GenreRessource == Classe ? classes : parties).at(r.NumeroRessource)]
                       [c.Place - p + q] |= semaines;
        }
    }

    void Deplacer(uint32_t APlace) {
        Cache.EnleverCours(Deplace, Annee);
        TypeCours c = *Base->XiCours->GetArticleExistant(Deplace);
        c.Place = APlace;
        Base->XiCours->Modifier(Deplace, c);
        Cache.AjouterCours(Deplace, Annee);
    }
    // Back and forth, so that every move changes two days.
    void DeplacerEnAlternance() {
        EstParti = !EstParti;
        Deplacer(EstParti ? PlaceArrivee : PlaceDepart);
    }
    void RevenirAuDepart() {
        if (EstParti) DeplacerEnAlternance();
    }

    // The count over the matrix: per class and day, the weeks in which exactly one service
    // is free.
    void CompterSurMatrice(TypeComptagesDemiPension &AComptages) const {
        for (auto &service : AComptages)
            for (auto &semaine : service) semaine.fill(0);
        const uint64_t annee = uint64_t(Annee);
        for (const auto &places : Matrice)
            for (uint32_t d = 0; d < JoursDuCycle; ++d) {
                uint64_t libres[ServicesDemiPensionGeneres];
                for (int s = 0; s < ServicesDemiPensionGeneres; ++s)
                    libres[s] = annee & ~places[d * PlacesParJour + DebutDemiPensionGeneree + s];
                for (int s = 0; s < ServicesDemiPensionGeneres; ++s) {
                    uint64_t seul = libres[s];
                    for (int t = 0; t < ServicesDemiPensionGeneres; ++t)
                        if (t != s) seul &= ~libres[t];
                    for (; seul; seul &= seul - 1)
                        ++AComptages[size_t(s)][size_t(std::countr_zero(seul) - 1)][d];
                }
            }
    }
};

TEcoleDemiPension &Ecole() {
    static TEcoleDemiPension ecole;
    return ecole;
}

// The cache's count of the moved course left out must equal the matrix's, or the
// comparison means nothing.
void VerifierContreMatrice(benchmark::State &AEtat, TEcoleDemiPension &AEcole) {
    AEcole.RevenirAuDepart();
    TypeComptagesDemiPension cache, matrice;
    AEcole.Cache.OccupationDemiPension(cache, AEcole.Annee, AEcole.Deplace);
    AEcole.CompterSurMatrice(matrice);
    if (cache != matrice) AEtat.SkipWithError("the cache and the matrix disagree");
}

void BM_PasDemiPension_Deplacement(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    VerifierContreMatrice(AEtat, ecole);
    TypeComptagesDemiPension r;
    for (auto _ : AEtat) {
        ecole.DeplacerEnAlternance();
        benchmark::DoNotOptimize(ecole.Cache.OccupationDemiPension(r, ecole.Annee, ecole.Deplace));
    }
    ecole.RevenirAuDepart();
}
BENCHMARK(BM_PasDemiPension_Deplacement);

// The move alone, so that the count's share of the step shows.
void BM_PasDemiPension_DeplacementSeul(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    for (auto _ : AEtat) ecole.DeplacerEnAlternance();
    ecole.RevenirAuDepart();
}
BENCHMARK(BM_PasDemiPension_DeplacementSeul);

// Baseline: the same count after Invalider, maps rebuilt.
void BM_PasDemiPension_CacheInvalide(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    TypeComptagesDemiPension r;
    for (auto _ : AEtat) {
        ecole.Cache.Invalider();
        benchmark::DoNotOptimize(ecole.Cache.OccupationDemiPension(r, ecole.Annee, ecole.Deplace));
    }
}
BENCHMARK(BM_PasDemiPension_CacheInvalide)->Unit(benchmark::kMicrosecond);

// Baseline: the count over the bit matrix built once.
void BM_PasDemiPension_MatriceBinaire(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    VerifierContreMatrice(AEtat, ecole);
    TypeComptagesDemiPension r;
    for (auto _ : AEtat) {
        ecole.CompterSurMatrice(r);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PasDemiPension_MatriceBinaire);

// The same excluded course again, nothing stale.
void BM_OccupationDemiPension_RienDePerime(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    TypeComptagesDemiPension r;
    ecole.Cache.OccupationDemiPension(r, ecole.Annee, ecole.Deplace);
    for (auto _ : AEtat)
        benchmark::DoNotOptimize(ecole.Cache.OccupationDemiPension(r, ecole.Annee, ecole.Deplace));
}
BENCHMARK(BM_OccupationDemiPension_RienDePerime);

// Baseline: a copy of the count table.
void BM_OccupationDemiPension_Copie(benchmark::State &AEtat) {
    static_assert(sizeof(TypeComptagesDemiPension) == 20832);
    TypeComptagesDemiPension source{}, r;
    for (auto _ : AEtat) {
        std::memcpy(&r, &source, sizeof r);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OccupationDemiPension_Copie);

// The move inside a transaction rolled back: the rollback undoes the move's map changes,
// and the count redoes the two touched days alone.
void BM_PasDemiPension_Rollback(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    ecole.RevenirAuDepart();
    TypeComptagesDemiPension r;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> transaction = ecole.Base->DebuterTransaction(false);
        ecole.Deplacer(ecole.PlaceArrivee);
        transaction->Rollback();
        benchmark::DoNotOptimize(ecole.Cache.OccupationDemiPension(r, ecole.Annee, ecole.Deplace));
    }
}
BENCHMARK(BM_PasDemiPension_Rollback)->Unit(benchmark::kMicrosecond);

void BM_Recalculer36Semaines(benchmark::State &AEtat) {
    TEcoleDemiPension &ecole = Ecole();
    for (auto _ : AEtat) ecole.Cache.Recalculer(ecole.Annee);
}
BENCHMARK(BM_Recalculer36Semaines)->Unit(benchmark::kMicrosecond);

} // namespace
