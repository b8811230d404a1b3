// Absence lists and mailings write the period of every absence. N absences (5,000 to 20,000)
// of 500 pupils over a school year of ten one-hour places a day, one in three over two days:
// their period texts with hours and year, beside the same texts formatted from a plain
// std::vector of their dates and slots.
#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "core/dates/UtilitaireDate.h"
#include "data/Data.h"
#include "queries/Queries.h"
#include "queries/viescolaire/RequetesVisuAbsenceEleve.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// The constructor runs during static initialisation, before the benchmarks build a school, and it
// starts the layers in the order core, data, school, queries.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
    }
};
const TDemarrage Demarrage;

// What the baseline keeps of one absence: its two days and its first and last slots.
struct TAbsencePlate {
    // Both dates are whole days. The slots count from 0 to 9 within a day and index TJeu's Debuts
    // and Fins directly.
    double Debut, Fin;
    uint32_t SlotDebut, SlotFin;
};

// Absences and Plates are filled in the same loop, so entry k of each describes the same absence.
// Both benchmarks therefore format the same set of periods.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Absences;
    std::vector<TAbsencePlate> Plates;
    std::vector<QString> Debuts, Fins; // the time labels by slot

    explicit TJeu(int32_t ANombre) {
        const double premiere = TMethodesCalendrier::EncoderDate(2018, 9, 3);
        Base->ParametresAnnee->SetPremiereDate(premiere);
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2019, 7, 5));
        Base->LibellesHorairesEssai();
        // Slot k runs from hour 8 + k to hour 9 + k, so slot 0 is 08h00 to 09h00 and slot 9 ends
        // at 18h00.
        for (uint32_t k = 0; k < 10; ++k) {
            Debuts.push_back(QString::asprintf("%02uh00", 8 + k));
            Fins.push_back(QString::asprintf("%02uh00", 9 + k));
        }
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        const uint32_t motif = Base->XiMotifAbsenceEleve->Creer(m);
        std::vector<uint32_t> eleves;
        for (int32_t i = 0; i < 500; ++i)
            eleves.push_back(Base->CreerEleve(u"E%1"_s.arg(i, 3, 10, u'0')));
        TRequetesPlaces &places = *Base->RequetesPlaces;
        for (int32_t i = 0; i < ANombre; ++i) {
            // Weekdays only, each pupil's absences on days of their own.
            const int32_t rang = i / 500, semaine = rang / 4, jour = rang % 4;
            // Each run of 500 absences moves on one day, Monday to Thursday, then on to the next
            // week. For i = 5502, rang is 11, semaine 2 and jour 3, which gives Thursday 20
            // September 2018. As 5502 is divisible by 3, the absence ends on Friday the 21st.
            const double debut = premiere + semaine * 7 + jour;
            const double fin = debut + (i % 3 == 0 ? 1 : 0);
            // The first slot is at most 4 and the last at least 5, so a one-day absence can't end
            // before it starts. With i = 5502 the slots are 2 and 7, or 10h00 to 16h00.
            const uint32_t slotDebut = uint32_t(i % 5), slotFin = uint32_t(5 + i % 5);
            TypeAbsenceEleve r;
            Base->XiAbsenceEleve->ValeursParDefautDe(r);
            r.NumeroEleve = eleves[size_t(i % 500)];
            r.NumeroMotif = motif;
            // A place of the year is the first place of its day plus the slot, so the slot has to
            // stay below the number of places in a day.
            r.PlaceDebut = uint32_t(places.PremierePlaceAnnuelleDeDate(debut)) + slotDebut;
            r.PlaceFin = uint32_t(places.PremierePlaceAnnuelleDeDate(fin)) + slotFin;
            Absences.push_back(Base->XiAbsenceEleve->Creer(r));
            Plates.push_back({debut, fin, slotDebut, slotFin});
        }
    }
};

// Only the last size asked for is kept. The old school is destroyed before the next is built, so
// two never sit in memory together, and a reference returned earlier dies when another size is
// requested.
TJeu &Jeu(int32_t ANombre) {
    static std::unique_ptr<TJeu> jeu;
    static int32_t nombre = -1;
    if (nombre != ANombre) {
        jeu.reset();
        jeu = std::make_unique<TJeu>(ANombre);
        nombre = ANombre;
    }
    return *jeu;
}

void BM_PeriodesAbsences(benchmark::State &AEtat) {
    // The school is fetched before the timed loop, so building it isn't measured.
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    TRequetesVisuAbsenceEleve &v = *jeu.Base->RequetesVisuAbsenceEleve;
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (const uint32_t a : jeu.Absences) taille += v.StrPeriode(a, true, true).size();
        // The summed length depends on every text, which keeps the compiler from dropping the
        // formatting.
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}

void BM_PeriodesAbsences_Vecteurs(benchmark::State &AEtat) {
    TJeu &jeu = Jeu(int32_t(AEtat.range(0)));
    // The format is looked up once, outside the timing, while the dates are formatted anew for
    // each absence.
    const QString format = TUtilitaireDate::GetFormatDateCourt(true, true);
    for (auto _ : AEtat) {
        qsizetype taille = 0;
        for (const TAbsencePlate &a : jeu.Plates) {
            const QString debut = FormaterDate(format, a.Debut);
            const QString texte =
                a.Debut == a.Fin
                    ? u"le %1 de %2 à %3"_s.arg(debut, jeu.Debuts[a.SlotDebut], jeu.Fins[a.SlotFin])
                    : u"du %1 à %2 au %3 à %4"_s.arg(debut, jeu.Debuts[a.SlotDebut],
                                                     FormaterDate(format, a.Fin),
                                                     jeu.Fins[a.SlotFin]);
            taille += texte.size();
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
} // namespace

// Range keeps both bounds and adds the powers of two between them, so the sizes are 5000, 8192,
// 16384 and 20000.
BENCHMARK(BM_PeriodesAbsences)
    ->RangeMultiplier(2)
    ->Range(5000, 20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeriodesAbsences_Vecteurs)
    ->RangeMultiplier(2)
    ->Range(5000, 20000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);
