// The placement of one simple course on the generated school (BaseGenereeRequetes.h: 1,500
// placed courses), rolled back after each run, with 0, 1 and 3 courses in the way; beside the
// plainest code doing the same work over std vectors: the course's fields written, the
// courses in the way moved out, a per-resource 62-week occupation array brought up to date,
// and everything put back. The parts of the figure: the overlap analysis alone, the row
// writes with their notices, the cache invalidation and an empty level rolled back.
#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/contrats/FacadeCours.h"
#include "services/cours/APICoursHistorique.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursHistoriqueDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServiceRessourceCoursDirect.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/placement/ServicePlacementCoursDirect.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ServiceBase.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/Services.h"

#include "calc/ServiceCoursNonSimule.h"

#include "calc/Calc.h"
#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/GestionViolationsDeBase.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseGenereeRequetes.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"

#include "data/base/ServicesBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

struct TDemarragePlacement {
    TDemarragePlacement() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};

// The course facade's one-course unplacing, forwarded to the placement service as the
// product's facade does; the rest is not used here (and raises, naming itself).
class TFacadePlacement : public TServiceDizudo, public TServiceCoursNonSimule {
    TAV_INTERFACES(TFacadePlacement, TServiceDizudo, IServiceCours)
    TAV_CLASSE(TFacadePlacement, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    TypeRefusMultiple Deposer(const TypeDateEffet &ADate, std::span<const uint32_t> ACours,
                              TypeDomaine ADomaine,
                              const TypeOptionsDeposeCours &AOptions) override {
        return DonnerService<IServicePlacementCoursDirect>(*BaseViVur())
            ->Deposer(ADate, ACours, ADomaine, TypeDomaine(), AOptions);
    }
    TypeRefusMultiple AjouterRessources(const TypeDateEffet &, std::span<const uint32_t>,
                                        TypeGenreRessource, std::span<const uint32_t>,
                                        TypeDomaine) override {
        return {};
    }
    void ActiverViolations(std::span<const uint32_t>, TypeOptionViolation) override {}
    TypeRefus DeposerCours(const TypeDateEffet &ADate, uint32_t ACours, TypeDomaine ADomaine,
                           const TypeOptionsDeposeCours &AOptions) override {
        const uint32_t un[] = {ACours};
        return CodesDeRefusMultiple(Deposer(ADate, un, ADomaine, AOptions));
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
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceCours::IID));
    }
};

// The school, its services, a room of its own and, for each count of courses in the way, a
// course in that room to place where that many courses hold the room.
struct TEcolePlacement {
    TDemarragePlacement Demarrage;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TListeProxiesServicesInvocables Liste;
    TPtr<IServicePlacementCoursDirect> Service;
    uint32_t Salle = 0;
    std::array<uint32_t, 4> ACourser{};
    uint32_t Jour = 0; // a day of the grid the teacher's courses use

    TEcolePlacement() {
        // The week frequencies: every week, odd weeks A, even weeks B.
        TypeDomaine a, b;
        for (uint32_t s = 1; s <= 62; ++s) (s % 2 ? a : b).Valeur |= uint64_t(1) << s;
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        ::Creer<TServiceCoursHistoriqueDirect>(&Liste, Base.get());
        ::Creer<TAPICoursHistorique>(&Liste, Base.get());
        ::Creer<TServiceMemoCours>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursEtiquette>(&Liste, Base.get());
        ::Creer<TServiceRessourceCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceSubstitutDirect>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursSubstitut>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCours>(&Liste, Base.get());
        ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        ::Creer<TFacadePlacement>(&Liste, Base.get());
        ::Creer<TServicePlacementCoursDirect>(&Liste, Base.get());
        Service = Liste.GetService<IServicePlacementCoursDirect>();
        Salle = Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("SB"), 1, 30, 0, false, {}, 0});
        for (uint32_t genants : {0u, 1u, 3u}) {
            ACourser[genants] = Cours(Base->ParametresGrille->GetPlacesParCycle(), APoser);
            // The courses in the way hold the room at the place over disjoint weeks, so
            // that each is its own obstacle.
            for (uint32_t g = 0; g < genants; ++g) {
                const uint32_t n = Cours(PlaceDe(genants), Pose);
                TypeCours c = Base->XiCours->GetExistant(n);
                c.DomaineCours = c.DomainePotentiel = TiersDeLAnnee(g);
                Base->XiCours->Modifier(n, c);
            }
        }
    }
    ~TEcolePlacement() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // One place a day per case: 0 on day 0, 1 on day 1, 3 on day 3.
    uint32_t PlaceDe(uint32_t AGenants) const {
        return AGenants * Base->ParametresGrille->GetPlacesParJour();
    }
    static TypeDomaine TiersDeLAnnee(uint32_t ATiers) {
        TypeDomaine d;
        for (uint32_t s = 1 + ATiers * 21; s <= std::min(62u, 21 + ATiers * 21); ++s)
            d.Valeur |= uint64_t(1) << s;
        return d;
    }
    uint32_t Cours(uint32_t APlace, TypeEtatCours AEtat) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Place = APlace;
        c.Etat = AEtat;
        c.DomainePotentiel = DomainePlein;
        c.DomaineCours = AEtat == Pose ? DomainePlein : TypeDomaine();
        const uint32_t n = Base->XiCours->Creer(c);
        // A course that is not a child holds its own number as its father's.
        c = Base->XiCours->GetExistant(n);
        c.NumeroCoursPere = n;
        Base->XiCours->Modifier(n, c);
        TypeRelationCoursRessource r;
        Base->XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = n;
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource = Salle;
        r.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Creer(r);
        return n;
    }
};

TEcolePlacement &Ecole() {
    static TEcolePlacement e;
    return e;
}

// The same school with the violation management of the base on.
TEcolePlacement &EcoleAvecViolations() {
    static TEcolePlacement *e = [] {
        auto *r = new TEcolePlacement;
        DomainesPourCalcul(*r->Base).MettreAJourDomaineCalculateur();
        CachePoidsCours(*r->Base);
        Creer<TGestionViolationsDeBase>(*r->Base, nullptr)->Enregistrer();
        r->Base->ParametresCalculateur->SetViolationsActives(true);
        return r;
    }();
    return *e;
}

void BM_Placer_Service(benchmark::State &AEtat) {
    TEcolePlacement &e = AEtat.range(1) ? EcoleAvecViolations() : Ecole();
    const uint32_t genants = uint32_t(AEtat.range(0));
    const uint32_t cours = e.ACourser[genants];
    TCardinalDynArray cousins;
    uint32_t fractionne = 0;
    TypeRefus refus;
    for (auto _ : AEtat) {
        TGardeTransaction niveau(*e.Base, false);
        const TypeObstaclesSuperposition o = e.Service->Placer(
            TypeDateEffet::MakeAnnuelAction, cours, e.PlaceDe(genants), TypeGenrePeriode::SemaineAB,
            0, DomainePlein, TypeDomaine(), {}, cousins, fractionne, refus);
        if (!refus.EstVide() || uint32_t(cousins.size()) != genants ||
            e.Base->XiCours->GetEtat(cours) != Pose) {
            const QString texte = QStringLiteral("placement refusé %1 %2 %3 %4")
                                      .arg(TAnalyseurSuperposition::StrObstaclesSuperposition(o))
                                      .arg(TexteCodesRefus(refus))
                                      .arg(cousins.size())
                                      .arg(int(e.Base->XiCours->GetEtat(cours)));
            static std::string message;
            message = texte.toStdString();
            AEtat.SkipWithError(message.c_str());
            break;
        }
        benchmark::DoNotOptimize(o);
        niveau.Annuler();
    }
}
// Args: the courses in the way, the violation management on (1) or not.
BENCHMARK(BM_Placer_Service)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMicrosecond);

// The plain form: records in a vector, one 62-week array of places per resource.
struct TCoursSimple {
    uint32_t Place, Duree;
    uint8_t Etat;
    uint64_t Domaine;
    uint32_t Ressource;
};
struct TEcoleVecteurs {
    std::vector<TCoursSimple> Cours;
    uint32_t PlacesParCycle = 50;
    // [resource][week * places + place]: the course holding it, 0 when free.
    std::vector<std::vector<uint32_t>> Occupation;
    TEcoleVecteurs() {
        Cours.resize(1500 + 8);
        Occupation.assign(150, std::vector<uint32_t>(size_t(63) * PlacesParCycle, 0));
        for (size_t i = 0; i < 1500; ++i)
            Cours[i] = {uint32_t(i * 7 % PlacesParCycle), 1, 2, DomainePlein.Valeur,
                        uint32_t(i % 80)};
    }
    void Poser(size_t ACours, bool APoser) {
        TCoursSimple &c = Cours[ACours];
        for (uint32_t s = 1; s <= 62; ++s)
            if (c.Domaine >> s & 1)
                for (uint32_t p = c.Place; p < c.Place + c.Duree; ++p)
                    Occupation[c.Ressource][s * PlacesParCycle + p] = APoser ? uint32_t(ACours) : 0;
    }
};

void BM_Placer_Vecteurs(benchmark::State &AEtat) {
    static TEcoleVecteurs e;
    const uint32_t genants = uint32_t(AEtat.range(0));
    const size_t cours = 1500;
    for (uint32_t g = 0; g < genants; ++g) {
        e.Cours[1501 + g] = {4, 1, 2, TEcolePlacement::TiersDeLAnnee(g).Valeur, 120};
        e.Poser(1501 + g, true);
    }
    e.Cours[cours] = {50, 1, 0, 0, 120};
    for (auto _ : AEtat) {
        const std::vector<TCoursSimple> sauve = e.Cours;
        // Who is in the way: the resource's array at the place over the weeks.
        std::vector<size_t> genantsTrouves;
        for (uint32_t s = 1; s <= 62; ++s) {
            const uint32_t o = e.Occupation[120][s * e.PlacesParCycle + 4];
            if (o != 0 &&
                std::find(genantsTrouves.begin(), genantsTrouves.end(), o) == genantsTrouves.end())
                genantsTrouves.push_back(o);
        }
        for (size_t g : genantsTrouves) {
            e.Poser(g, false);
            e.Cours[g].Etat = 0;
            e.Cours[g].Place = e.PlacesParCycle;
            e.Cours[g].Domaine = 0;
        }
        TCoursSimple &c = e.Cours[cours];
        c.Place = 4;
        c.Etat = 2;
        c.Domaine = DomainePlein.Valeur;
        e.Poser(cours, true);
        benchmark::DoNotOptimize(e.Occupation[120].data());
        // Put back.
        e.Poser(cours, false);
        e.Cours = sauve;
        for (size_t g : genantsTrouves) e.Poser(g, true);
    }
    for (uint32_t g = 0; g < genants; ++g) e.Poser(1501 + g, false);
}
BENCHMARK(BM_Placer_Vecteurs)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

// The parts of the service's figure.
void BM_Partie_Analyse(benchmark::State &AEtat) {
    TEcolePlacement &e = Ecole();
    const uint32_t cours = e.ACourser[3];
    TypePlaceEtDuree emplacement;
    emplacement.Place = e.PlaceDe(3);
    emplacement.Duree = 1;
    emplacement.Periode = TypeGenrePeriode::SemaineAB;
    emplacement.Domaine = DomainePlein;
    for (auto _ : AEtat) {
        TAnalyseurSuperposition a(*e.Base, TypeDateEffet::MakeAnnuelAction,
                                  cAnalyseAvecSubstitutsTavAnnuel, cAnnulationsModeNormal);
        benchmark::DoNotOptimize(a.ChercherGenants(cours, emplacement, {}));
        benchmark::DoNotOptimize(a.GetListeGenantsSimples());
    }
}
BENCHMARK(BM_Partie_Analyse)->Unit(benchmark::kMicrosecond);

void BM_Partie_EcritureLigne(benchmark::State &AEtat) {
    TEcolePlacement &e = Ecole();
    const uint32_t cours = e.ACourser[0];
    const TPtr<IServiceCoursBasNiveau> bas = DonnerService<IServiceCoursBasNiveau>(*e.Base);
    for (auto _ : AEtat) {
        TGardeTransaction niveau(*e.Base, false);
        TypeCours c = e.Base->XiCours->GetExistant(cours);
        c.Place = 0;
        c.Etat = Pose;
        c.DomaineCours = DomainePlein;
        bas->DoModifierCours(cours, c);
        niveau.Annuler();
    }
}
BENCHMARK(BM_Partie_EcritureLigne)->Unit(benchmark::kMicrosecond);

void BM_Partie_Cache(benchmark::State &AEtat) {
    TEcolePlacement &e = Ecole();
    for (auto _ : AEtat)
        e.Base->RequetesCacheRessourceOccupation->InvaliderRessourcesDuCours(e.ACourser[0],
                                                                             {eIROC_DureePlacee});
}
BENCHMARK(BM_Partie_Cache)->Unit(benchmark::kMicrosecond);

void BM_Partie_NiveauAnnule(benchmark::State &AEtat) {
    TEcolePlacement &e = Ecole();
    for (auto _ : AEtat) {
        TGardeTransaction niveau(*e.Base, false);
        niveau.Annuler();
    }
}
BENCHMARK(BM_Partie_NiveauAnnule)->Unit(benchmark::kMicrosecond);

} // namespace
