// The canteen's roll call on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 1,000 pupils in 40 classes, their parts and 120 groups, a 36-week
// year of 5 days × 10 places) with 3,000 meal-absence rows over the year (60 of them on the
// roll-call day), 500 boarding absences, 200 pupil absences and two class absences over
// that day's lunch: the state of that lunch for every pupil, beside the lookup of a
// precomputed state per pupil.
#include "school/BaseGenereeRequetes.h"
#include "school/HorlogeEssai.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RequetesAbsenceRepas.h"
#include "school/types/GenreRepasEleve.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/EtatAbsenceRepas.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

// Times working out one lunch's state for a whole school against reading the same answers back
// from memory. Both benchmarks share one fixture, filled on the first call of Cantine(), so a
// change made to it by one would reach the other. Each reduces a pupil to a yes or no with the
// same test and sums the result, which keeps the two loops comparable. Whatever runs before a
// timed loop, the filling included, stays out of the measure.
constexpr int LignesRepas = 3000, LignesRepasDuJour = 60, AbsencesInternat = 500,
              AbsencesEleves = 200;

struct TCantine {
    // Members are initialised in this order, and each needs the ones above it: Generee fills Base,
    // Jour counts from Generee.Debut, and Horloge starts from Jour. The constructor body then adds
    // the absences.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TRequetesAbsenceRepas &R = *Base->RequetesAbsenceRepas;
    // The Monday of the eleventh week, at 09:00: lunch is still open for entry.
    TDateTime Jour = Generee.Debut + 70;
    THorlogeEssai Horloge{Jour + 9.0 / 24};

    TCantine() {
        Base->ParametresGrille->SetPlaceDemiJourneeAbsence(5);
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = QStringLiteral("Motif non encore connu");
        Base->XiMotifAbsenceEleve->Creer(m);
        TypeMotifAbsenceRessource motif{};
        motif.Libelle = QStringLiteral("Sortie");
        motif.OrigineCreation = OCMAR_Utilisateur;
        const uint32_t sortie = Base->XiMotifAbsenceRessource->Creer(motif);

        // The fixed seed repeats the same draws on each run. One more or one fewer draw anywhere
        // below shifts the data of every later row.
        std::mt19937 alea(7);
        const std::vector<uint32_t> &eleves = Generee.Eleves;
        const TypeSetEtatAbsenceRepas etats[] = {
            {EAR_Prevue}, {EAR_Prevue, EAR_Effective}, {EAR_Effective, EAR_Validee}};
        // Holds the (pupil, day offset) pairs already used. The loop below draws again until the
        // pair is new, so no pupil gets two rows for one date.
        std::set<std::pair<uint32_t, int>> pris;
        for (int i = 0; i < LignesRepas; ++i) {
            uint32_t eleve;
            int jour;
            do {
                eleve = eleves[alea() % eleves.size()];
                // Offsets are a week times 7 plus a weekday from 0 to 4, so weekends are never
                // drawn. Later rows can also hit offset 70 (week 10, weekday 0), which makes
                // LignesRepasDuJour a minimum for that day.
                jour = i < LignesRepasDuJour ? 70 : int(alea() % 36) * 7 + int(alea() % 5);
            } while (!pris.emplace(eleve, jour).second);
            TypeAbsenceRepas r;
            Base->XiAbsenceRepas->ValeursParDefautDe(r);
            r.NumeroEleve = eleve;
            r.DateRepas = Generee.Debut + jour;
            // The two sets are drawn independently, and braces fix the order of the two draws from
            // left to right.
            r.GenreAbsenceRepas = {etats[alea() % 3], etats[alea() % 3]};
            Base->XiAbsenceRepas->Creer(r);
        }
        for (int i = 0; i < AbsencesInternat; ++i) {
            TypeAbsenceInternat r;
            Base->XiAbsenceInternat->ValeursParDefautDe(r);
            // Takes every second pupil, indices 0 to 998, so each has one boarding absence and the
            // school needs at least 999 pupils.
            r.NumeroEleve = eleves[size_t(i) * 2];
            r.DateDebut = Generee.Debut + int(alea() % 250) + 18.0 / 24;
            // From 18:00, 14 hours end at 08:00 the next day, so none of these absences reaches
            // noon.
            r.DateFin = r.DateDebut + 14.0 / 24;
            Base->XiAbsenceInternat->Creer(r);
        }
        TRequetesPlaces &places = *Base->RequetesPlaces;
        const uint32_t premiere = uint32_t(places.PremierePlaceAnnuelleDeDate(Jour));
        for (int i = 0; i < AbsencesEleves; ++i) {
            TypeAbsenceEleve a;
            Base->XiAbsenceEleve->ValeursParDefautDe(a);
            // Steps of 5 from index 1 give 200 different pupils, the last at index 996.
            a.NumeroEleve = eleves[size_t(i) * 5 + 1];
            // Half of them on the roll-call day's morning, the others a week before.
            a.PlaceDebut = (i % 2 ? premiere : premiere - 70) + uint32_t(alea() % 3);
            a.PlaceFin = a.PlaceDebut + 4;
            Base->XiAbsenceEleve->Creer(a);
        }
        for (const size_t c : {size_t(3), size_t(17)}) {
            TypeAbsenceRessource r{};
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = Generee.Classes[c];
            r.NumeroMotif = sortie;
            // Places 2 to 7 of the day lie on both sides of place 5, the half-day limit set above.
            r.PlaceDebut = premiere + 2;
            r.PlaceFin = premiere + 7;
            Base->XiAbsenceRessource->Creer(r);
        }
    }
};

TCantine &Cantine() {
    // Built once, on first use, and kept until the program ends.
    static TCantine cantine;
    return cantine;
}

void BM_EtatRepasEleveAppelCantine(benchmark::State &AEtat) {
    TCantine &c = Cantine();
    const TDateTime midi = c.Jour + 12.0 / 24;
    for (auto _ : AEtat) {
        uint32_t absents = 0;
        for (const uint32_t eleve : c.Generee.Eleves) {
            // The call returns its row, cause and number through these variables, so they start
            // from zero again for each pupil.
            uint32_t ligne = 0, numero = 0;
            uint8_t cause = 0;
            const TypeSetEtatAbsenceRepas etats =
                c.R.EtatRepasEleve(eleve, midi, RepasMidi, {}, ligne, cause, numero);
            // The || gives 0 or 1, so a pupil who meets both conditions counts once. The
            // comparison relies on the numeric order of the causes: renumbering them changes who
            // is counted.
            absents += etats.Contient(EAR_Prevue) || cause > CauseRepasAbsenceRepas;
        }
        benchmark::DoNotOptimize(absents);
    }
    // One iteration covers the whole school, so the reported rate is in pupils, not in roll calls.
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(c.Generee.Eleves.size()));
}
BENCHMARK(BM_EtatRepasEleveAppelCantine)->Unit(benchmark::kMicrosecond);

// Baseline: each pupil's state and cause computed once, then read from a vector.
void BM_EtatRepasEleveAppelPrecalcule(benchmark::State &AEtat) {
    TCantine &c = Cantine();
    const TDateTime midi = c.Jour + 12.0 / 24;
    std::vector<std::pair<uint8_t, uint8_t>> precalcules;
    for (const uint32_t eleve : c.Generee.Eleves) {
        uint32_t ligne = 0, numero = 0;
        uint8_t cause = 0;
        const TypeSetEtatAbsenceRepas etats =
            c.R.EtatRepasEleve(eleve, midi, RepasMidi, {}, ligne, cause, numero);
        // Keeps the raw cause rather than the final answer, so that the timed loop still performs
        // the same test as the benchmark above.
        precalcules.emplace_back(uint8_t(etats.Contient(EAR_Prevue)), cause);
    }
    for (auto _ : AEtat) {
        uint32_t absents = 0;
        for (const auto &[prevue, cause] : precalcules)
            absents += prevue || cause > CauseRepasAbsenceRepas;
        benchmark::DoNotOptimize(absents);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * int64_t(precalcules.size()));
}
BENCHMARK(BM_EtatRepasEleveAppelPrecalcule)->Unit(benchmark::kMicrosecond);

} // namespace
