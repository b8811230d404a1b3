// The statistics of a teacher with 20 placed courses and of a class with 35, on a grid of 5
// days of 8 places, over one week and over both weeks of a fortnight, beside the plainest
// code doing the same work: the same relation and course rows read into a plain array of day
// masks per week, then the gaps of each half-day and the free half-days counted on it. The
// start-up of the layers is BenchNoyau.cpp's.
#include "calc/CoursRepartisEssai.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/optimisation/MoteurStatistiques.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <vector>

namespace {

constexpr uint32_t DebutDP = 4, FinDP = 5;

struct TBaseStatistiques {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Prof = 0, Classe = 0;

    TBaseStatistiques() {
        GrilleCinqJoursHuitPlaces(*Base);
        Base->ParametresGrille->SetDebutDemiPension(DebutDP);
        Base->ParametresGrille->SetFinDemiPension(FinDP);
        SemainesAlterneesAB(*Base, 36);
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        Classe = Base->CreerClasse(QStringLiteral("6A"));
        RepartirCoursDeRessource(*Base, TypeGenreRessource::Professeur, Prof, 20, Pose);
        RepartirCoursDeRessource(*Base, TypeGenreRessource::Classe, Classe, 35, Pose);
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        InitialiserMoteurStatistiques(*Base, false);
    }
    uint32_t Ressource(TypeGenreRessource AGenre) const {
        return AGenre == TypeGenreRessource::Professeur ? Prof : Classe;
    }
};

TBaseStatistiques &BaseStatistiques() {
    static TBaseStatistiques b;
    return b;
}

// range(0): weeks shown; range(1): the genre.
void BM_MoteurStatistiques_CalculerStatsRessource(benchmark::State &AEtat) {
    TBaseStatistiques &b = BaseStatistiques();
    const auto genre = TypeGenreRessource(AEtat.range(1));
    TMoteurStatistiques &m = *MoteurStatistiques(*b.Base);
    const TypeDomaine d = PremieresSemaines(AEtat.range(0));
    TypeStatistique s;
    for (auto _ : AEtat) {
        m.CalculerStatsRessource(d, genre, b.Ressource(genre), s);
        benchmark::DoNotOptimize(s.FTrousGlobal);
    }
}

struct TStatsSimples {
    uint32_t Trous = 0, DureeTrous = 0;
    int32_t DJLibres = 0;
};

// The gaps between the first and last course of the places ADe to AA of a day mask.
void TrousSimples(uint64_t AMasque, uint32_t ADe, uint32_t AA, TStatsSimples &AStats) {
    const uint64_t zone = ((uint64_t(1) << (AA - ADe + 1)) - 1) << ADe;
    const uint64_t m = AMasque & zone;
    if (std::popcount(m) < 2) return;
    const uint32_t premier = uint32_t(std::countr_zero(m)),
                   dernier = 63u - uint32_t(std::countl_zero(m));
    uint32_t longueur = 0;
    for (uint32_t p = premier; p <= dernier; ++p) {
        if (!((m >> p) & 1)) {
            ++longueur;
            continue;
        }
        if (longueur) {
            ++AStats.Trous;
            AStats.DureeTrous += longueur;
        }
        longueur = 0;
    }
}

void BM_TableauSimple_StatsRessource(benchmark::State &AEtat) {
    TBaseStatistiques &b = BaseStatistiques();
    const auto genre = TypeGenreRessource(AEtat.range(1));
    const uint32_t ressource = b.Ressource(genre);
    const uint32_t parJour = b.Base->ParametresGrille->GetPlacesParJour();
    const uint32_t semaines = uint32_t(AEtat.range(0));
    const TypeDomaine annee = PremieresSemaines(semaines);
    for (auto _ : AEtat) {
        std::vector<std::array<uint64_t, 5>> t(semaines);
        for (auto &s : t) s.fill(0);
        for (const uint32_t n :
             b.Base->XiRelationCoursRessource->RelationsDeRessource(ressource, genre)) {
            const TypeRelationCoursRessource &rel =
                b.Base->XiRelationCoursRessource->GetExistant(n);
            const TypeCours &c = b.Base->XiCours->GetExistant(rel.NumeroCours);
            const uint32_t j = c.Place / parJour, s = c.Place % parJour, e = s + c.Duree - 1;
            const uint64_t d = annee.Valeur & c.DomaineCours.Valeur & rel.DomaineRelation.Valeur;
            for (uint32_t cycle = 1; cycle <= semaines; ++cycle) {
                if (!((d >> cycle) & 1) || j >= 5) continue;
                for (uint32_t q = s; q <= e && q < parJour; ++q)
                    t[cycle - 1][j] |= uint64_t(1) << q;
            }
        }
        TStatsSimples r;
        for (const auto &semaine : t)
            for (uint64_t jour : semaine) {
                TrousSimples(jour, 0, DebutDP - 1, r);
                TrousSimples(jour, FinDP, parJour - 1, r);
                const bool matin = jour & ((uint64_t(1) << DebutDP) - 1);
                const bool soir = jour >> FinDP;
                r.DJLibres += int32_t(!matin) + int32_t(!soir);
            }
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

// One week and both weeks of a fortnight, for the teacher (0) and the class (2).
BENCHMARK(BM_MoteurStatistiques_CalculerStatsRessource)
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 2})
    ->Args({2, 2});
BENCHMARK(BM_TableauSimple_StatsRessource)->Args({1, 0})->Args({2, 0})->Args({1, 2})->Args({2, 2});
