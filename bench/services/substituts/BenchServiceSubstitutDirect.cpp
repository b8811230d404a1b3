// The substitution service on the placement engine's road, on the generated school
// (BaseGenereeRequetes.h: 1,500 placed courses):
// - without substitutes or cancellations, the lock, whole-year update and unlock that every
//   placement runs, beside one integer increment, one lookup in an empty map and one
//   decrement; the transaction levels opened are counted ("niveaux", 0 expected);
// - with 100 making-room cancellations over weeks 3 to 5, each still hampered on those
//   weeks by a substitute at its course's place (so that nothing is written), the
//   whole-year update beside the same re-examination done with the overlap analyser
//   called directly in a loop.
#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/Services.h"

#include "calc/Calc.h"
#include "calc/analyse/AnalyseurSuperposition.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseGenereeRequetes.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/base/BaseXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

struct TDemarrageSubstitution {
    TDemarrageSubstitution() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
    }
};

struct TEcoleSubstitution {
    TDemarrageSubstitution Demarrage;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceSubstitutDirect> Service;
    int32_t Niveaux = 0;

    explicit TEcoleSubstitution(int32_t AAnnulations) {
        TypeDomaine a, b;
        for (uint32_t s = 1; s <= 62; ++s) (s % 2 ? a : b).AjouterCycle(s);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, DomainePlein);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        Base->SetListeProxies(&Liste);
        Service = ::Creer<TServiceSubstitutDirect>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursSubstitut>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCoursDirect>(&Liste, Base.get());
        ::Creer<TServiceAnnulationCours>(&Liste, Base.get());
        ::Creer<TServiceMemoCours>(&Liste, Base.get());
        ::Creer<TServiceRelationCoursEtiquette>(&Liste, Base.get());
        ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        Base->AjouterFournisseurInfosTransaction([this](ITransactionBase &) {
            ++Niveaux;
            return std::unique_ptr<TInfosTransactionSupplementaire>();
        });
        TypeDomaine semaines;
        for (uint32_t s = 3; s <= 5; ++s) semaines.AjouterCycle(s);
        for (int32_t i = 0; i < AAnnulations; ++i) {
            const uint32_t n = Generee.Cours[size_t(i) * 7];
            TypeCours c = Base->XiCours->GetExistant(n);
            c.Ident = 0;
            c.IdentifiantCours = 0;
            c.StatutCours = EnseignementRemplacement;
            c.DomaineCours = c.DomainePotentiel = semaines;
            const uint32_t s = Base->XiCours->Creer(c);
            c = Base->XiCours->GetExistant(s);
            c.NumeroCoursPere = s;
            Base->XiCours->Modifier(s, c);
            for (const uint32_t r : Base->XiRelationCoursRessource->RelationsDuCours(n)) {
                TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->GetExistant(r);
                rel.Ident = 0;
                rel.NumeroCours = s;
                Base->XiRelationCoursRessource->Creer(rel);
            }
            TypeAnnulationCours an = Base->XiAnnulationCours->Defaut();
            an.NumeroCours = n;
            an.GenreCauseAnnulation = cacPourFairePlace;
            an.DomaineAnnulation = semaines;
            Base->XiAnnulationCours->Creer(an);
        }
    }
    ~TEcoleSubstitution() {
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

TEcoleSubstitution &SansAnnulation() {
    static TEcoleSubstitution e(0);
    return e;
}

TEcoleSubstitution &CentAnnulations() {
    static TEcoleSubstitution e(100);
    return e;
}

void BM_TriplePlacement_Service(benchmark::State &AEtat) {
    TEcoleSubstitution &e = SansAnnulation();
    e.Niveaux = 0;
    for (auto _ : AEtat) {
        e.Service->VerrouillerMajAnnulationsPourFairePlace();
        e.Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
        e.Service->DeverrouillerMajAnnulationsPourFairePlace();
    }
    AEtat.counters["niveaux"] = e.Niveaux;
}
BENCHMARK(BM_TriplePlacement_Service);

void BM_TriplePlacement_Plain(benchmark::State &AEtat) {
    int32_t compteur = 0;
    std::map<uint32_t, uint32_t> vide;
    for (auto _ : AEtat) {
        ++compteur;
        benchmark::DoNotOptimize(compteur);
        benchmark::DoNotOptimize(vide.find(uint32_t(compteur)));
        --compteur;
        benchmark::DoNotOptimize(compteur);
    }
}
BENCHMARK(BM_TriplePlacement_Plain);

void BM_CentAnnulations_Service(benchmark::State &AEtat) {
    TEcoleSubstitution &e = CentAnnulations();
    const int32_t lignes = e.Base->XiAnnulationCours->NombreArticles();
    for (auto _ : AEtat) e.Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
    if (e.Base->XiAnnulationCours->NombreArticles() != lignes)
        AEtat.SkipWithError("une annulation a changé");
}
BENCHMARK(BM_CentAnnulations_Service)->Unit(benchmark::kMicrosecond);

// The re-examination alone: the cancellations of the cause, their courses, one analyser, one
// search a week, the weeks still hampered.
void BM_CentAnnulations_Analyseur(benchmark::State &AEtat) {
    TEcoleSubstitution &e = CentAnnulations();
    TBaseViVur &b = *e.Base;
    for (auto _ : AEtat) {
        TAnalyseurSuperposition analyseur(b, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        for (const uint32_t a : b.XiAnnulationCours->AnnulationsParCause(cacPourFairePlace)) {
            const TypeAnnulationCours &an = b.XiAnnulationCours->GetExistant(a);
            const TypeCours &c = b.XiCours->GetExistant(an.NumeroCours);
            const uint32_t place = b.XiCours->GetPlace(an.NumeroCours);
            TypeDomaine genees;
            for (uint32_t s = 1; s <= 62; ++s) {
                if (!(c.DomaineCours * an.DomaineAnnulation).Contient(s)) continue;
                TypeDomaine semaine;
                semaine.AjouterCycle(s);
                const TypeObstaclesSuperposition o = analyseur.ChercherGenants(
                    an.NumeroCours, TypePlaceEtDuree::Create(place, c.Duree, c.Periode, semaine),
                    {rasGenantsCollectifs});
                if (!o.Contient(rasGenantsCollectifs) &&
                    !analyseur.GetListeGenantsSimples().isEmpty())
                    genees.AjouterCycle(s);
            }
            benchmark::DoNotOptimize(genees);
            if (!(an.DomaineAnnulation <= genees)) AEtat.SkipWithError("annulation non gênée");
        }
    }
}
BENCHMARK(BM_CentAnnulations_Analyseur)->Unit(benchmark::kMicrosecond);

} // namespace
