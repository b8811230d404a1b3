// The violation manager after a pose, beside the plainest code keeping the same (identity →
// weeks) map in a std::map and rewriting it, and beside one relaxed evaluation of the course
// at its place: a course of four teachers at place 42 (day 4 of five days of ten places), each
// teacher with two placed courses at 40 and 41, the first 0, 1 or 4 of them allowed two places
// a day, so that the course breaks 0, 1 or 4 relaxable maxima. The rebuild of every violation
// over 400 and 1,500 placed courses. The bytes of violation rows sent to the service per
// update, with and without the test of an unchanged row.
#include "calc/FauxServiceViolation.h"
#include "calc/contraintes/AssouplissementsEssai.h"

#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/violations/DiagnosticsJeuDeContraintes.h"
#include "calc/violations/GestionViolationsDeBase.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace BenchViolations {

struct TEcole {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TJeuDAssouplissements> Assouplissements;
    TPtr<TFauxServiceViolation> Service;
    TGestionViolationsDeBase *Gestion = nullptr;
    std::vector<uint32_t> Professeurs;

    TEcole() {
        TypeDomaine a, b;
        for (uint32_t c = 1; c <= 4; ++c) (c % 2 ? a : b).AjouterCycle(c);
        TypeDomaine h;
        h.AjouterIntervalle(1, 4);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::H, h);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ1, a);
        Base->ParametresAnnee->SetDomaineFrequence(TypeFrequencePlace::QZ2, b);
        InstallerAssouplissementsDans(*Base, Assouplissements);
        Assouplissements->MettreSeuilsParDefaut();
        Assouplissements->ToutActiver(true);
        Service = TFauxServiceViolation::Installer(*Base);
    }
    TypeDomaine Semaines() const {
        TypeDomaine d;
        d.AjouterIntervalle(1, 4);
        return d;
    }
    uint32_t Cours(uint32_t APlace, bool APose) {
        TypeCours r;
        Base->XiCours->ValeursParDefautDe(r);
        r.Duree = 1;
        r.Place = APlace;
        r.Periode = TypeGenrePeriode::SemaineAB;
        r.DomainePotentiel = Semaines();
        if (APose) {
            r.DomaineCours = Semaines();
            r.Etat = Pose;
        }
        return Base->XiCours->Creer(r);
    }
    void Lier(uint32_t ACours, uint32_t AProfesseur) {
        TypeRelationCoursRessource r;
        Base->XiRelationCoursRessource->ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource = AProfesseur;
        r.DomaineRelation = DomainePlein;
        Base->XiRelationCoursRessource->Creer(r);
    }
    uint32_t Professeur(uint32_t AMaxParJour) {
        const uint32_t p = Base->XiProfesseur->Creer(Base->NouveauProfesseur(
            QStringLiteral("P%1").arg(Professeurs.size()), QStringLiteral("Paul")));
        const uint32_t n = Base->XiProfesseur->GetExistant(p).NumeroContraintes;
        TypeContraintesProfesseur c = Base->XiContraintesProfesseur->GetExistant(n);
        c.MaxHeuresParJour = AMaxParJour;
        Base->XiContraintesProfesseur->Modifier(n, c);
        Professeurs.push_back(p);
        return p;
    }
    void Ouvrir() {
        DomainesPourCalcul(*Base).MettreAJourDomaineCalculateur();
        TPtr<TGestionViolationsDeBase> g = Creer<TGestionViolationsDeBase>(*Base, nullptr);
        g->Enregistrer();
        Gestion = g.get();
        Base->ParametresCalculateur->SetViolationsActives(true);
    }
    uint32_t Aucune() const { return uint32_t(Base->ParametresGrille->GetPlacesParCycle()); }
    template <class F> void Transaction(F &&AAction) {
        const TPtr<ITransactionBase> tr = Base->DebuterTransaction(false);
        AAction();
        tr->Commit();
    }
};

// A course of four teachers at 42; ANombre of them allowed two places a day.
struct TEcoleCours : TEcole {
    uint32_t Evalue = 0;
    explicit TEcoleCours(int ANombre) {
        Transaction([&] {
            Evalue = Cours(42, false);
            for (int i = 0; i < 4; ++i) {
                const uint32_t p = Professeur(i < ANombre ? 2 : 0);
                Lier(Evalue, p);
                for (uint32_t place : {40u, 41u}) Lier(Cours(place, true), p);
            }
            TypeCours c = Base->XiCours->GetExistant(Evalue);
            c.DomaineCours = c.DomainePotentiel;
            c.Etat = Pose;
            Base->XiCours->Modifier(Evalue, c);
        });
        Ouvrir();
        Transaction([&] {
            TValeursPlacesAssouplies v(*Base);
            Gestion->MajViolationsCoursNumero(Evalue, Semaines(), v, Aucune(), cModeManuel, false);
        });
    }
};

void BM_MajViolationsCours(benchmark::State &AState) {
    TEcoleCours e(int(AState.range(0)));
    TValeursPlacesAssouplies v(*e.Base);
    for (auto _ : AState) {
        v.InvaliderSaufCours(0);
        e.Transaction([&] {
            e.Gestion->MajViolationsCoursNumero(e.Evalue, e.Semaines(), v, 42, cModeManuel, false);
        });
    }
    AState.counters["violations"] = double(e.Base->XiViolation->NombreArticles());
}
BENCHMARK(BM_MajViolationsCours)->Arg(0)->Arg(1)->Arg(4);

// One relaxed evaluation of the course at its place, what every update starts with.
void BM_EvaluationAssouplie(benchmark::State &AState) {
    TEcoleCours e(int(AState.range(0)));
    TValeursPlacesAssouplies v(*e.Base);
    for (auto _ : AState)
        DiagnosticCoursASaPlace(*e.Gestion->Contraintes(), TypeDateEffet(), e.Evalue, e.Semaines(),
                                v, TypeDiagnostics(), cModeManuel);
}
BENCHMARK(BM_EvaluationAssouplie)->Arg(0)->Arg(1)->Arg(4);

// The plainest code: the violations of the course's place in a std::map from the identity to
// the weeks, the course's contribution taken off and written again.
void BM_MajViolationsCoursBase(benchmark::State &AState) {
    using TCle = std::tuple<uint8_t, uint32_t, uint8_t, uint8_t, uint8_t, uint16_t, uint32_t>;
    std::map<TCle, std::pair<uint64_t, int32_t>> violations;
    const int n = int(AState.range(0));
    std::vector<TCle> cles;
    for (int i = 0; i < n; ++i) cles.emplace_back(0, uint32_t(i + 1), 4, 4, 4, 7, 0);
    for (const TCle &c : cles) violations[c] = {0x1e, 3};
    for (auto _ : AState) {
        for (const TCle &c : cles) {
            auto ou = violations.find(c);
            if (--ou->second.second < 2) violations.erase(ou);
        }
        for (const TCle &c : cles) {
            auto &v = violations[c];
            v.first |= 0x1e;
            v.second = 3;
        }
        benchmark::DoNotOptimize(violations);
    }
}
BENCHMARK(BM_MajViolationsCoursBase)->Arg(0)->Arg(1)->Arg(4);

// Every violation made again: ANombre courses of ten courses a teacher, every other teacher
// allowed two places a day, the courses three to a day.
void BM_Reconstruire(benchmark::State &AState) {
    TEcole e;
    const int nombre = int(AState.range(0));
    e.Transaction([&] {
        for (int i = 0; i < nombre; i += 10) {
            const uint32_t p = e.Professeur((i / 10) % 2 ? 2 : 0);
            for (int k = 0; k < 10 && i + k < nombre; ++k)
                e.Lier(e.Cours(uint32_t((k / 3) * 10 + k % 3), true), p);
        }
    });
    e.Ouvrir();
    for (auto _ : AState) e.Transaction([&] { e.Gestion->ReconstruireXis(); });
    AState.counters["violations"] = double(e.Base->XiViolation->NombreArticles());
    AState.counters["relations"] = double(e.Base->XiRelationViolationCours->NombreArticles());
}
BENCHMARK(BM_Reconstruire)->Arg(400)->Arg(1500)->Unit(benchmark::kMillisecond);

// Bytes of violation rows sent per update of the course, its previous place given (taken off
// and recorded again) or not (recorded again over what is stored), with and without the test
// of an unchanged row.
void BM_OctetsParMaj(benchmark::State &AState) {
    TEcoleCours e(4);
    const bool comparer = AState.range(0) != 0;
    const uint32_t ancienne = AState.range(1) ? 42 : e.Aucune();
    e.Gestion->SetComparerAvantEcriture(comparer);
    TValeursPlacesAssouplies v(*e.Base);
    const int64_t avant = e.Service->OctetsViolations;
    int64_t majs = 0;
    for (auto _ : AState) {
        v.InvaliderSaufCours(0);
        e.Transaction([&] {
            e.Gestion->MajViolationsCoursNumero(e.Evalue, e.Semaines(), v, ancienne, cModeManuel,
                                                false);
        });
        ++majs;
    }
    AState.counters["octets_par_maj"] =
        double(e.Service->OctetsViolations - avant) / double(majs ? majs : 1);
}
BENCHMARK(BM_OctetsParMaj)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1});

} // namespace BenchViolations
