// The course service's creation, deletion and splitting, each beside the plainest code doing
// the same rows with the table layer's checked writes; the splitting of one course on bases
// of growing size; the period change of a calendar's courses on bases of growing size; the
// resource changes of courses, beside plain copies of the rows with the same checks and beside
// the same rows written one transaction per course.
#include "services/contrats/FacadeCours.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/socle/ProxyServiceLocal.h"

#include "services/Services.h"

#include "calc/Calc.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "calc/ServiceCoursNonSimule.h"
#include "school/BaseEcoleEssai.h"
#include "school/School.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Calendrier.h"
#include "school/classes/Site.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/Data.h"

#include "core/Core.h"
#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The initialisers run in the constructor, in the order written, so that holding a reference to
// the object means that the layers are ready.
struct TDemarrageCours {
    TDemarrageCours() {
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
// The static is built by the first fixture and found ready by the later ones, so no benchmark
// counts the start-up in its loop.
const TDemarrageCours &DemarrageCours() {
    static const TDemarrageCours d;
    return d;
}

// The course facade as the course service needs it here: resources written with the table's
// checked write, unplacing putting the course back on the waiting list.
class TFacadeBench : public TServiceDizudo, public TServiceCoursNonSimule {
    TAV_INTERFACES(TFacadeBench, TServiceDizudo, IServiceCours)
    TAV_CLASSE(TFacadeBench, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    // Only the state changes here: the weeks, unnamed in the signature, are ignored, and the
    // course keeps its place and its domain.
    TypeRefusMultiple Deposer(const TypeDateEffet &, std::span<const uint32_t> ACours, TypeDomaine,
                              const TypeOptionsDeposeCours &) override {
        for (uint32_t c : ACours) {
            TypeCours r = BaseViVur()->XiCours->GetExistant(c);
            r.Etat = APoser;
            BaseViVur()->XiCours->Modifier(c, r);
        }
        return {};
    }
    // One relation is written per pair of course and resource, so 2 courses and 3 resources give 6
    // rows. An empty list of either kind writes nothing, and the result reports no refusal.
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                        TypeGenreRessource AGenre,
                                        std::span<const uint32_t> ARessources,
                                        TypeDomaine ADomaine) override {
        for (uint32_t c : ACours)
            for (uint32_t res : ARessources) {
                // Starting from the table's defaults leaves the fields not set below with valid
                // values.
                TypeRelationCoursRessource r = BaseViVur()->XiRelationCoursRessource->Defaut();
                r.NumeroCours = c;
                r.GenreRessource = AGenre;
                r.NumeroRessource = res;
                r.DomaineRelation = ADomaine;
                BaseViVur()->XiRelationCoursRessource->Creer(r);
            }
        return {};
    }
    void ActiverViolations(std::span<const uint32_t>, TypeOptionViolation) override {}
    // From here on the methods write nothing and answer with an empty result or 0; they are there
    // because the class has to answer the whole interface.
    TypeRefus DeposerCours(const TypeDateEffet &, uint32_t, TypeDomaine,
                           const TypeOptionsDeposeCours &) override {
        return {};
    }
    TypeResultatPlacement Placer(const TypeDateEffet &, uint32_t, uint32_t, TypeGenrePeriode,
                                 uint32_t, TypeDomaine,
                                 const TypeOptionsPlacementCours &) override {
        return {};
    }
    void StockerRaisonEchec(uint32_t, TypeRaisonEchec) override {}
    void AncrerPere(uint32_t, bool) override {}
    TypeDomaine DomaineAnnulation(uint32_t, const TypePlaceEtDuree &) override { return {}; }
    uint32_t DupliquerUnique(uint32_t, TypeDomaine, uint32_t, bool) override { return 0; }
    uint32_t CreerCoursPlace(const TypeDateEffet &, const TypeCours &,
                             std::span<const TypeGenreRessourceEtNumero>,
                             const TypePlaceEtDuree &) override {
        return 0;
    }

protected:
    // Registering under the IID of IServiceCours makes this class the facade that the services of
    // the list receive when they ask for that interface.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCours::IID));
    }
};

struct TBaseCours {
    TPtr<TBaseEcoleEssai> Base;
    // The base receives a pointer to this list, so a fixture is built in place and is not moved
    // afterwards.
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceCoursDirect> Service;
    uint32_t Classes[3] = {};
    uint32_t Matiere = 0;

    // The order matters: layers, base, year, list, then the services, which are handed both the
    // list and the base. The service is looked up only after its creation.
    TBaseCours() {
        DemarrageCours();
        Base = CreerBaseEcoleEssai();
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->SetListeProxies(&Liste);
        Creer<TServiceCoursDirect>(&Liste, Base.get());
        Creer<TServiceCoursLocal>(&Liste, Base.get());
        Creer<TFacadeBench>(&Liste, Base.get());
        Service = Liste.GetService<IServiceCoursDirect>();
        // The three classes are created once, outside any transaction of the benchmarks, so the
        // rollbacks leave them in place and their numbers stay valid from one pass to the next.
        for (int i = 0; i < 3; ++i) Classes[i] = Base->CreerClasse(QStringLiteral("C%1").arg(i));
        Matiere = Base->XiCours->Defaut().NumeroMatiere;
    }
    // The reference held here is dropped before the list is emptied, and the base forgets the list
    // before Liste is destroyed. A derived fixture is torn down before this body runs, so the
    // services it holds are already released.
    ~TBaseCours() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // The courses last one slot and hold the three classes, as do those of CreerDirectement, so
    // that the two ways of creating them can be compared.
    TCardinalDynArray CreerParService(int32_t ANombre) {
        return Service->CreerCoursSimples(ANombre, TypeGenrePeriode::SemaineAB, DomainePlein, 1,
                                          Matiere, Classes, TypeGenreRessource::Classe, 0, false, 0,
                                          {});
    }
    // The same rows with the checked writes of the tables.
    TCardinalDynArray CreerDirectement(int32_t ANombre) {
        // The common values are filled in once and copied for each course; only the identifier is
        // drawn anew. For 1,000 courses this makes 1,000 course rows and 3,000 relations.
        TCardinalDynArray r;
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.DomainePotentiel = DomainePlein;
        for (int32_t i = 0; i < ANombre; ++i) {
            TypeCours e = c;
            e.IdentifiantCours = Base->XiCours->NouvelIdentifiantCours();
            // The course is created before its relations, since they need the number that Creer
            // returns.
            const uint32_t n = Base->XiCours->Creer(e);
            for (uint32_t classe : Classes) {
                TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->Defaut();
                rel.NumeroCours = n;
                rel.GenreRessource = TypeGenreRessource::Classe;
                rel.NumeroRessource = classe;
                Base->XiRelationCoursRessource->Creer(rel);
            }
            r.append(n);
        }
        return r;
    }
    // A calendar of one period per week.
    uint32_t CalendrierHebdomadaire() {
        // Returns the calendar's number. Each call creates a new calendar with 62 periods of its
        // own, so callers call it once per base or within a level that is rolled back.
        const uint32_t calendrier =
            Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Hebdo"), Hebdomadaire, 1});
        for (uint32_t s = 1; s <= 62; ++s) {
            TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
            p.OrigineCreation = OCPC_Utilisateur;
            p.Libelle = QStringLiteral("S%1").arg(s);
            // Week s is bit s of the domain, so each period holds a single bit, from bit 1 to bit
            // 62. The constant is widened to 64 bits first, because shifting a 32-bit one by 32 or
            // more is undefined.
            p.DomainePeriode.Valeur = uint64_t(1) << s;
            TypeRelationAlternancePeriodeCalendrierCalendrier r =
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
            // The period has to exist before the relation that ties it to the calendar, as the
            // relation stores the number Creer returns.
            r.NumeroPeriodeCalendrier = Base->XiPeriodeCalendrier->Creer(p);
            r.NumeroCalendrier = calendrier;
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
        }
        return calendrier;
    }
    // All the courses go to place 0 although they share the same classes: the rows are written
    // directly, without asking a placement service for conflicts.
    void Placer(const TCardinalDynArray &ACours) {
        for (uint32_t c : ACours) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.Etat = Pose;
            r.Place = 0;
            Base->XiCours->Modifier(c, r);
        }
    }
};

// Each iteration inside a level rolled back untimed; APreparer runs untimed inside it and
// hands its rows to AMesurer.
template <class B, class P, class M>
void MesurerDansTransaction(benchmark::State &AEtat, B &ABase, P &&APreparer, M &&AMesurer) {
    // The transaction is opened before the preparation, so the rollback takes away the prepared
    // rows as well as the measured ones, and each pass starts from the same base.
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        const TPtr<ITransactionBase> t = ABase.DebuterTransaction(false);
        // The result is kept in a variable, so the preparation has to return something; benchmarks
        // with nothing to prepare return 0 and ignore it.
        const auto donnees = APreparer();
        AEtat.ResumeTiming();
        AMesurer(donnees);
        AEtat.PauseTiming();
        t->Rollback();
        // The timer has to be running when the loop comes round, because the next pass begins by
        // pausing it.
        AEtat.ResumeTiming();
    }
}

// The base is built once and only the rollback is untimed, so opening the transaction counts in
// the figure, as it does in the benchmark of the tables. Each pass finds the course table as the
// fixture left it, so the cost does not grow with the passes.
void BM_CreerCoursSimples_Service(benchmark::State &AEtat) {
    TBaseCours b;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        benchmark::DoNotOptimize(b.CreerParService(int32_t(AEtat.range(0))));
        AEtat.PauseTiming();
        t->Rollback();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_CreerCoursSimples_Service)->Arg(1000)->Unit(benchmark::kMillisecond);

// Same transaction and same pauses as for the service, so the gap between the two figures comes
// from how the rows are created.
void BM_CreerCoursSimples_Tables(benchmark::State &AEtat) {
    TBaseCours b;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        benchmark::DoNotOptimize(b.CreerDirectement(int32_t(AEtat.range(0))));
        AEtat.PauseTiming();
        t->Rollback();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_CreerCoursSimples_Tables)->Arg(1000)->Unit(benchmark::kMillisecond);

// The courses are made with the tables and not with the service, and both deletion benchmarks
// prepare them this way, so they start from the same placed rows.
TCardinalDynArray CoursPlaces(TBaseCours &ABase, int32_t ANombre) {
    const TCardinalDynArray cours = ABase.CreerDirectement(ANombre);
    ABase.Placer(cours);
    return cours;
}

// The 500 courses are created and placed again before each pass, untimed, since the pass before
// rolled them back. The timed part is a single call for all of them.
void BM_Supprimer_Service(benchmark::State &AEtat) {
    TBaseCours b;
    MesurerDansTransaction(
        AEtat, *b.Base, [&] { return CoursPlaces(b, int32_t(AEtat.range(0))); },
        [&](const TCardinalDynArray &ACours) {
            benchmark::DoNotOptimize(
                b.Service->Supprimer(TypeDateEffet::MakeAnnuelAction, ACours, {}));
        });
}
BENCHMARK(BM_Supprimer_Service)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_Supprimer_Tables(benchmark::State &AEtat) {
    TBaseCours b;
    MesurerDansTransaction(
        AEtat, *b.Base, [&] { return CoursPlaces(b, int32_t(AEtat.range(0))); },
        [&](const TCardinalDynArray &ACours) {
            // The relations go before the course they refer to. Each course has three, so 500
            // courses make 1,000 deletion calls for 1,500 relations and 500 course rows.
            for (uint32_t c : ACours) {
                b.Base->XiRelationCoursRessource->Supprimer(
                    b.Base->XiRelationCoursRessource->RelationsDuCours(c));
                b.Base->XiCours->Supprimer({c});
            }
        });
}
BENCHMARK(BM_Supprimer_Tables)->Arg(500)->Unit(benchmark::kMillisecond);

// One course split on a base of range(0) courses: the cost should not follow the base.
void BM_Fractionner(benchmark::State &AEtat) {
    TBaseCours b;
    b.CalendrierHebdomadaire();
    const TCardinalDynArray cours = b.CreerParService(int32_t(AEtat.range(0)));
    // Fractionner is called on the concrete class, hence the cast. The raw pointer owns nothing:
    // the fixture's reference keeps the service alive throughout the loop.
    auto *service = dynamic_cast<TServiceCoursDirect *>(b.Service.get());
    TypeDomaine moitie;
    // Bits 1 to 20 are set, which gives the value 2097150. The course is therefore asked to split
    // at the end of week 20.
    for (uint32_t s = 1; s <= 20; ++s) moitie.Valeur |= uint64_t(1) << s;
    // The course in the middle is taken, number 50 of 100 or 750 of 1,500 counting from 0, so that
    // a walk over the rows up to it would show in the larger base.
    const uint32_t cible = cours[cours.size() / 2];
    for (auto _ : AEtat) {
        // The split is undone after each pass, so the same course can be split again over the same
        // weeks and the base keeps its size.
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        uint32_t cree = 0;
        benchmark::DoNotOptimize(
            service->Fractionner(cible, moitie, cModeManuel, false, false, cree));
        AEtat.PauseTiming();
        t->Rollback();
        AEtat.ResumeTiming();
    }
}
BENCHMARK(BM_Fractionner)->Arg(100)->Arg(1500)->Unit(benchmark::kMicrosecond);

// The site of range(0) courses changed over half their weeks, each course split; beside a loop
// that copies each record for the other half and rewrites both with the tables' writes.
struct TBaseSites : TBaseCours {
    // The site and its weeks are set up in the constructor, outside the measured level, so they
    // outlive the rollbacks, unlike the calendar and courses made by Cours.
    uint32_t Site = 0;
    TypeDomaine Moitie;
    TBaseSites() {
        TypeSite s = Base->XiSite->Defaut();
        s.Nom = QStringLiteral("Annexe");
        Site = Base->XiSite->Creer(s);
        // Weeks 1 to 31 are exactly half of the 62 weeks of the calendar made by
        // CalendrierHebdomadaire, and the border falls between two of its periods.
        for (uint32_t w = 1; w <= 31; ++w) Moitie.Valeur |= uint64_t(1) << w;
    }
    // It runs as the preparation of each pass, inside the level to be rolled back, so the calendar
    // is created afresh each time and does not pile up.
    TCardinalDynArray Cours(int32_t ANombre) {
        const uint32_t calendrier = CalendrierHebdomadaire();
        const TCardinalDynArray cours = CreerDirectement(ANombre);
        // CreerDirectement sets no calendar, so a second write attaches each course to the weekly
        // one, whose periods are what the weeks of the change are cut along.
        for (uint32_t c : cours) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.NumeroCalendrier = calendrier;
            Base->XiCours->Modifier(c, r);
        }
        return cours;
    }
};

// One call handles the 500 courses, and the preparation is the same as for the tables, so both
// start from unsplit courses.
void BM_ModifierSite_Service(benchmark::State &AEtat) {
    TBaseSites b;
    MesurerDansTransaction(
        AEtat, *b.Base, [&] { return b.Cours(int32_t(AEtat.range(0))); },
        [&](const TCardinalDynArray &ACours) {
            benchmark::DoNotOptimize(
                b.Service->ModifierSite(TypeDateEffet::MakeAnnuelAction, ACours, b.Moitie, b.Site));
        });
}
BENCHMARK(BM_ModifierSite_Service)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ModifierSite_Tables(benchmark::State &AEtat) {
    TBaseSites b;
    MesurerDansTransaction(
        AEtat, *b.Base, [&] { return b.Cours(int32_t(AEtat.range(0))); },
        [&](const TCardinalDynArray &ACours) {
            for (uint32_t c : ACours) {
                TypeCours r = b.Base->XiCours->GetExistant(c);
                // The copy is taken while r still has all its weeks. With a course over weeks 1 to
                // 62, the copy gets 32 to 62 and the original keeps 1 to 31; narrowing r first
                // would leave the copy empty.
                TypeCours reste = r;
                // The number is cleared because the copy is to become a row of its own; the
                // relations copied below are treated the same way.
                reste.Ident = 0;
                reste.DomainePotentiel = r.DomainePotentiel - b.Moitie;
                reste.DomaineCours = r.DomaineCours - b.Moitie;
                const uint32_t n = b.Base->XiCours->Creer(reste);
                // The relations are copied as they are, with only the course number changed. A
                // course with three classes thus costs five writes: the new course, three
                // relations and the rewritten original.
                for (uint32_t rel : b.Base->XiRelationCoursRessource->RelationsDuCours(c)) {
                    TypeRelationCoursRessource copie =
                        b.Base->XiRelationCoursRessource->GetExistant(rel);
                    copie.Ident = 0;
                    copie.NumeroCours = n;
                    b.Base->XiRelationCoursRessource->Creer(copie);
                }
                r.DomainePotentiel = r.DomainePotentiel * b.Moitie;
                r.DomaineCours = r.DomaineCours * b.Moitie;
                r.NumeroSite = b.Site;
                b.Base->XiCours->Modifier(c, r);
            }
        });
}
BENCHMARK(BM_ModifierSite_Tables)->Arg(500)->Unit(benchmark::kMillisecond);

// The border between two periods of a calendar moved (cycles 1-12 and 13-30 become 1-15 and
// 16-30) on a base of range(0) courses of that calendar, half in each period: the cost
// should follow the number of courses.
struct TBasePeriodes : TBaseCours {
    uint32_t Calendrier = 0;
    // Both ends are included, so weeks 1 to 12 give bits 1 to 12, the value 8190. A start after
    // the end gives an empty domain, and the end must not go beyond 63, the last bit.
    static TypeDomaine Semaines(uint32_t ADe, uint32_t AA) {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
    explicit TBasePeriodes(int32_t ANombre) {
        Calendrier = Base->XiCalendrier->Creer(
            TypeCalendrier{0, QStringLiteral("Deux périodes"), Personnalise, 1});
        // The two periods touch without overlapping, 12 weeks then 18, which is what allows one
        // border to be moved between them.
        for (const TypeDomaine d : {Semaines(1, 12), Semaines(13, 30)}) {
            TypePeriodeCalendrier p = Base->XiPeriodeCalendrier->Defaut();
            p.OrigineCreation = OCPC_Utilisateur;
            // The label is built from the domain's numeric value, P8190 for the first period, so
            // the two labels differ.
            p.Libelle = QStringLiteral("P%1").arg(d.Valeur);
            p.DomainePeriode = d;
            TypeRelationAlternancePeriodeCalendrierCalendrier r =
                Base->XiRelationAlternancePeriodeCalendrierCalendrier->Defaut();
            r.NumeroPeriodeCalendrier = Base->XiPeriodeCalendrier->Creer(p);
            r.NumeroCalendrier = Calendrier;
            Base->XiRelationAlternancePeriodeCalendrierCalendrier->Creer(r);
        }
        const TCardinalDynArray cours = CreerDirectement(ANombre);
        for (int32_t i = 0; i < cours.size(); ++i) {
            TypeCours r = Base->XiCours->GetExistant(cours[i]);
            r.NumeroCalendrier = Calendrier;
            // Courses at even positions go to the first period and those at odd positions to the
            // second, so a base of 150 has 75 in each.
            r.DomainePotentiel = i % 2 ? Semaines(13, 30) : Semaines(1, 12);
            Base->XiCours->Modifier(cours[i], r);
            for (uint32_t rel : Base->XiRelationCoursRessource->RelationsDuCours(cours[i])) {
                TypeRelationCoursRessource x = Base->XiRelationCoursRessource->GetExistant(rel);
                // The relations were created without regard to the periods, so they are brought to
                // the course's weeks; otherwise the resources would be tied to weeks the course no
                // longer has.
                x.DomaineRelation = r.DomainePotentiel;
                Base->XiRelationCoursRessource->Modifier(rel, x);
            }
        }
    }
};

void BM_MajDomainesTousCoursSurModificationPeriode(benchmark::State &AEtat) {
    // The courses are built once per size and not in each pass, since the rollback brings back
    // their weeks and the old border.
    TBasePeriodes b(int32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
        // The weeks are given in pairs, old then new, for each period. Weeks 13 to 15 pass from
        // the second period to the first; the outer limits, 1 and 30, do not move.
        b.Service->MajDomainesTousCoursSurModificationPeriode(
            b.Calendrier, TBasePeriodes::Semaines(1, 12), TBasePeriodes::Semaines(1, 15),
            TBasePeriodes::Semaines(13, 30), TBasePeriodes::Semaines(16, 30), false,
            CMP_DeplacerBorneSeparatrice);
        AEtat.PauseTiming();
        t->Rollback();
        AEtat.ResumeTiming();
    }
    // This is the n against which the linear fit is made over the three sizes; without it the fit
    // would have nothing to relate the times to.
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_MajDomainesTousCoursSurModificationPeriode)
    ->Arg(150)
    ->Arg(500)
    ->Arg(1500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Courses of one-week periods holding three classes, a teacher to add and the resource
// service.
struct TBaseRessources : TBaseCours {
    // The service is kept by its concrete class, as returned by Creer, because the benchmarks call
    // it directly and not through an interface of the list.
    TPtr<TServiceRessourceCoursDirect> Ressources;
    uint32_t Prof = 0;
    TCardinalDynArray Cours;

    // The base class is built first, so the list and the base are ready to take the additional
    // services. The courses are created here, outside any measured level, so a rollback removes
    // only what a pass added to them.
    explicit TBaseRessources(int32_t ANombre) {
        Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        Creer<TAPICoursHistorique>(&Liste, Base.get());
        Ressources = Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        Prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Paul")));
        const uint32_t calendrier = CalendrierHebdomadaire();
        Cours = CreerDirectement(ANombre);
        for (uint32_t c : Cours) {
            TypeCours r = Base->XiCours->GetExistant(c);
            r.NumeroCalendrier = calendrier;
            Base->XiCours->Modifier(c, r);
        }
    }
    // The reference is dropped before the destructor of TBaseCours empties the list it came from.
    ~TBaseRessources() { Ressources.reset(); }
    // Weeks 1 to 22 are about half of the 43 weeks or so of the year set in TBaseCours. The
    // benchmarks that change several courses share this domain, so they ask for the same weeks.
    static TypeDomaine Moitie() {
        TypeDomaine d;
        for (uint32_t s = 1; s <= 22; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
};

void BM_ModifierRessources_Service(benchmark::State &AEtat) {
    TBaseRessources b(int32_t(AEtat.range(0)));
    // The service takes a list of resources, hence an array of one. The other list passed is
    // empty, so the teacher is added and takes nobody's place.
    const uint32_t prof[] = {b.Prof};
    MesurerDansTransaction(
        AEtat, *b.Base, [] { return 0; },
        [&](int) {
            TCardinalDynArray creees, supprimees;
            const TypeRefusMultiple refus = b.Ressources->ModifierRessources(
                TypeDateEffet::MakeAnnuelAction, b.Cours, TypeGenreRessource::Professeur, {}, prof,
                TBaseRessources::Moitie(), {}, creees, supprimees);
            // One relation per course is expected, 200 for 200 courses. A refusal would make the
            // pass shorter and the figure misleading, so it is reported as an error.
            if (!refus.isEmpty() || creees.size() != b.Cours.size())
                AEtat.SkipWithError("courses refused");
        });
}
BENCHMARK(BM_ModifierRessources_Service)->Arg(200)->Unit(benchmark::kMillisecond);

// The checks the service makes of each course (read, status, closed and calendar-period
// weeks, teacher known and real, not yet in the course, year's weeks) and
// the relations kept in a vector; the calendar's weeks read once, as plain code would.
void BM_ModifierRessources_Copies(benchmark::State &AEtat) {
    TBaseRessources b(int32_t(AEtat.range(0)));
    TXiRelationCoursRessource &rcr = *b.Base->XiRelationCoursRessource;
    TRequetesDomaines &domaines = *b.Base->RequetesDomaines;
    const TypeDomaine demandees = TBaseRessources::Moitie();
    // No transaction is opened, because the tables are only read and the relations stay in a
    // vector that disappears at the end of the pass.
    for (auto _ : AEtat) {
        std::vector<TypeCours> cours;
        std::vector<TypeRelationCoursRessource> relations;
        cours.reserve(size_t(b.Cours.size()));
        b.Base->XiProfesseur->VerifierExistence(b.Prof);
        // The first course gives the calendar for all of them, so the calendar's weeks are worked
        // out once. A course of another calendar is skipped below and then shows up in the final
        // count.
        const uint32_t calendrier = b.Base->XiCours->GetExistant(b.Cours.first()).NumeroCalendrier;
        const TypeDomaine periodes = domaines.DomaineDePeriodesCalendrier(demandees, calendrier);
        for (uint32_t c : b.Cours) {
            // The course is kept before it is checked, so cours counts all the courses and
            // relations only those that pass; equal sizes at the end mean that none was skipped.
            cours.push_back(b.Base->XiCours->GetExistant(c));
            const TypeCours &r = cours.back();
            if (r.StatutCours != EnseignementNormal || r.NumeroCalendrier != calendrier) continue;
            // The closed weeks are taken out of the potential ones, then only those within the
            // requested periods are kept.
            const TypeDomaine semaines =
                (r.DomainePotentiel - domaines.DomaineClotureCalendrier(calendrier)) * periodes;
            // An empty domain means that the teacher is not yet in the course during these weeks.
            // Anything else would make a second relation for the same weeks, so the course is
            // skipped.
            if (!rcr.DomaineDeRessourceDansCours(TypeGenreRessource::Professeur, b.Prof, c,
                                                 semaines)
                     .EstVide() ||
                !b.Base->XiProfesseur->EstProfesseurReel(b.Prof))
                continue;
            TypeRelationCoursRessource x = rcr.Defaut();
            x.NumeroCours = c;
            x.GenreRessource = TypeGenreRessource::Professeur;
            x.NumeroRessource = b.Prof;
            // Only a domain equal to the full one is cut down to the year's weeks; a partial one,
            // such as weeks 1 to 22, is stored as it is.
            x.DomaineRelation =
                semaines == DomainePlein ? semaines * domaines.DomaineAnnee() : semaines;
            relations.push_back(x);
        }
        if (relations.size() != cours.size()) AEtat.SkipWithError("courses refused");
        benchmark::DoNotOptimize(relations.data());
    }
}
BENCHMARK(BM_ModifierRessources_Copies)->Arg(200)->Unit(benchmark::kMillisecond);

// The same checks with the relations written as the service writes them: one transaction
// per course and the relation table's checked write.
void BM_ModifierRessources_Tables(benchmark::State &AEtat) {
    TBaseRessources b(int32_t(AEtat.range(0)));
    TXiRelationCoursRessource &rcr = *b.Base->XiRelationCoursRessource;
    TRequetesDomaines &domaines = *b.Base->RequetesDomaines;
    const TypeDomaine demandees = TBaseRessources::Moitie();
    MesurerDansTransaction(
        AEtat, *b.Base, [] { return 0; },
        [&](int) {
            // The teacher and the calendar's weeks are read once per pass, inside the timed part,
            // as in the benchmark of the copies.
            b.Base->XiProfesseur->VerifierExistence(b.Prof);
            const uint32_t calendrier =
                b.Base->XiCours->GetExistant(b.Cours.first()).NumeroCalendrier;
            const TypeDomaine periodes =
                domaines.DomaineDePeriodesCalendrier(demandees, calendrier);
            int32_t ecrites = 0;
            for (uint32_t c : b.Cours) {
                // This level lies inside the one opened by MesurerDansTransaction: its commit
                // keeps the relation for the rest of the pass, and the outer rollback then removes
                // it, so the next pass finds the teacher absent again.
                const TPtr<ITransactionBase> t = b.Base->DebuterTransaction(false);
                const TypeCours r = b.Base->XiCours->GetExistant(c);
                if (r.StatutCours != EnseignementNormal || r.NumeroCalendrier != calendrier) {
                    // Each way out of the loop body closes its own level before going on to the
                    // next course, so no level is left open under the following one.
                    t->Rollback();
                    continue;
                }
                const TypeDomaine semaines =
                    (r.DomainePotentiel - domaines.DomaineClotureCalendrier(calendrier)) * periodes;
                if (!rcr.DomaineDeRessourceDansCours(TypeGenreRessource::Professeur, b.Prof, c,
                                                     semaines)
                         .EstVide() ||
                    !b.Base->XiProfesseur->EstProfesseurReel(b.Prof)) {
                    t->Rollback();
                    continue;
                }
                TypeRelationCoursRessource x = rcr.Defaut();
                x.NumeroCours = c;
                x.GenreRessource = TypeGenreRessource::Professeur;
                x.NumeroRessource = b.Prof;
                x.DomaineRelation = semaines;
                rcr.Creer(x);
                t->Commit();
                // The count rises only after the commit, so comparing it with the number of
                // courses tells whether each one received its relation.
                ++ecrites;
            }
            if (ecrites != int32_t(b.Cours.size())) AEtat.SkipWithError("courses refused");
        });
}
BENCHMARK(BM_ModifierRessources_Tables)->Arg(200)->Unit(benchmark::kMillisecond);

// One course kept at its place: no unplacing, no split.
void BM_ModifierRessource_Service(benchmark::State &AEtat) {
    TBaseRessources b(1);
    // The course is read once, outside the loop, and stays valid because the rollbacks restore the
    // row. Its own place, period and duration are handed back to the service, over all weeks, so
    // nothing calls for a move or a split.
    const TypeCours c = b.Base->XiCours->GetExistant(b.Cours.first());
    MesurerDansTransaction(
        AEtat, *b.Base, [] { return 0; },
        [&](int) {
            benchmark::DoNotOptimize(b.Ressources->ModifierRessource(
                TypeDateEffet::MakeAnnuelAction, b.Cours.first(), TypeGenreRessource::Professeur, 0,
                b.Prof, c.Place, c.Periode, c.Duree, DomainePlein, {}, {}));
        });
}
BENCHMARK(BM_ModifierRessource_Service)->Unit(benchmark::kMicrosecond);

void BM_ModifierRessource_Relation(benchmark::State &AEtat) {
    TBaseRessources b(1);
    MesurerDansTransaction(
        AEtat, *b.Base, [] { return 0; },
        [&](int) {
            // The single row that adding the teacher comes down to, written alone. Set beside the
            // service's figure, it shows what the service's own work costs for one course.
            TypeRelationCoursRessource r = b.Base->XiRelationCoursRessource->Defaut();
            r.NumeroCours = b.Cours.first();
            r.GenreRessource = TypeGenreRessource::Professeur;
            r.NumeroRessource = b.Prof;
            benchmark::DoNotOptimize(b.Base->XiRelationCoursRessource->Creer(r));
        });
}
BENCHMARK(BM_ModifierRessource_Relation)->Unit(benchmark::kMicrosecond);

} // namespace
