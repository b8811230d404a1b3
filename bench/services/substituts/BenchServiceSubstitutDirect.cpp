// The substitution service on the placement engine's road, on the generated school
// (BaseGenereeRequetes.h: 1,500 placed courses):
// - without substitutes or cancellations, the lock, whole-year update and unlock that every
//   placement runs, beside one integer increment, one lookup in an empty map and one
//   decrement; the transaction levels opened are counted ("niveaux", 0 expected);
// - with 100 making-room cancellations over weeks 3 to 5, each still hampered on those
//   weeks by a substitute at its course's place (so that nothing is written), the
//   whole-year update beside the same re-examination done with the overlap analyser
//   called directly in a loop.
// - on the school without substitutes or cancellations, the removal of a course's
//   arrangements with every keep-flag off and the cancellation of a course for no week (the
//   placement engine's calls for a course without absences), with and without the memo
//   call, beside two lookups in empty multimaps and one call; and the same on the school with
//   the 100 cancellations, for a course that has none.
// The transaction levels of the triple and of the pair are counted ("niveaux", 0 expected).
#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/EcoleSubstitutionBench.h"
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
#include "school/enseignements/RelationCoursSubstitut.h"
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

// The weeks of ASemaines on which something simple stands in the course's way at its own
// place: one analyser, one search a week, as the re-examination of a cancellation does.
TypeDomaine SemainesGenees(TBaseViVur &ABase, uint32_t ACours, TypeDomaine ASemaines,
                           TAnalyseurSuperposition *AAnalyseur = nullptr) {
    std::unique_ptr<TAnalyseurSuperposition> propre;
    if (!AAnalyseur) {
        propre = std::make_unique<TAnalyseurSuperposition>(
            ABase, TypeDateEffet::MakeAnnuel, cAnalyseTavSemaine, cAnnulationsModeNormal);
        AAnalyseur = propre.get();
    }
    const TypeCours &c = ABase.XiCours->GetExistant(ACours);
    const uint32_t place = ABase.XiCours->GetPlace(ACours);
    TypeDomaine genees;
    for (uint32_t s = 1; s <= 62; ++s) {
        if (!(c.DomaineCours * ASemaines).Contient(s)) continue;
        TypeDomaine semaine;
        semaine.AjouterCycle(s);
        const TypeObstaclesSuperposition o = AAnalyseur->ChercherGenants(
            ACours, TypePlaceEtDuree::Create(place, c.Duree, c.Periode, semaine),
            {rasGenantsCollectifs});
        if (!o.Contient(rasGenantsCollectifs) && !AAnalyseur->GetListeGenantsSimples().isEmpty())
            genees.AjouterCycle(s);
    }
    return genees;
}

struct TEcoleSubstitution {
    TDemarrageSubstitution Demarrage;
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TBaseGeneree Generee = RemplirBaseGeneree(*Base);
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceSubstitutDirect> Service;
    int32_t Niveaux = 0;

    explicit TEcoleSubstitution(int32_t AAnnulations) {
        Service = PreparerServicesSubstitution(*Base, Liste);
        Base->AjouterFournisseurInfosTransaction([this](ITransactionBase &) {
            ++Niveaux;
            return std::unique_ptr<TInfosTransactionSupplementaire>();
        });
        TypeDomaine semaines;
        for (uint32_t s = 3; s <= 5; ++s) semaines.AjouterCycle(s);
        int32_t faites = 0;
        for (size_t i = 0; i < Generee.Cours.size() && faites < AAnnulations; ++i) {
            // Neither in a room group nor with a class part or a group, whose shared
            // occupation could be a collective obstacle.
            if (i % 6 == 0 || i % 5 > 1) continue;
            const uint32_t n = Generee.Cours[i];
            TypeCours modele = Base->XiCours->GetExistant(n);
            if (modele.Parente != CoursSimple || !(semaines <= modele.DomaineCours)) continue;
            // Every week, so that the odd and the even weeks are both examined.
            modele.Periode = TypeGenrePeriode::SemaineAB;
            Base->XiCours->Modifier(n, modele);
            // A teacher of their own holds both: a simple obstacle on each of the weeks.
            const uint32_t professeur = Base->XiProfesseur->Creer(
                Base->NouveauProfesseur(QStringLiteral("R%1").arg(i), QString()));
            TypeCours c = modele;
            c.Ident = 0;
            c.IdentifiantCours = 0;
            c.StatutCours = EnseignementRemplacement;
            c.DomaineCours = c.DomainePotentiel = semaines;
            const uint32_t s = Base->XiCours->Creer(c);
            c = Base->XiCours->GetExistant(s);
            c.NumeroCoursPere = s;
            Base->XiCours->Modifier(s, c);
            for (const uint32_t cours : {n, s}) {
                TypeRelationCoursRessource rel = Base->XiRelationCoursRessource->Defaut();
                rel.NumeroCours = cours;
                rel.GenreRessource = TypeGenreRessource::Professeur;
                rel.NumeroRessource = professeur;
                rel.DomaineRelation = DomainePlein;
                Base->XiRelationCoursRessource->Creer(rel);
            }
            // The cancellation holds the weeks the analyser finds hampered, so that the
            // update keeps it as it is and both sides do the same work.
            const TypeDomaine genees = SemainesGenees(*Base, n, semaines);
            if (genees.EstVide()) continue;
            TypeAnnulationCours an = Base->XiAnnulationCours->Defaut();
            an.NumeroCours = n;
            an.GenreCauseAnnulation = cacPourFairePlace;
            an.DomaineAnnulation = genees;
            Base->XiAnnulationCours->Creer(an);
            ++faites;
        }
        // The rows made later may hamper an earlier course on another week: the weeks are
        // brought to what the finished school gives.
        for (const uint32_t a : Base->XiAnnulationCours->AnnulationsParCause(cacPourFairePlace)) {
            TypeAnnulationCours an = Base->XiAnnulationCours->GetExistant(a);
            an.DomaineAnnulation = SemainesGenees(*Base, an.NumeroCours, an.DomaineAnnulation);
            if (an.DomaineAnnulation.EstVide())
                Base->XiAnnulationCours->Supprimer({a});
            else
                Base->XiAnnulationCours->Modifier(a, an);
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
        benchmark::DoNotOptimize(vide);
        benchmark::DoNotOptimize(vide.find(uint32_t(compteur)));
        --compteur;
        benchmark::DoNotOptimize(compteur);
    }
}
BENCHMARK(BM_TriplePlacement_Plain);

// Argument 2: on the school with 100 substitutes and making-room cancellations, none of them
// the course's, so that the two tables are searched.
void BM_AmenagementsPlacement_Service(benchmark::State &AEtat) {
    TEcoleSubstitution &e = AEtat.range(0) == 2 ? CentAnnulations() : SansAnnulation();
    e.Niveaux = 0;
    const uint32_t cours = e.Generee.Cours.front();
    if (!e.Base->XiAnnulationCours->AnnulationsDuCours(cours).isEmpty() ||
        !e.Base->XiRelationCoursSubstitut->RelationsDuCoursNormal(cours).isEmpty())
        AEtat.SkipWithError("le cours a des aménagements");
    TypeDomaine annule;
    TCardinalDynArray crees;
    for (auto _ : AEtat) {
        e.Service->SupprimerAmenagementsAuCycle(cours, false, AEtat.range(0) == 1, false, false,
                                                DomainePlein);
        e.Service->AnnulerCours(
            cours, TypeDomaine(), cacAbsence, 0,
            {cCreerSubstitutsAutomatiquesSiAbsence, cInterdireAnnulationSousJoursFeries}, annule,
            crees);
    }
    AEtat.counters["niveaux"] = e.Niveaux;
}
// Argument 1: the memos kept, so that the memo service's own work is left out.
BENCHMARK(BM_AmenagementsPlacement_Service)->Arg(0)->Arg(1)->Arg(2);

[[gnu::noinline]] void AppelVide(uint32_t ACours) { benchmark::DoNotOptimize(ACours); }

void BM_AmenagementsPlacement_Plain(benchmark::State &AEtat) {
    std::multimap<uint32_t, uint32_t> liens, annulations;
    uint32_t cours = 1;
    for (auto _ : AEtat) {
        benchmark::DoNotOptimize(liens.equal_range(cours));
        benchmark::DoNotOptimize(annulations.equal_range(cours));
        AppelVide(cours);
        benchmark::DoNotOptimize(cours);
    }
}
BENCHMARK(BM_AmenagementsPlacement_Plain);

void BM_CentAnnulations_Service(benchmark::State &AEtat) {
    TEcoleSubstitution &e = CentAnnulations();
    const int32_t lignes = e.Base->XiAnnulationCours->NombreArticles();
    for (auto _ : AEtat) e.Service->MettreAJourAnnulationsPourFairePlace(DomainePlein);
    if (e.Base->XiAnnulationCours->NombreArticles() != lignes)
        AEtat.SkipWithError("une annulation a changé");
    AEtat.counters["annulations"] = lignes;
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
            const TypeDomaine genees =
                SemainesGenees(b, an.NumeroCours, an.DomaineAnnulation, &analyseur);
            benchmark::DoNotOptimize(genees);
            if (!(an.DomaineAnnulation <= genees)) AEtat.SkipWithError("annulation non gênée");
        }
    }
}
BENCHMARK(BM_CentAnnulations_Analyseur)->Unit(benchmark::kMicrosecond);

} // namespace
