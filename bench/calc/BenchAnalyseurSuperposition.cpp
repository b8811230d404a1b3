// The overlap analyser on the generated school of the query benchmarks
// (BaseGenereeRequetes.h: 1,500 placed courses), beside the plainest code finding the same
// conflicts: vectors of (place, duration, weeks, resources) read once from the same rows, a
// list of course indexes per resource, and a loop over the studied course's resources. The
// studied course holds a teacher of its own and a class of the school; 0, 1 or 3 courses of
// that teacher stand at the studied place, or one course shares a room of 2 occurrences with
// it there. The early-stop question ("any simple obstacle?") is set beside the baseline's
// first-hit loop. Then the classification of fathers by TOptimisationsCoursPeres. The
// start-up of the layers is BenchNoyau.cpp's.
#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/analyse/OptimisationsCoursPeres.h"
#include "school/BaseGenereeRequetes.h"

#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresGrille.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <map>
#include <utility>
#include <vector>

namespace {

using G = TypeGenreRessource;

constexpr uint32_t PlaceEtudiee = 17;

// The plain model: every course as a record, and the courses of each resource.
struct TModelePlat {
    struct TypeCoursPlat {
        uint32_t Numero, Place, Duree;
        uint64_t Semaines;
        std::vector<std::pair<G, uint32_t>> Ressources;
    };
    std::vector<TypeCoursPlat> Cours;
    std::map<std::pair<G, uint32_t>, std::vector<size_t>> ParRessource;

    explicit TModelePlat(TBaseEcoleEssai &ABase) {
        for (const uint32_t n : ABase.XiCours->TousLesNumeros()) {
            const TypeCours &c = ABase.XiCours->GetExistant(n);
            TypeCoursPlat p{n, c.Place, c.Duree, uint64_t(c.DomaineCours), {}};
            for (const uint32_t r : ABase.XiRelationCoursRessource->RelationsDuCours(n)) {
                const TypeRelationCoursRessource &l =
                    ABase.XiRelationCoursRessource->GetExistant(r);
                p.Ressources.emplace_back(l.GenreRessource, l.NumeroRessource);
                ParRessource[{l.GenreRessource, l.NumeroRessource}].push_back(Cours.size());
            }
            Cours.push_back(std::move(p));
        }
    }
    bool EnConflit(const TypeCoursPlat &AEtudie, const TypeCoursPlat &AAutre,
                   uint32_t APlace) const {
        return AAutre.Numero != AEtudie.Numero && AAutre.Place < APlace + AEtudie.Duree &&
               AAutre.Place + AAutre.Duree > APlace && (AAutre.Semaines & AEtudie.Semaines) != 0;
    }
    // The conflicting courses, each once.
    void Conflits(size_t AEtudie, uint32_t APlace, std::vector<uint32_t> &AConflits) const {
        AConflits.clear();
        const TypeCoursPlat &e = Cours[AEtudie];
        for (const auto &r : e.Ressources)
            for (const size_t i : ParRessource.at(r))
                if (EnConflit(e, Cours[i], APlace) && std::find(AConflits.begin(), AConflits.end(),
                                                                Cours[i].Numero) == AConflits.end())
                    AConflits.push_back(Cours[i].Numero);
    }
    bool PremierConflit(size_t AEtudie, uint32_t APlace) const {
        const TypeCoursPlat &e = Cours[AEtudie];
        for (const auto &r : e.Ressources)
            for (const size_t i : ParRessource.at(r))
                if (EnConflit(e, Cours[i], APlace)) return true;
        return false;
    }
};

// The generated school with the studied course of one scenario.
struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    uint32_t Etudie = 0;

    TEcole(int ANombreGenants, bool ASalleDouble) {
        SemainesABGenerees(*Base);
        const uint32_t prof =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(QStringLiteral("Etudie"), {}));
        const auto cours = [&](bool APose) {
            TypeCours c;
            Base->XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            c.Place = APose ? PlaceEtudiee : Base->ParametresGrille->GetPlacesParCycle();
            c.Etat = APose ? Pose : APoser;
            c.DomaineCours = DomainePlein;
            c.DomainePotentiel = DomainePlein;
            return Base->XiCours->Creer(c);
        };
        Etudie = cours(false);
        Lier(Etudie, G::Professeur, prof);
        Lier(Etudie, G::Classe, Generee.Classes[0]);
        for (int i = 0; i < ANombreGenants; ++i) Lier(cours(true), G::Professeur, prof);
        if (ASalleDouble) {
            const uint32_t salle = Base->XiSalle->Creer(
                TypeSalle{0, QStringLiteral("Double"), 2, 30, 0, false, {}, 0});
            Lier(Etudie, G::Salle, salle);
            Lier(cours(true), G::Salle, salle);
        }
    }
    void Lier(uint32_t ACours, G AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource l;
        Base->XiRelationCoursRessource->ValeursParDefautDe(l);
        l.NumeroCours = ACours;
        l.GenreRessource = AGenre;
        l.NumeroRessource = ARessource;
        l.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Creer(l);
    }
    TypePlaceEtDuree Emplacement() const {
        TypeDomaine annee;
        annee.AjouterIntervalle(1, 36);
        return TypePlaceEtDuree::Create(PlaceEtudiee, 1, TypeGenrePeriode::SemaineAB, annee);
    }
};

// range(0): courses in the way; range(1): 1 for the shared room of 2 occurrences.
void BM_AnalyseurChercherGenants(benchmark::State &AState) {
    TEcole e(int(AState.range(0)), AState.range(1) != 0);
    TAnalyseurSuperposition a(*e.Base, TypeDateEffet::MakeAnnuel, cAnalyseNormauxTavAnnuel,
                              cAnnulationsModeNormal);
    const TypePlaceEtDuree emplacement = e.Emplacement();
    for (auto _ : AState) {
        benchmark::DoNotOptimize(a.ChercherGenants(e.Etudie, emplacement, {}));
        benchmark::DoNotOptimize(a.GetListeGenantsSimples());
    }
    AState.counters["genants"] = double(a.GetListeGenantsSimples().size());
}
BENCHMARK(BM_AnalyseurChercherGenants)->Args({0, 0})->Args({1, 0})->Args({3, 0})->Args({0, 1});

void BM_PlatConflits(benchmark::State &AState) {
    TEcole e(int(AState.range(0)), AState.range(1) != 0);
    const TModelePlat plat(*e.Base);
    size_t etudie = 0;
    while (plat.Cours[etudie].Numero != e.Etudie) ++etudie;
    std::vector<uint32_t> conflits;
    for (auto _ : AState) {
        plat.Conflits(etudie, PlaceEtudiee, conflits);
        benchmark::DoNotOptimize(conflits.data());
    }
    AState.counters["genants"] = double(conflits.size());
}
BENCHMARK(BM_PlatConflits)->Args({0, 0})->Args({1, 0})->Args({3, 0})->Args({0, 1});

void BM_AnalyseurGenantsExistent(benchmark::State &AState) {
    TEcole e(int(AState.range(0)), false);
    TAnalyseurSuperposition a(*e.Base, TypeDateEffet::MakeAnnuel, cAnalyseNormauxTavAnnuel,
                              cAnnulationsModeNormal);
    const TypePlaceEtDuree emplacement = e.Emplacement();
    for (auto _ : AState)
        benchmark::DoNotOptimize(a.GenantsExistent(e.Etudie, emplacement,
                                                   TypeObstaclesSuperposition{rasGenantsSimples}));
}
BENCHMARK(BM_AnalyseurGenantsExistent)->Arg(0)->Arg(3);

void BM_PlatPremierConflit(benchmark::State &AState) {
    TEcole e(int(AState.range(0)), false);
    const TModelePlat plat(*e.Base);
    size_t etudie = 0;
    while (plat.Cours[etudie].Numero != e.Etudie) ++etudie;
    for (auto _ : AState) benchmark::DoNotOptimize(plat.PremierConflit(etudie, PlaceEtudiee));
}
BENCHMARK(BM_PlatPremierConflit)->Arg(0)->Arg(3);

} // namespace

namespace {

// Fixer over the generated school with range(0) fathers of two children (each a half of a
// class, with the father's teacher), released at once: the outermost call classifies every
// father and the parts, so the time should grow with the fathers.
void BM_OptimisationsCoursPeresFixer(benchmark::State &AState) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const TBaseGeneree g = RemplirBaseGeneree(*base);
    for (int64_t i = 0; i < AState.range(0); ++i) {
        const size_t c = size_t(i) % g.Classes.size();
        const uint32_t prof = g.Professeurs[size_t(i) % g.Professeurs.size()];
        TypeCours r;
        base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        r.Parente = CoursPere;
        r.Periode = TypeGenrePeriode::SemaineAB;
        r.DomainePotentiel = DomainePlein;
        const uint32_t pere = base->XiCours->Creer(r);
        const auto lier = [&](uint32_t ACours, G AGenre, uint32_t ARessource) {
            TypeRelationCoursRessource l;
            base->XiRelationCoursRessource->ValeursParDefautDe(l);
            l.NumeroCours = ACours;
            l.GenreRessource = AGenre;
            l.NumeroRessource = ARessource;
            l.DomaineRelation = DomainePlein;
            base->XiRelationCoursRessource->Creer(l);
        };
        lier(pere, G::Classe, g.Classes[c]);
        lier(pere, G::Professeur, prof);
        for (size_t moitie = 0; moitie < 2; ++moitie) {
            TypeCours f = r;
            f.Parente = CoursFils;
            f.NumeroCoursPere = pere;
            const uint32_t fils = base->XiCours->Creer(f);
            lier(fils, G::PartieDivision, g.PartiesDeClasse[c][moitie]);
            lier(fils, G::Professeur, prof);
        }
    }
    TOptimisationsCoursPeres &o = TOptimisationsCoursPeres::DeBase(*base);
    for (auto _ : AState) {
        o.FixerOptimisationsCoursPeres(0, DomainePlein, TypeDateEffet::MakeAnnuel);
        o.LibererOptimisationsCoursPeres();
    }
    AState.SetComplexityN(AState.range(0));
}
BENCHMARK(BM_OptimisationsCoursPeresFixer)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace
