// One best-place evaluation of a two-slot council with 12 and 24 teachers, each with 25
// one-slot courses in a session of 5 days of 10 slots (every fourth teacher mandatory),
// beside the plainest code doing the same work: each teacher's occupied slots marked in a
// std::bitset, then the places scanned for the mandatory ones' conflicts and the number of
// courses in the way. Both the whole evaluation (read from the tables, built, asked) and
// the query alone on a built evaluation are measured against the matching baseline.
#include "calc/conseils/EvaluateurConseil.h"
#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"

#include "core/dates/Calendrier.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesDomaines.h"

#include "calc/SessionConseilBench.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <vector>

using namespace EvaluationConseils;

namespace {

constexpr uint32_t KJours = 5, KHoraires = 10, KDuree = 2, KCoursParProf = 25;

// Profs and Obligatoires run in parallel: the same index designates the same teacher, and
// ParcourirPlaces relies on it when it combines them with the occupations.
struct TEcoleConseil {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Session = 0, Cours = 0;
    std::vector<uint32_t> Profs;
    std::vector<bool> Obligatoires;

    explicit TEcoleConseil(int ANombreProfs) {
        Session = CreerAnneeEtSessionConseilBench(*Base, KJours, KHoraires);
        // The council's course is still to be placed, so its place 0 is only a filler and must not
        // count as an occupation; LireOccupations leaves it out.
        Cours = NouveauCours(0, KDuree, ConseilDeClasse, APoser);
        TypeConseilDeClasse k = Base->XiConseilDeClasse->Defaut();
        k.NumeroSession = Session;
        k.NumeroCours = Cours;
        Base->XiConseilDeClasse->Creer(k);
        for (int i = 0; i < ANombreProfs; ++i) {
            const uint32_t p = Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul")));
            Profs.push_back(p);
            // Teachers 0, 4, 8 and so on are mandatory, which makes 3 of 12 or 6 of 24. They all
            // have an even index and so share the same occupied slots.
            Obligatoires.push_back(i % 4 == 0);
            Lier(Cours, p, Obligatoires.back());
            // 25 of the 50 slots, a pattern that moves with the teacher.
            for (uint32_t k = 0; k < KCoursParProf; ++k)
                Lier(NouveauCours((k * 2 + uint32_t(i) % 2 + k / 5) % (KJours * KHoraires), 1,
                                  EnseignementNormal, Pose),
                     p, true);
        }
    }
    uint32_t NouveauCours(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut,
                          TypeEtatCours AEtat) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = AEtat;
            r.DomaineCours = DomainePlein;
        });
    }
    // LierAuCours creates the relation and returns its number; the mandatory flag is then set on a
    // copy, which Modifier writes back.
    void Lier(uint32_t ACours, uint32_t AProf, bool AObligatoire) {
        const uint32_t n = LierAuCours(*Base, ACours, TypeGenreRessource::Professeur, AProf);
        TypeRelationCoursRessource l = Base->XiRelationCoursRessource->GetExistant(n);
        l.RessourceObligatoire = AObligatoire;
        Base->XiRelationCoursRessource->Modifier(n, l);
    }
};

using TBits = std::bitset<KJours * KHoraires>;

// The first start of fewest courses in the way among those no mandatory teacher has taken.
uint32_t ParcourirPlaces(const std::vector<TBits> &AOccupations,
                         const std::vector<bool> &AObligatoires) {
    // 50 is one past the last slot and is returned when every start is blocked. The initial value
    // is the largest unsigned number, so the first unblocked start is accepted whatever its count.
    uint32_t meilleure = KJours * KHoraires, valeur = ~0u;
    for (uint32_t j = 0; j < KJours; ++j)
        for (uint32_t h = 0; h + KDuree <= KHoraires; ++h) {
            // n counts occupied slots per teacher, so a teacher busy on both slots of the council
            // adds 2. With 12 teachers, the starts of days 0 and 1 each meet a mandatory teacher;
            // start 20 is free for the even teachers and meets the 6 odd ones on slot 20, so n =
            // 6.
            uint32_t n = 0;
            bool bloque = false;
            for (size_t r = 0; r < AOccupations.size(); ++r)
                for (uint32_t k = 0; k < KDuree; ++k)
                    if (AOccupations[r][j * KHoraires + h + k]) {
                        ++n;
                        bloque = bloque || AObligatoires[r];
                    }
            // The strict comparison keeps the earliest of equal starts: 31 and 42 also give 6 with
            // 12 teachers, but 20 stays the answer.
            if (!bloque && n < valeur) {
                valeur = n;
                meilleure = j * KHoraires + h;
            }
        }
    return meilleure;
}

// Builds one bitset per teacher, in the order of Profs, by going from the teacher's relations to
// their courses.
std::vector<TBits> LireOccupations(TEcoleConseil &AE) {
    std::vector<TBits> r(AE.Profs.size());
    for (size_t i = 0; i < AE.Profs.size(); ++i)
        for (uint32_t n : AE.Base->XiRelationCoursRessource->RelationsDeRessourceSurDomaine(
                 TypeGenreRessource::Professeur, AE.Profs[i], DomainePlein)) {
            const uint32_t c = AE.Base->XiRelationCoursRessource->GetExistant(n).NumeroCours;
            const TypeCours &x = AE.Base->XiCours->GetExistant(c);
            // Counting the council itself would make its own participants unavailable at its
            // filler place, and a course that is not placed occupies no slot.
            if (c == AE.Cours || x.Etat != Pose) continue;
            // Setting a bit twice changes nothing, so courses sharing a slot, as when the pattern
            // wraps back to 0, count once for the teacher.
            for (uint32_t k = 0; k < x.Duree; ++k) r[i].set(x.Place + k);
        }
    return r;
}

// The evaluation is created inside the loop, so reading the tables and building are measured along
// with the question. BM_PlatMeilleurePlace is its counterpart and likewise rereads the occupations
// in each round.
void BM_EvaluationMeilleurePlace(benchmark::State &AState) {
    TEcoleConseil e(int(AState.range(0)));
    uint32_t place = 0;
    for (auto _ : AState) {
        const TPtr<TEvaluationConseil> v =
            TEvaluateurConseil::CreerEvaluationMeilleurePlace(*e.Base, e.Cours, e.Session, {});
        bool trouve = false;
        place = v->MeilleurePlace(trouve);
        benchmark::DoNotOptimize(place);
    }
    // The place found is published by all four benchmarks, so the answer of an evaluation can be
    // compared with that of its baseline.
    AState.counters["place"] = double(place);
}
BENCHMARK(BM_EvaluationMeilleurePlace)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

void BM_PlatMeilleurePlace(benchmark::State &AState) {
    TEcoleConseil e(int(AState.range(0)));
    uint32_t place = 0;
    for (auto _ : AState) {
        place = ParcourirPlaces(LireOccupations(e), e.Obligatoires);
        benchmark::DoNotOptimize(place);
    }
    AState.counters["place"] = double(place);
}
BENCHMARK(BM_PlatMeilleurePlace)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

// The query alone, on an evaluation built once.
void BM_RequeteMeilleurePlace(benchmark::State &AState) {
    TEcoleConseil e(int(AState.range(0)));
    // Built before the loop and declared after e, so the evaluation is released before the base it
    // was made from.
    const TPtr<TEvaluationConseil> v =
        TEvaluateurConseil::CreerEvaluationMeilleurePlace(*e.Base, e.Cours, e.Session, {});
    uint32_t place = 0;
    for (auto _ : AState) {
        bool trouve = false;
        place = v->MeilleurePlace(trouve);
        benchmark::DoNotOptimize(place);
    }
    AState.counters["place"] = double(place);
}
BENCHMARK(BM_RequeteMeilleurePlace)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

// The counterpart of BM_RequeteMeilleurePlace: the occupations are read once before the loop, and
// only the scan of the places is timed.
void BM_PlatParcoursPlaces(benchmark::State &AState) {
    TEcoleConseil e(int(AState.range(0)));
    const std::vector<TBits> occupations = LireOccupations(e);
    uint32_t place = 0;
    for (auto _ : AState) {
        place = ParcourirPlaces(occupations, e.Obligatoires);
        benchmark::DoNotOptimize(place);
    }
    AState.counters["place"] = double(place);
}
BENCHMARK(BM_PlatParcoursPlaces)->Arg(12)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace
