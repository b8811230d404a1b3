// The marks of 60 candidate teachers for one placed council (each teacher with 25 one-slot
// courses in a session of 5 days of 10 slots), beside one evaluation of that council at its
// place with the 60 teachers as its participants: the candidates' query costs a copy of the
// course, the candidates' relations and one such evaluation, all rolled back.
#include "calc/conseils/DiagnosticRessourcesDeConseil.h"
#include "calc/conseils/EvaluateurConseil.h"
#include "calc/contrats/ServiceConseilDeClasse.h"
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

#include <vector>

using namespace EvaluationConseils;

namespace {

// The session has 5 * 10 = 50 slots, numbered day by day: slot 12 is the third slot of day 1.
constexpr uint32_t KJours = 5, KHoraires = 10, KCoursParProf = 25, KCandidats = 60;

// Only the copy of the council is asked of the service here.
class TServiceConseilCopie : public TObjetInterfacable, public IServiceConseilDeClasse {
    TAV_INTERFACES(TServiceConseilCopie, TObjetInterfacable, IServiceConseilDeClasse)
public:
    explicit TServiceConseilCopie(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // The row is created from the council exactly as the caller prepared it, and its number goes
    // back through the reference parameter.
    void CreerSurModele(TypeConseilDeClasse &AConseil, uint32_t &ANumeroCree) override {
        ANumeroCree = FBase.XiConseilDeClasse->Creer(AConseil);
    }
    // Answers with a failure whatever the arguments, and the two removals below do nothing: this
    // service can create a council but cannot change one.
    TypeResultatsModificationConseil
    AjouterRessourceEx(uint32_t, TypeGenreRessourceEx, uint32_t, bool,
                       const TypeOptionsModificationConseil &) override {
        return {rmcKO};
    }
    void SupprimerRessourceEx(uint32_t, TypeGenreRessourceEx, uint32_t) override {}
    void SupprimerMaintiensDeCoursSousConseil(uint32_t, bool) override {}

private:
    // A plain reference, which does not keep the base alive: the base must outlive the service.
    TBaseViVur &FBase;
};

// Holds two councils at the same place. Cours has no teacher and receives the candidates' query,
// while CoursComplet is linked to all 60 teachers for the direct evaluation.
struct TEcoleCandidats {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TServiceConseilCopie> Service;
    uint32_t Session = 0, Cours = 0, CoursComplet = 0;

    TEcoleCandidats() {
        Service = Creer<TServiceConseilCopie>(*Base);
        // The service is registered under the interface's identifier. The cast selects the
        // IServiceConseilDeClasse part of the object, because the class has several bases and the
        // pointer stored must be that of the interface.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceConseilDeClasse::IID,
            TPtr<IInterface>(static_cast<IServiceConseilDeClasse *>(Service.get())));
        Session = CreerAnneeEtSessionConseilBench(*Base, KJours, KHoraires);
        Cours = Conseil();
        CoursComplet = Conseil();
        for (uint32_t i = 0; i < KCandidats; ++i) {
            const uint32_t p = Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("P%1").arg(i), QStringLiteral("Paul")));
            LierAuCours(*Base, CoursComplet, TypeGenreRessource::Professeur, p);
            // Even teachers take 0, 2, 4, 6, 8 on day 0, then 11, 13, ..., 19 on day 1, as k / 5
            // shifts each group of five by one slot; odd teachers are one slot later. The modulo
            // keeps the last ones in the session: k = 23 gives 46 + 4 = 50, hence slot 0.
            for (uint32_t k = 0; k < KCoursParProf; ++k)
                LierAuCours(*Base,
                            NouveauCours((k * 2 + i % 2 + k / 5) % (KJours * KHoraires), 1,
                                         EnseignementNormal),
                            TypeGenreRessource::Professeur, p);
        }
    }
    uint32_t Conseil() {
        // The council covers slots 12 and 13. Each teacher has a course on one of them, 13 for the
        // even ones (k = 6) and 12 for the odd ones (k = 5), so all the candidates meet a conflict
        // there. The 12 is repeated in BM_EvaluationConseilALaPlace and must stay equal to it.
        const uint32_t c = NouveauCours(12, 2, ConseilDeClasse);
        TypeConseilDeClasse k = Base->XiConseilDeClasse->Defaut();
        k.NumeroSession = Session;
        k.NumeroCours = c;
        Base->XiConseilDeClasse->Creer(k);
        return c;
    }
    uint32_t NouveauCours(uint32_t APlace, uint32_t ADuree, TypeStatutCours AStatut) {
        return CreerCours(*Base, DomainePlein, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.Duree = ADuree;
            r.Etat = Pose;
            r.DomaineCours = DomainePlein;
        });
    }
};

// The school and the diagnostic object are built before the timed loop, so only the query and the
// count of its marks are measured.
void BM_DiagnosticCandidatsConseil(benchmark::State &AState) {
    TEcoleCandidats e;
    TDiagnosticRessourcesDeConseil d(*e.Base, e.Session, ProfesseurEx, DomainePlein, {});
    size_t marques = 0;
    for (auto _ : AState) {
        const auto r = d.GetDiagsToutesCandidates(e.Cours, 0);
        // Reset in each round, so the counter published after the loop is the number of marked
        // candidates of one query and not a sum over the rounds.
        marques = 0;
        for (const auto &[n, x] : r) marques += x.Diagnostics.EstVide() ? 0 : 1;
        benchmark::DoNotOptimize(marques);
    }
    AState.counters["marques"] = double(marques);
    // The rate would be candidates per second; inverted, it is the time per candidate, expressed
    // in seconds. A round of 1.2 ms over 60 candidates gives 0.00002, that is 20 microseconds.
    AState.counters["par_candidat_us"] =
        benchmark::Counter(double(AState.iterations()) * KCandidats,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiagnosticCandidatsConseil)->Unit(benchmark::kMicrosecond);

// The council with the same 60 teachers, evaluated once at its place.
void BM_EvaluationConseilALaPlace(benchmark::State &AState) {
    TEcoleCandidats e;
    size_t elements = 0;
    for (auto _ : AState) {
        // The evaluation is built in each round, so its reading of the base is measured together
        // with the judgement of the place.
        const TPtr<TEvaluationConseil> v =
            TEvaluateurConseil::CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(
                *e.Base, e.CoursComplet, e.Session);
        const auto diag = v->CreerDiagnostic();
        // Slot 12 is where Conseil() put the course, converted here to the coordinate expected by
        // the evaluation.
        v->EvaluerPlace(v->ContexteConseil().MasterConseil().PlaceEnCoord(12), *diag, false);
        elements = diag->TousElements().size();
        benchmark::DoNotOptimize(elements);
    }
    AState.counters["elements"] = double(elements);
}
BENCHMARK(BM_EvaluationConseilALaPlace)->Unit(benchmark::kMicrosecond);

} // namespace
