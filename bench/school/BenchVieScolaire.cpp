// The school-life span walks over a year of 2,000 pupils: AbsencesChevauchant over about
// 40,000 absences, DispensesSurPlaces over 4,000 exemptions, PunitionsDEleveEntreDates over
// 20,000 punishments; each beside a linear scan of a std::vector of the same records. The
// spans are one day (ten places) starting at 5 %, 50 % and 95 % of the year.
#include "core/Core.h"
#include "data/Data.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/OrigineCreationMotifAbsenceEleve.h"
#include "school/viescolaire/Punition.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Initialises core, data and school in that order when its one object is built.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
    }
};
// Built during static initialisation, so the libraries are ready when a benchmark first calls
// Jeu() and creates the base.
const TDemarrage Demarrage;

constexpr int NombreEleves = 2000;
constexpr uint32_t PlacesParJour = 10;
constexpr uint32_t NombreJours = 180;
// 10 x 180 = 1,800 places, numbered from 0 to 1,799 in the draws below.
constexpr uint32_t NombrePlaces = PlacesParJour * NombreJours;
constexpr int AbsencesParEleve = 20;
constexpr int DispensesParEleve = 2;
constexpr int PunitionsParEleve = 10;

// Each record goes both into the base and, with the number it received there, into a vector, so
// that the scans search the same data as the queries and return the same kind of result.
struct TJeu {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    std::vector<uint32_t> Eleves;
    std::vector<std::pair<uint32_t, TypeAbsenceEleve>> Absences;
    std::vector<std::pair<uint32_t, TypeDispense>> Dispenses;
    std::vector<std::pair<uint32_t, TypePunition>> Punitions;

    TJeu() {
        // This one account number is shared by the staff member and all the pupils.
        const uint32_t login = Base->CreerAuthentifiant(u"vs"_s);
        TypeMotifAbsenceEleve motif;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, motif);
        motif.Libelle = u"Motif non encore connu"_s;
        Base->XiMotifAbsenceEleve->Creer(motif);
        TypePersonnel personnel;
        Base->XiPersonnel->ValeursParDefautDe(personnel);
        personnel.Nom = u"Martin"_s;
        personnel.NumeroAuthentifiant = personnel.NumeroAuthentifiantENT = login;
        const uint32_t auteur = Base->XiPersonnel->Creer(personnel);
        std::vector<uint32_t> matieres;
        for (int m = 0; m < 10; ++m) {
            TypeMatiere r;
            Base->XiMatiere->ValeursParDefautDe(r);
            r.Libelle = r.Code = u"M%1"_s.arg(m);
            matieres.push_back(Base->XiMatiere->Creer(r));
        }
        TypeNaturePunition nature;
        Base->XiNaturePunition->ValeursParDefautDe(nature);
        nature.Libelle = u"Retenue"_s;
        const uint32_t retenue = Base->XiNaturePunition->Creer(nature);

        // A fixed seed makes the records the same on each run. The three kinds of record share the
        // generator, so changing the draws of one changes the others too.
        std::mt19937 alea(11);
        for (int i = 0; i < NombreEleves; ++i) {
            TypeEleve e;
            Base->XiEleve->ValeursParDefautDe(e);
            e.Nom = u"E%1"_s.arg(i);
            e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = login;
            const uint32_t eleve = Base->XiEleve->Creer(e);
            Eleves.push_back(eleve);
            // One start in each twentieth of the year: a pupil's starts never meet.
            for (int k = 0; k < AbsencesParEleve; ++k) {
                TypeAbsenceEleve a;
                Base->XiAbsenceEleve->ValeursParDefautDe(a);
                a.NumeroEleve = eleve;
                // 1,800 / 20 = 90 places per slice: absence k = 3 starts between 270 and 359.
                a.PlaceDebut = uint32_t(k) * (NombrePlaces / AbsencesParEleve) +
                               alea() % (NombrePlaces / AbsencesParEleve);
                // The end is inclusive and 0 to 19 places after the start. An absence may thus run
                // into the next one, such as 89 to 108 followed by a start at 90, and the last may
                // end after place 1,799.
                a.PlaceFin = a.PlaceDebut + alea() % 20;
                Absences.emplace_back(Base->XiAbsenceEleve->Creer(a), a);
            }
            for (int k = 0; k < DispensesParEleve; ++k) {
                TypeDispense d{};
                d.NumeroEleve = eleve;
                d.NumeroMatiere = matieres[size_t(alea() % matieres.size())];
                // The first exemption starts between 0 and 599 and the second between 900 and
                // 1,499. With an end 10 to 209 places later, the first is over by place 808, so
                // the two of a pupil never overlap.
                d.PlaceDebut = uint32_t(k) * (NombrePlaces / 2) + alea() % 600;
                d.PlaceFin = d.PlaceDebut + 10 + alea() % 200;
                d.GenreIndividu = GIA_Personnel;
                d.NumeroIndividu = auteur;
                Dispenses.emplace_back(Base->XiDispense->Creer(d), d);
            }
            for (int k = 0; k < PunitionsParEleve; ++k) {
                TypePunition p{};
                p.NumeroEleve = eleve;
                p.NumeroNaturePunition = retenue;
                // A whole day number among 180 consecutive ones, with no time of day; two
                // punishments of a pupil may share a date.
                p.DateDemande = 45000 + alea() % NombreJours;
                Punitions.emplace_back(Base->XiPunition->Creer(p), p);
            }
        }
    }
};

TJeu &Jeu() {
    static TJeu jeu;
    return jeu;
}

// The argument is where the span starts, in hundredths of the year.
uint32_t DebutSpan(const benchmark::State &AState) {
    // Multiplying before dividing keeps the precision of integers: 5 gives 8,950 / 100 = 89, 50
    // gives 895 and 95 gives 1,700. Taking one day off the year first lets even an argument of 100
    // end on the last place, 1,799.
    return uint32_t(AState.range(0)) * (NombrePlaces - PlacesParJour) / 100;
}

// Both bounds are inclusive, hence the - 1: from 89 the span goes to 98, ten places.
void AbsencesChevauchant(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    const uint32_t debut = DebutSpan(AState);
    for (auto _ : AState)
        benchmark::DoNotOptimize(
            jeu.Base->XiAbsenceEleve->AbsencesChevauchant(debut, debut + PlacesParJour - 1));
}
BENCHMARK(AbsencesChevauchant)->Arg(5)->Arg(50)->Arg(95)->Unit(benchmark::kMicrosecond);

void AbsencesChevauchantVecteur(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    const uint32_t debut = DebutSpan(AState), fin = debut + PlacesParJour - 1;
    for (auto _ : AState) {
        // The result vector is built anew in each iteration, so its allocations are timed along
        // with the scan.
        std::vector<uint32_t> r;
        for (const auto &[n, a] : jeu.Absences)
            if (a.PlaceDebut <= fin && a.PlaceFin >= debut) r.push_back(n);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(AbsencesChevauchantVecteur)->Arg(5)->Arg(50)->Arg(95)->Unit(benchmark::kMicrosecond);

// Exemptions end at place 1,708 at the latest, so the span at 95 %, 1,700 to 1,709, meets very few
// of them, whereas many are running at 5 %.
void DispensesSurPlaces(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    const uint32_t debut = DebutSpan(AState);
    for (auto _ : AState)
        benchmark::DoNotOptimize(
            jeu.Base->XiDispense->DispensesSurPlaces(debut, debut + PlacesParJour - 1));
}
BENCHMARK(DispensesSurPlaces)->Arg(5)->Arg(50)->Arg(95)->Unit(benchmark::kMicrosecond);

// The same overlap test as for absences, over the 4,000 exemptions, whatever the position of the
// span.
void DispensesSurPlacesVecteur(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    const uint32_t debut = DebutSpan(AState), fin = debut + PlacesParJour - 1;
    for (auto _ : AState) {
        std::vector<uint32_t> r;
        for (const auto &[n, d] : jeu.Dispenses)
            if (d.PlaceDebut <= fin && d.PlaceFin >= debut) r.push_back(n);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(DispensesSurPlacesVecteur)->Arg(5)->Arg(50)->Arg(95)->Unit(benchmark::kMicrosecond);

// One week of one pupil, the pupils taken in turn.
void PunitionsDEleveEntreDates(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    size_t i = 0;
    for (auto _ : AState) {
        // The start runs over the first 173 days, so the week ends by day index 178 and stays
        // within the year. 173 and 2,000 share no factor, so a pupil comes back with a different
        // week each time.
        const double debut = 45000 + double(i % (NombreJours - 7));
        benchmark::DoNotOptimize(jeu.Base->XiPunition->PunitionsDEleveEntreDates(
            jeu.Eleves[i % jeu.Eleves.size()], debut, debut + 6));
        ++i;
    }
}
BENCHMARK(PunitionsDEleveEntreDates)->Unit(benchmark::kMicrosecond);

// Uses the same sequence of pupils and weeks as the query above, so both answer the same
// questions.
void PunitionsDEleveEntreDatesVecteur(benchmark::State &AState) {
    TJeu &jeu = Jeu();
    size_t i = 0;
    for (auto _ : AState) {
        const double debut = 45000 + double(i % (NombreJours - 7)), fin = debut + 6;
        const uint32_t eleve = jeu.Eleves[i % jeu.Eleves.size()];
        std::vector<uint32_t> r;
        // The scan goes through all 20,000 punishments although a pupil has only ten. Both dates
        // are inclusive, which makes seven days from debut to debut + 6.
        for (const auto &[n, p] : jeu.Punitions)
            if (p.NumeroEleve == eleve && p.DateDemande >= debut && p.DateDemande <= fin)
                r.push_back(n);
        benchmark::DoNotOptimize(r);
        ++i;
    }
}
BENCHMARK(PunitionsDEleveEntreDatesVecteur)->Unit(benchmark::kMicrosecond);
} // namespace
