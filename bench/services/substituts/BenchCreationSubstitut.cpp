// The creation of a substitute on the generated school (BaseGenereeRequetes.h): a course of a
// teacher and a class of its own, copied to another place over one week with forcing
// cForcerCyclesSaufVerrouilles, with no course in its way and with three substitutes of the
// teacher there (each over that week and the next, so that it is trimmed, not deleted); each
// creation in a level rolled back after it. Beside it, the plainest form of that work: the
// course record and its relations copied into vectors and the courses in the way marked
// cancelled in a bitset of 62 weeks per course.
// The merging of every substitute over 200 and 400 unlinked substitutes, half of them in
// identical pairs (one teacher, subject and place per pair, two weeks), each run rolled back.
#include "services/annulations/ServiceAnnulationCours.h"
#include "services/annulations/ServiceAnnulationCoursDirect.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceCoursLocal.h"
#include "services/cours/ServiceMemoCours.h"
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/substituts/APISubstitut.h"
#include "services/substituts/EcoleSubstitutionBench.h"
#include "services/substituts/ServiceRelationCoursSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"
#include "services/support/FacadeSuppressionEssai.h"

#include "services/Services.h"

#include "calc/Calc.h"
#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceCoursLocal.h"

#include "verify/Verify.h"

#include "stored/Stored.h"

#include "queries/Queries.h"

#include "school/BaseGenereeRequetes.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesPlaces.h"

#include "data/base/BaseXi.h"
#include "data/transactions/TransactionBase.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <benchmark/benchmark.h>

#include <bitset>
#include <map>
#include <vector>

namespace {

struct TEcoleCreation {
    TEcoleCreation() {
        InitialiserQueries();
        InitialiserStored();
        InitialiserCalc();
        InitialiserVerify();
        InitialiserServicesMetier();
        Base = CreerBaseEcoleEssai();
        Generee = RemplirBaseGeneree(*Base);
        Service = PreparerServicesSubstitution(*Base, Liste);
        Locaux = ::Creer<TServiceCoursLocal>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceCoursLocal::IID,
            TPtr<IInterface>(static_cast<IServiceCoursLocal *>(Locaux.get())));
        Facade = ::Creer<TFacadeSuppressionEssai>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(Facade.get())));
        Api = ::Creer<TAPISubstitut>(&Liste, Base.get());
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceSubstitut::IID, TPtr<IInterface>(static_cast<IServiceSubstitut *>(Api.get())));

        Professeur = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(QStringLiteral("Bench"), QStringLiteral("Paul")));
        Classe = Base->CreerClasse(QStringLiteral("BENCH"));
        Modele = Cours(EnseignementNormal, 0, DomainePlein);
        const uint32_t cible = Base->ParametresGrille->GetPlacesParJour() + 1;
        for (int i = 0; i < 3; ++i) Genants.push_back(Cours(EnseignementRemplacement, cible, Deux));
        Place = cible;
    }
    uint32_t Cours(TypeStatutCours AStatut, uint32_t APlace, TypeDomaine ASemaines,
                   uint32_t AProfesseur = 0) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.StatutCours = AStatut;
        c.Place = APlace;
        c.Duree = 1;
        c.DomaineCours = c.DomainePotentiel = ASemaines;
        c.Periode = TypeGenrePeriode::SemaineAB;
        c.Etat = Pose;
        const uint32_t n = Base->XiCours->Creer(c);
        c = Base->XiCours->GetExistant(n);
        c.NumeroCoursPere = n;
        Base->XiCours->Modifier(n, c);
        for (const auto &[genre, ressource] :
             {std::pair{TypeGenreRessource::Professeur, AProfesseur ? AProfesseur : Professeur},
              std::pair{TypeGenreRessource::Classe, Classe}}) {
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
            r.NumeroCours = n;
            r.GenreRessource = genre;
            r.NumeroRessource = ressource;
            r.DomaineRelation = ASemaines;
            Base->XiRelationCoursRessource->Creer(r);
        }
        return n;
    }

    TPtr<TBaseEcoleEssai> Base;
    TBaseGeneree Generee;
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceSubstitutDirect> Service;
    TPtr<TServiceCoursLocal> Locaux;
    TPtr<TAPISubstitut> Api;
    TPtr<TFacadeSuppressionEssai> Facade;
    uint32_t Professeur = 0, Classe = 0, Modele = 0, Place = 0;
    std::vector<uint32_t> Genants;
    const TypeDomaine Semaine = TypeDomaine::FromArray({10});
    const TypeDomaine Deux = TypeDomaine::FromArray({10, 11});
};

TEcoleCreation &Ecole() {
    static TEcoleCreation e;
    return e;
}

// Range(0): the substitutes in the way (0 or 3); the others are moved off the grid for the
// empty case.
void BM_CreerSubstitutPlace_Service(benchmark::State &AEtat) {
    TEcoleCreation &e = Ecole();
    const bool avecGenants = AEtat.range(0) != 0;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> niveau = e.Base->DebuterTransaction(false);
        if (!avecGenants)
            for (const uint32_t g : e.Genants) {
                TypeCours c = e.Base->XiCours->GetExistant(g);
                c.Place = e.Place + 2;
                e.Base->XiCours->Modifier(g, c);
            }
        const uint32_t s = e.Service->CreerSubstitutPlace(e.Modele, e.Semaine, e.Semaine, e.Place,
                                                          1, cForcerCyclesSaufVerrouilles, {},
                                                          cRolePourSubstitut, false);
        benchmark::DoNotOptimize(s);
        if (avecGenants &&
            e.Base->XiCours->GetDomaineCours(e.Genants[0]) != TypeDomaine::FromArray({11}))
            AEtat.SkipWithError("le substitut gênant n'a pas perdu la semaine");
        niveau->Rollback();
    }
}
BENCHMARK(BM_CreerSubstitutPlace_Service)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_CreerSubstitutPlace_Plain(benchmark::State &AEtat) {
    TEcoleCreation &e = Ecole();
    const size_t genants = size_t(AEtat.range(0));
    std::map<uint32_t, std::bitset<63>> annulees;
    for (auto _ : AEtat) {
        std::vector<TypeCours> cours{e.Base->XiCours->GetExistant(e.Modele)};
        cours.back().Place = e.Place;
        cours.back().DomaineCours = e.Semaine;
        std::vector<TypeRelationCoursRessource> relations;
        for (const uint32_t r : e.Base->XiRelationCoursRessource->RelationsDuCours(e.Modele)) {
            relations.push_back(e.Base->XiRelationCoursRessource->GetExistant(r));
            relations.back().DomaineRelation = e.Semaine;
        }
        for (size_t i = 0; i < genants; ++i) annulees[e.Genants[i]].set(10);
        benchmark::DoNotOptimize(cours.data());
        benchmark::DoNotOptimize(relations.data());
        annulees.clear();
    }
}
BENCHMARK(BM_CreerSubstitutPlace_Plain)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond);

// One of two co-teachers absent over three weeks, from the middle of the first day of the
// first week: the course cancelled for the absence with the substitutes kept around it (the
// course without the absent teacher on each of the three weeks), rolled back each time. The
// counter "substituts" is the number made; the time per substitute is the time over it.
void BM_AnnulerCoursAbsenceCoEnseignement(benchmark::State &AEtat) {
    TEcoleCreation &e = Ecole();
    static const auto prepare = [&] {
        TBaseViVur &b = *e.Base;
        const uint32_t collegue =
            b.XiProfesseur->Creer(e.Base->NouveauProfesseur(QStringLiteral("Collegue"), QString()));
        const uint32_t place = b.ParametresGrille->GetPlacesParJour() * 2;
        const uint32_t c = e.Cours(EnseignementNormal, place, DomainePlein);
        TypeRelationCoursRessource r = b.XiRelationCoursRessource->Defaut();
        r.NumeroCours = c;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = collegue;
        r.DomaineRelation = DomainePlein;
        b.XiRelationCoursRessource->Creer(r);
        TypeCours cours = b.XiCours->GetExistant(c);
        cours.CoEnseignement = true;
        b.XiCours->Modifier(c, cours);
        const uint32_t motif = b.XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
            0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
        TypeAbsenceRessource a{};
        a.GenreRessource = TypeGenreRessource::Professeur;
        a.NumeroRessource = e.Professeur;
        a.NumeroMotif = motif;
        a.PlaceDebut = uint32_t(b.RequetesPlaces->PlaceAnnuelleDePlace(0, 20));
        a.PlaceFin = uint32_t(b.RequetesPlaces->PlaceAnnuelleDePlace(int32_t(place + 1), 22));
        return std::pair{c, b.XiAbsenceRessource->Creer(a)};
    }();
    const auto [cours, absence] = prepare;
    const TypeDomaine semaines = TypeDomaine::FromArray({20, 21, 22});
    int64_t crees = 0;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> niveau = e.Base->DebuterTransaction(false);
        TypeDomaine annule;
        TCardinalDynArray substituts;
        e.Service->AnnulerCours(cours, semaines, cacAbsence, absence,
                                {cCreerSubstitutsAutomatiquesSiAbsence}, annule, substituts);
        crees = substituts.size();
        niveau->Rollback();
    }
    if (crees == 0) AEtat.SkipWithError("aucun substitut");
    AEtat.counters["substituts"] = double(crees);
}
BENCHMARK(BM_AnnulerCoursAbsenceCoEnseignement)->Unit(benchmark::kMicrosecond);

// ANombre substitutes: ANombre / 4 identical pairs, then as many courses alone, each pair or
// lone course with a teacher and a place of its own.
// Only one set stands in the base at a time, so that each size is measured alone.
std::vector<uint32_t> Substituts(TEcoleCreation &AEcole, int32_t ANombre) {
    static int32_t nombre = 0;
    static std::vector<uint32_t> r;
    if (nombre == ANombre) return r;
    TBaseViVur &b = *AEcole.Base;
    for (const uint32_t c : r) {
        b.XiRelationCoursRessource->Supprimer(b.XiRelationCoursRessource->RelationsDuCours(c));
        b.XiCours->Supprimer({c});
    }
    r.clear();
    nombre = ANombre;
    const uint32_t places = AEcole.Base->ParametresGrille->GetPlacesParCycle();
    for (int32_t i = 0; i < ANombre / 2; ++i) {
        const uint32_t p = AEcole.Base->XiProfesseur->Creer(AEcole.Base->NouveauProfesseur(
            QStringLiteral("C%1_%2").arg(ANombre).arg(i), QString()));
        const uint32_t place = uint32_t(i) % (places - 1);
        const bool paire = i < ANombre / 4;
        const int32_t semaine = 20;
        r.push_back(
            AEcole.Cours(EnseignementRemplacement, place, TypeDomaine::FromArray({semaine}), p));
        r.push_back(AEcole.Cours(EnseignementRemplacement, paire ? place : place + 1,
                                 TypeDomaine::FromArray({semaine + 1}), p));
    }
    return r;
}

void BM_CompacterTousSubstituts(benchmark::State &AEtat) {
    TEcoleCreation &e = Ecole();
    const int32_t n = int32_t(AEtat.range(0));
    const std::vector<uint32_t> cours = Substituts(e, n);
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> niveau = e.Base->DebuterTransaction(false);
        e.Service->CompacterTousSubstituts(false);
        int32_t restes = 0;
        for (const uint32_t c : cours) restes += e.Base->XiCours->Existe(c);
        if (restes != n - n / 4) AEtat.SkipWithError("paires non fusionnées");
        niveau->Rollback();
    }
    AEtat.SetComplexityN(n);
}
BENCHMARK(BM_CompacterTousSubstituts)
    ->Arg(200)
    ->Arg(400)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);

// 100 substitutes of one place on distinct (place, week) slots of the fourth day, each made
// two places long: once through ModifierDureeSeances over the 100 sessions, once through 100
// single ModifierRessourceSubstitut calls (neither resource named, which re-poses the course
// with the new length). The set stands in a level of its own, rolled back at the end, so that
// the other benches never see it; each run is rolled back too. Range(0): 0 the array form,
// 1 the single calls; the counter "seances" gives the time per session.
void BM_ModifierDureeSeances(benchmark::State &AEtat) {
    TEcoleCreation &e = Ecole();
    static const bool prepare = [&] {
        ::Creer<TServiceCoursDirect>(&e.Liste, e.Base.get());
        return true;
    }();
    (void)prepare;
    const TPtr<ITransactionBase> ensemble = e.Base->DebuterTransaction(false);
    const uint32_t jour = e.Base->ParametresGrille->GetPlacesParJour() * 3;
    TypeCardinalDomaineDynArray seances;
    for (int32_t i = 0; i < 100; ++i) {
        const uint32_t semaine = 1 + uint32_t(i) / 2;
        const TypeDomaine d = TypeDomaine::FromArray({int32_t(semaine)});
        seances.append(TypeCardinalDomaine::Create(
            e.Cours(EnseignementRemplacement, jour + uint32_t(i % 2) * 2, d), d));
    }
    const bool tableau = AEtat.range(0) == 0;
    for (auto _ : AEtat) {
        const TPtr<ITransactionBase> niveau = e.Base->DebuterTransaction(false);
        int32_t faits = 0;
        if (tableau) {
            TypeCardinalDomaineDynArray resultat, echecs;
            const TPtr<IResultat> r = e.Service->ModifierDureeSeances(seances, 2, resultat, echecs,
                                                                      OOT_ContinuerSiErreur);
            if (!r && echecs.isEmpty()) faits = int32_t(resultat.size());
        } else
            for (const TypeCardinalDomaine &p : seances)
                faits += e.Service->ModifierRessourceSubstitut(p.Numero, TypeGenreRessource::Groupe,
                                                               0, 0, false, 0, p.Domaine, p.Domaine,
                                                               e.Base->XiCours->GetPlace(p.Numero),
                                                               2, cForcerNon, {}) != 0;
        if (faits != seances.size()) AEtat.SkipWithError("séances non modifiées");
        niveau->Rollback();
    }
    ensemble->Rollback();
    AEtat.counters["seances"] =
        benchmark::Counter(double(seances.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_ModifierDureeSeances)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
