// NiveauDeValeur over 10,000 values on a four-level scale, against a linear scan of four
// plain intervals.
#include "school/BaseEcoleEssai.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/OrigineCreationNiveauDAcquisition.h"
#include "school/types/Note.h"

#include <benchmark/benchmark.h>

#include <array>
#include <limits>
#include <random>
#include <vector>

namespace {
// Times the lookup of the level that matches a value, through NiveauDeValeur and through a scan of
// four intervals. TEchelle creates the levels, records each one's interval with the number Creer
// returned, and draws the values once, so both loops search for the same values in the same order.
constexpr int NombreValeurs = 10000;

struct TEchelle {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<TypeNote> Valeurs;
    // Min is included and Max is not, so a value on a boundary belongs to the higher level.
    struct TIntervalle {
        double Min, Max;
        uint32_t Niveau;
    };
    std::array<TIntervalle, 4> Intervalles{};
    TEchelle() {
        TXiNiveauDAcquisition &niveaux = *Base->XiNiveauDAcquisition;
        const TypeOrigineCreationNiveauDAcquisition origines[] = {
            OCNDA_Expert, OCNDA_Acquis, OCNDA_EnCoursAcquisition, OCNDA_NonAcquis};
        // Levels go from highest to lowest: i = 0 has 4 points and covers 4 and above, i = 1 has 3
        // points and covers 3 up to 4, and i = 3 has 1 point and covers 1 up to 2.
        for (int i = 0; i < 4; ++i) {
            TypeNiveauDAcquisition r;
            niveaux.ValeursParDefautDe(r);
            r.OrigineCreation = origines[i];
            r.Ordre = i + 1;
            r.Abreviation = r.Libelle = QString::number(i);
            r.NbPoints = 4 - i;
            r.ActifPour = {tGVC_Competence};
            const uint32_t n = niveaux.Creer(r);
            Intervalles[size_t(i)] = {
                double(4 - i), i == 0 ? std::numeric_limits<double>::infinity() : double(5 - i), n};
        }
        // The fixed seed repeats the same values from run to run, so timings stay comparable.
        std::mt19937 alea(11);
        // The range goes past the scale at both ends: values from 4 to 5 meet the open-ended top
        // level, and those under 1 match no interval.
        std::uniform_real_distribution<double> valeurs(0.0, 5.0);
        for (int i = 0; i < NombreValeurs; ++i) Valeurs.push_back(valeurs(alea));
    }
    // The first match is the only one, as the intervals do not overlap. 3.5 fails 4 <= 3.5, then
    // fits 3 to 4 and returns the second level.
    uint32_t NiveauVecteur(double AValeur) const {
        for (const TIntervalle &i : Intervalles)
            if (i.Min <= AValeur && AValeur < i.Max) return i.Niveau;
        // 0 stands for no level; here it is reached after all four tests fail.
        return 0;
    }
};
TEchelle &Echelle() {
    static TEchelle echelle;
    return echelle;
}

void BM_NiveauDAcquisition_NiveauDeValeur(benchmark::State &AEtat) {
    const TEchelle &e = Echelle();
    for (auto _ : AEtat)
        for (const TypeNote v : e.Valeurs)
            benchmark::DoNotOptimize(
                e.Base->XiNiveauDAcquisition->NiveauDeValeur(v, tGVC_Competence, false));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreValeurs);
}
BENCHMARK(BM_NiveauDAcquisition_NiveauDeValeur);

void BM_Vecteur_NiveauDeValeur(benchmark::State &AEtat) {
    const TEchelle &e = Echelle();
    for (auto _ : AEtat)
        for (const double v : e.Valeurs) benchmark::DoNotOptimize(e.NiveauVecteur(v));
    AEtat.SetItemsProcessed(AEtat.iterations() * NombreValeurs);
}
BENCHMARK(BM_Vecteur_NiveauDeValeur);
} // namespace
