// ActualiserDeSession over a session inviting N classes of 30 pupils, each pupil with two
// legal guardians; 30 teachers, each class taught by 6 of them in two subjects (teacher
// (3c + k) mod 30 for k < 6). From an empty session (every meeting made), then again with
// nothing to change (the second run reads and writes nothing back). Beside them, the plainest
// code doing the same work: the same meetings as rows of std vectors, generated once, then
// compared with what is there.
#include "services/rencontres/ServicesRencontresEssai.h"

#include "school/agenda/RencontresEssai.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/RequetesDatesCycles.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t KEleves = 30, KProfs = 30, KProfsParClasse = 6;

struct TEcoleBench {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TOutilsRencontres Outils{*Base};
    TServicesRencontresEssai Services{*Base};
    uint32_t Session = 0;

    explicit TEcoleBench(uint32_t AClasses) {
        const TDateTime debut = JourEssai(2021, 9, 1), fin = JourEssai(2022, 7, 1);
        Base->ParametresAnnee->SetPremiereDate(debut);
        Base->ParametresAnnee->SetDerniereDate(fin);
        Base->RequetesDatesCycles->Invalider();
        Session = Outils.Session(JourEssai(2021, 11, 10));
        const uint32_t matieres[] = {MatiereEssai(*Base, QStringLiteral("M1")),
                                     MatiereEssai(*Base, QStringLiteral("M2"))};
        std::vector<uint32_t> profs;
        for (uint32_t i = 0; i < KProfs; ++i) profs.push_back(Outils.Professeur());
        for (uint32_t c = 0; c < AClasses; ++c) {
            const uint32_t classe = Base->CreerClasse(QStringLiteral("C") + QString::number(c));
            Outils.Inviter(classe, Session);
            for (uint32_t k = 0; k < KProfsParClasse; ++k) {
                const uint32_t cours = CreerCours(
                    *Base, DomainePlein, [&](TypeCours &C) { C.NumeroMatiere = matieres[k % 2]; });
                LierAuCours(*Base, cours, TypeGenreRessource::Classe, classe);
                LierAuCours(*Base, cours, TypeGenreRessource::Professeur,
                            profs[(3 * c + k) % KProfs]);
            }
            for (uint32_t e = 0; e < KEleves; ++e) {
                const uint32_t eleve = Outils.Eleve();
                TypeRelationRessourceEleve r;
                Base->XiRelationRessourceEleve->ValeursParDefautDe(r);
                r.GenreRessource = TypeGenreRessource::Classe;
                r.NumeroRessource = classe;
                r.NumeroEleve = eleve;
                r.DateDebut = debut;
                r.DateFin = fin;
                Base->XiRelationRessourceEleve->Creer(r);
                Outils.Parente(eleve, Outils.Responsable(), 1);
                Outils.Parente(eleve, Outils.Responsable(), 2);
            }
        }
    }
    void Vider() {
        const TCardinalDynArray toutes = Base->XiRencontre->RencontresDeSession(Session);
        if (!toutes.isEmpty()) Services.Direct->Supprimer(toutes);
    }
};

void BM_ActualiserDeSessionVide(benchmark::State &AEtat) {
    TEcoleBench ecole(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        ecole.Vider();
        AEtat.ResumeTiming();
        ecole.Services.Direct->ActualiserDeSession(ecole.Session);
    }
    AEtat.counters["rencontres"] =
        double(ecole.Base->XiRencontre->RencontresDeSession(ecole.Session).size());
}
BENCHMARK(BM_ActualiserDeSessionVide)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_ActualiserDeSessionSansChangement(benchmark::State &AEtat) {
    TEcoleBench ecole(uint32_t(AEtat.range(0)));
    ecole.Services.Direct->ActualiserDeSession(ecole.Session);
    for (auto _ : AEtat) ecole.Services.Direct->ActualiserDeSession(ecole.Session);
}
BENCHMARK(BM_ActualiserDeSessionSansChangement)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// The plainest form: per pupil and teacher of his class, one meeting row with the largest
// subject and both guardians; the second pass only compares.
struct TypeLigne {
    uint32_t Eleve, Professeur, Matiere, Responsable1, Responsable2;
    bool operator==(const TypeLigne &) const = default;
};

void BM_GenerationSimple(benchmark::State &AEtat) {
    const uint32_t classes = uint32_t(AEtat.range(0));
    const bool deuxieme = AEtat.range(1) != 0;
    std::vector<TypeLigne> existantes;
    const auto generer = [&] {
        std::vector<TypeLigne> r;
        for (uint32_t c = 0; c < classes; ++c)
            for (uint32_t e = 0; e < KEleves; ++e)
                for (uint32_t k = 0; k < KProfsParClasse; ++k) {
                    const uint32_t eleve = c * KEleves + e;
                    r.push_back({eleve, (3 * c + k) % KProfs, k % 2, 2 * eleve, 2 * eleve + 1});
                }
        return r;
    };
    if (deuxieme) existantes = generer();
    for (auto _ : AEtat) {
        std::vector<TypeLigne> cible = generer();
        if (deuxieme) {
            benchmark::DoNotOptimize(
                std::equal(cible.begin(), cible.end(), existantes.begin(), existantes.end()));
        } else {
            existantes = std::move(cible);
            benchmark::DoNotOptimize(existantes.data());
        }
    }
}
BENCHMARK(BM_GenerationSimple)->Args({10, 0})->Args({10, 1})->Args({20, 0})->Args({20, 1});

} // namespace
