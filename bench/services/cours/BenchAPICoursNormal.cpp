// The course facade's own cost: a placement through it beside the same placement made on
// the placement service directly, and an unplacing of 100 courses in one call beside 100
// calls of one course. The placement service is a stand-in that writes the course row, so
// that the figures measure the facade (events, cursors, locks), not the placement engine.
#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/cours/APICoursNormal.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/substituts/APISubstitut.h"
#include "services/support/FauxServicesCours.h"

#include "services/Services.h"

#include "calc/Calc.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/Data.h"
#include "data/publication/PublisherBaseXi.h"

#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

namespace {

// The constructor is the whole of the type: building one object runs the layers' initialisers in a
// fixed order, from the core up to the business services.
struct TDemarrage {
    TDemarrage() {
        InitialiserCore();
        InitialiserData();
        InitialiserSchool();
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};
// The object is a function-local static, so the initialisers run once in the process, at the first
// call, however many fixtures are built afterwards.
const TDemarrage &Demarrage() {
    static const TDemarrage d;
    return d;
}

// Placing writes the row; unplacing clears its placed weeks.
class TPlacementBench : public TServiceDizudo, public IServicePlacementCoursDirect {
    TAV_INTERFACES(TPlacementBench, TServiceDizudo, IServicePlacementCoursDirect)
    TAV_CLASSE(TPlacementBench, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // The row is read, changed in a local copy and written back with Modifier, which is what makes
    // the change reach the table. The empty result reports no obstacle, and no conflict with other
    // courses is looked for.
    TypeObstaclesSuperposition Placer(const TypeDateEffet &, uint32_t ACours, uint32_t APlace,
                                      TypeGenrePeriode AQuinzaine, uint32_t,
                                      const TypeDomaine &ADomaine, const TypeDomaine &,
                                      const TypeOptionsPlacementCours &, TCardinalDynArray &,
                                      uint32_t &ANumeroFractionne, TypeRefus &ARefus) override {
        // Both output arguments are set before anything else, so the caller reads neither a split
        // course nor a refusal left over from an earlier call. The array of numbers is left as it
        // was received.
        ANumeroFractionne = 0;
        ARefus = TypeRefus();
        TypeCours c = BaseViVur()->XiCours->GetExistant(ACours);
        c.Place = APlace;
        c.Periode = AQuinzaine;
        // The product of two domains is their intersection: a course asked over all weeks gets its
        // potential weeks and no others.
        c.DomaineCours = ADomaine * c.DomainePotentiel;
        c.Etat = Pose;
        BaseViVur()->XiCours->Modifier(ACours, c);
        return {};
    }
    TypeObstaclesSuperposition PoserFils(const TypeDateEffet &, uint32_t, uint32_t,
                                         TypeGenrePeriode, uint32_t, const TypeDomaine &,
                                         const TypeOptionsPlacementCours &, TCardinalDynArray &,
                                         TypeRefus &) override {
        return {};
    }
    // The difference takes the given weeks out of the placed ones. The state becomes APoser
    // whatever weeks remain, while Place and Periode keep their last values.
    TypeRefusMultiple Deposer(const TypeDateEffet &, std::span<const uint32_t> ACours,
                              const TypeDomaine &ADomaine, const TypeDomaine &,
                              const TypeOptionsDeposeCours &) override {
        for (const uint32_t n : ACours) {
            TypeCours c = BaseViVur()->XiCours->GetExistant(n);
            c.DomaineCours = c.DomaineCours - ADomaine;
            c.Etat = APoser;
            BaseViVur()->XiCours->Modifier(n, c);
        }
        return {};
    }
    TypeRefusMultiple ModifierDomaine(const TypeDateEffet &, std::span<const uint32_t>,
                                      const TypeDomaine &, const TypeDomaine &, uint32_t,
                                      TypeModeModifDomaine) override {
        return {};
    }
    void ActiverViolations(TypeOptionViolation) override {}
    void MettreAJourViolations(std::span<const uint32_t>, const TypeDomaine &, uint32_t,
                               TypeModeAuto) override {}

protected:
    // The proxy carries the interface's IID, under which the list finds this class when the
    // fixture, or a service of the list, asks for IServicePlacementCoursDirect.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServicePlacementCoursDirect::IID));
    }
};

struct TBaseFacade {
    TPtr<TBaseEcoleEssai> Base;
    // The base is given the address of this member, so the fixture has to stay where it was built
    // for as long as the base uses the list.
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCours> Api;
    TPtr<IServicePlacementCoursDirect> Placement;
    TCardinalDynArray Cours;

    // The layers are initialised before the base is created. The services then enter the list, and
    // only after that are they asked for by interface.
    explicit TBaseFacade(int32_t ANombreCours) {
        Demarrage();
        Base = CreerBaseEcoleEssai();
        // A fixed year of 303 days, a little over 43 weeks, gives each run the same calendar
        // whatever the day it is run on.
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TPlacementBench>(&Liste, Base.get());
        ::Creer<TFauxSubstitutDirect>(&Liste, Base.get());
        ::Creer<TAPISubstitut>(&Liste, Base.get());
        ::Creer<TAPICoursNormal>(&Liste, Base.get());
        // The extension is looked up in the list, so TAPISubstitut has to be created before this
        // point. It is registered under an IID, and the destructor removes it by the same one.
        Base->DictionnaireExtensions().AjouterExtension(IServiceSubstitut::IID,
                                                        Liste.GetService<IServiceSubstitut>());
        Api = Liste.GetService<IServiceCours>();
        Placement = Liste.GetService<IServicePlacementCoursDirect>();
        // The courses are created through the service once the list is complete. The resource list
        // is empty, so they hold no class.
        Cours = Liste.GetService<IServiceCoursDirect>()->CreerCoursSimples(
            ANombreCours, TypeGenrePeriode::SemaineAB, DomainePlein, 1,
            Base->XiCours->Defaut().NumeroMatiere, {}, TypeGenreRessource::Classe, 0, true, 0, {});
    }
    // The teardown undoes the constructor from its end: the extension goes first, then the
    // fixture's own references, then the services. The base forgets the list last but still here,
    // because Liste is destroyed before Base and the base would otherwise be left with the address
    // of a dead object.
    ~TBaseFacade() {
        Base->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
        Api.reset();
        Placement.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

// The facade: before and after events, cursors saved, resource events, the placement.
void BM_PlacerParLaFacade(benchmark::State &AState) {
    TBaseFacade f(1);
    const uint32_t c = f.Cours.first();
    uint32_t place = 0;
    // The place runs from 0 to 39 and starts again at 0 on the 41st pass, so two passes in a row
    // never ask for the same place and each write changes the row.
    for (auto _ : AState) {
        const TypeResultatPlacement r =
            f.Api->Placer(TypeDateEffet::MakeAnnuelAction, c, place++ % 40,
                          TypeGenrePeriode::SemaineAB, 0, DomainePlein, {});
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlacerParLaFacade);

// The same placement on the placement service itself.
void BM_PlacerSansFacade(benchmark::State &AState) {
    TBaseFacade f(1);
    const uint32_t c = f.Cours.first();
    uint32_t place = 0;
    // The places follow the same sequence as in the facade's benchmark, so the two differ by the
    // path of the call and not by the rows written.
    for (auto _ : AState) {
        // The output arguments are built anew in each pass, so the array starts empty and its
        // construction is part of the time measured.
        TCardinalDynArray cousins;
        uint32_t fractionne = 0;
        TypeRefus refus;
        const TypeObstaclesSuperposition r = f.Placement->Placer(
            TypeDateEffet::MakeAnnuelAction, c, place++ % 40, TypeGenrePeriode::SemaineAB, 0,
            DomainePlein, TypeDomaine(), {}, cousins, fractionne, refus);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlacerSansFacade);

// The same placement with, written by hand, the events the facade owes: the API block, the
// course's before-event (its record handed over, held), the after-path switched off during
// the call, the after-event with its record. What the facade adds beyond this is its own.
void BM_PlacerAvecEvenementsSansFacade(benchmark::State &AState) {
    TBaseFacade f(1);
    const uint32_t c = f.Cours.first();
    TPublisherBaseXi &p = f.Base->Publisher();
    uint32_t place = 0;
    for (auto _ : AState) {
        p.BloquerApi();
        // The record is copied into a shared object before the placing, so the event keeps the old
        // place even though the row is rewritten just after.
        p.Notifier(TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 3, c),
                   std::make_shared<const TypeCours>(f.Base->XiCours->GetExistant(c)));
        const TCheminEvenement apres =
            TPublisherStd::CheminApi(TAPICoursNormal::CanalCours(), 4, c);
        p.ActivationEvenement(apres, false);
        TCardinalDynArray cousins;
        uint32_t fractionne = 0;
        TypeRefus refus;
        const TypeObstaclesSuperposition r = f.Placement->Placer(
            TypeDateEffet::MakeAnnuelAction, c, place++ % 40, TypeGenrePeriode::SemaineAB, 0,
            DomainePlein, TypeDomaine(), {}, cousins, fractionne, refus);
        // The path is switched on again, and the API block lifted, before the after-event is sent
        // on that same path.
        p.ActivationEvenement(apres, true);
        p.DebloquerApi();
        // The row is read a second time, since the record of the after-event has to show the place
        // just written.
        p.Notifier(apres, std::make_shared<const TypeCours>(f.Base->XiCours->GetExistant(c)));
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlacerAvecEvenementsSansFacade);

// 100 courses unplaced in one call of the facade: one lock of each kind, one block.
void BM_DeposerCentEnUnAppel(benchmark::State &AState) {
    TBaseFacade f(100);
    for (auto _ : AState) {
        const TypeRefusMultiple r =
            f.Api->Deposer(TypeDateEffet::MakeAnnuelAction, f.Cours, DomainePlein, {});
        benchmark::DoNotOptimize(r);
    }
    // Counting 100 items per pass gives a rate per course, which can be read directly against the
    // benchmark making one call per course.
    AState.SetItemsProcessed(AState.iterations() * 100);
}
BENCHMARK(BM_DeposerCentEnUnAppel);

// The same 100 courses, one call each.
void BM_DeposerCentUnParUn(benchmark::State &AState) {
    TBaseFacade f(100);
    for (auto _ : AState) {
        // One pass is the whole walk over the 100 courses, so its time compares with that of the
        // single call, and the item count below is the same.
        for (const uint32_t c : f.Cours) {
            const TypeRefus r =
                f.Api->DeposerCours(TypeDateEffet::MakeAnnuelAction, c, DomainePlein, {});
            benchmark::DoNotOptimize(r);
        }
    }
    AState.SetItemsProcessed(AState.iterations() * 100);
}
BENCHMARK(BM_DeposerCentUnParUn);

} // namespace
