// The year-wide link check between two parts of a class of its own on the generated school
// (BaseGenereeRequetes.h: 1,500 placed courses), with 10, 40 and 80 courses on each part,
// none in the way of another, so that every course is examined before and after the
// simulated link, which is rolled back each run; beside the plainest code finding the same
// answer: the two parts' (place, duration, weeks) lists in std vectors, the first laid into
// a per-place array of week masks that the second is read against; and the same read from
// the base's tables with the link's rows made and rolled back.

#include "services/Services.h"
#include "services/parties/ServiceGestionParties.h"
#include "services/parties/ServiceRelationPartiesDeClasse.h"
#include "services/socle/ServiceBase.h"

#include "calc/Calc.h"
#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include "school/BaseGenereeRequetes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

struct TDemarrageLien {
    TDemarrageLien() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};

// The generated school with, per count of courses, a class cut by two partitions into two
// parts X and Y: course i of X at place i on the first 18 weeks, of Y at place i on the last
// 18, so that the link finds nothing in the way.
struct TEcoleLien {
    TDemarrageLien Demarrage;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceGestionParties> Service;
    std::map<int64_t, std::pair<uint32_t, uint32_t>> Parties;

    TEcoleLien() {
        TypeDomaine a, b;
        for (uint32_t s = 1; s <= 62; ++s) (s % 2 ? a : b).Valeur |= uint64_t(1) << s;
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRelationPartiesDeClasse>(&Liste, Base.get());
        Service = ::Creer<TServiceGestionParties>(&Liste, Base.get());
        for (const int64_t n : {10, 40, 80}) {
            const uint32_t classe = Base->CreerClasse(QStringLiteral("LIEN%1").arg(n));
            const uint32_t x = Partie(classe, QStringLiteral("X"));
            const uint32_t y = Partie(classe, QStringLiteral("Y"));
            for (uint32_t i = 0; i < uint32_t(n); ++i) {
                Cours(x, i, Premieres());
                Cours(y, i, Dernieres());
            }
            Parties[n] = {x, y};
        }
    }
    ~TEcoleLien() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    static TypeDomaine Premieres() { return TypeDomaine(((uint64_t(1) << 19) - 1) & ~uint64_t(1)); }
    static TypeDomaine Dernieres() {
        return TypeDomaine(((uint64_t(1) << 37) - 1) & ~((uint64_t(1) << 19) - 1));
    }
    uint32_t Partie(uint32_t AClasse, const QString &ANom) {
        TypePartition p = Base->XiPartition->Defaut();
        p.Nom = ANom;
        p.NumeroClasse = AClasse;
        TypePartieDeClasse r = Base->XiPartieDeClasse->Defaut();
        r.Nom = ANom;
        r.NumeroClasse = AClasse;
        r.NumeroPartition = Base->XiPartition->Creer(p);
        return Base->XiPartieDeClasse->Creer(r);
    }
    // The place i of the grid, one place long.
    void Cours(uint32_t APartie, uint32_t AI, TypeDomaine ASemaines) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Place = AI % Base->ParametresGrille->GetPlacesParCycle();
        c.Etat = Pose;
        c.DomainePotentiel = c.DomaineCours = ASemaines;
        const uint32_t n = Base->XiCours->Creer(c);
        TypeRelationCoursRessource r;
        Base->XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = n;
        r.GenreRessource = TypeGenreRessource::PartieDivision;
        r.NumeroRessource = APartie;
        r.DomaineRelation = ASemaines;
        Base->XiRelationCoursRessource->Creer(r);
    }
};

TEcoleLien &Ecole() {
    static TEcoleLien e;
    return e;
}

void BM_TesterLien_Service(benchmark::State &AEtat) {
    TEcoleLien &e = Ecole();
    const auto [x, y] = e.Parties.at(AEtat.range(0));
    for (auto _ : AEtat) {
        try {
            e.Service->TesterLien(x, y, false, 0.0, DateInfinie, false, false);
        } catch (const std::exception &ex) {
            static std::string message;
            message = ex.what();
            AEtat.SkipWithError(message.c_str());
            break;
        }
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_TesterLien_Service)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The plain form: each part's courses as (place, duration, weeks) in a vector.
struct TCoursPlace {
    uint32_t Place, Duree;
    uint64_t Semaines;
};

void BM_TesterLien_Vecteurs(benchmark::State &AEtat) {
    const uint32_t n = uint32_t(AEtat.range(0));
    constexpr uint32_t places = 50;
    std::vector<TCoursPlace> x, y;
    for (uint32_t i = 0; i < n; ++i) {
        x.push_back({i % places, 1, uint64_t(TEcoleLien::Premieres())});
        y.push_back({i % places, 1, uint64_t(TEcoleLien::Dernieres())});
    }
    std::vector<uint64_t> occupation(places);
    for (auto _ : AEtat) {
        std::fill(occupation.begin(), occupation.end(), 0);
        for (const TCoursPlace &c : x)
            for (uint32_t p = c.Place; p < c.Place + c.Duree && p < places; ++p)
                occupation[p] |= c.Semaines;
        std::vector<uint32_t> conflits;
        for (uint32_t i = 0; i < y.size(); ++i)
            for (uint32_t p = y[i].Place; p < y[i].Place + y[i].Duree && p < places; ++p)
                if (occupation[p] & y[i].Semaines) conflits.push_back(i);
        benchmark::DoNotOptimize(conflits.data());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_TesterLien_Vecteurs)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The same answer read from the base instead of prepared vectors, as the check has to: both
// parts' relations by the status query, each course's place, duration and weeks read from
// the course table, the smaller part's courses intersected with the other's through
// per-place week masks, and the link simulated by its two rows in a nested transaction
// rolled back. No overlap analysis: the courses' other resources and the weeks lost to
// cancellations are not looked at.
void BM_TesterLien_Tables(benchmark::State &AEtat) {
    TEcoleLien &e = Ecole();
    TBaseEcoleEssai &base = *e.Base;
    const auto [x, y] = e.Parties.at(AEtat.range(0));
    const uint32_t places = base.ParametresGrille->GetPlacesParCycle();
    const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement,
                                     EnseignementHistorique};
    std::vector<uint64_t> occupation(places);
    for (auto _ : AEtat) {
        const TXiRelationCoursRessource &relations = *base.XiRelationCoursRessource;
        const TCardinalDynArray lx = relations.RelationsDeRessourceParStatut(
            TypeGenreRessource::PartieDivision, x, statuts, DomaineComplet, true);
        const TCardinalDynArray ly = relations.RelationsDeRessourceParStatut(
            TypeGenreRessource::PartieDivision, y, statuts, DomaineComplet, true);
        const bool xPlusPetite = lx.size() < ly.size();
        const TCardinalDynArray &petite = xPlusPetite ? lx : ly;
        const TCardinalDynArray &autre = xPlusPetite ? ly : lx;
        std::fill(occupation.begin(), occupation.end(), 0);
        const auto lire = [&](uint32_t ARelation, auto AFaire) {
            const TypeRelationCoursRessource &r = relations.GetExistant(ARelation);
            const TypeCours &c = base.XiCours->GetExistant(r.NumeroCours);
            const uint64_t semaines = uint64_t(c.DomaineCours * r.DomaineRelation);
            for (uint32_t p = c.Place; p < c.Place + c.Duree && p < places; ++p)
                AFaire(p, semaines);
        };
        for (const uint32_t r : autre) lire(r, [&](uint32_t p, uint64_t s) { occupation[p] |= s; });
        TGardeTransaction essai(base);
        TypeRelationPartiesDeClasse lien = base.XiRelationPartiesDeClasse->Defaut();
        lien.NumeroPartie1 = y;
        lien.NumeroPartie2 = x;
        base.XiRelationPartiesDeClasse->Creer(lien);
        std::swap(lien.NumeroPartie1, lien.NumeroPartie2);
        base.XiRelationPartiesDeClasse->Creer(lien);
        std::vector<uint32_t> conflits;
        for (const uint32_t r : petite)
            lire(r, [&](uint32_t p, uint64_t s) {
                if (occupation[p] & s) conflits.push_back(r);
            });
        essai.Annuler();
        benchmark::DoNotOptimize(conflits.data());
    }
    AEtat.SetComplexityN(AEtat.range(0));
}
BENCHMARK(BM_TesterLien_Tables)->Arg(10)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

} // namespace
