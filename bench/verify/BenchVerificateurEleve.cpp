// The class-membership check of the pupil verifier over 2,000 and 4,000 pupils of three
// memberships each (one pupil in ten with two overlapping), a test-only pass over every
// pupil, beside the plainest code finding the same pupils: every class membership copied into
// a std::vector, sorted by pupil and end, and swept once. The verifier also writes each faulty
// pupil's report (his name, then each overlapping membership's number, dates and class), which
// the bare sweep does not: a second plain pass builds the same text with QString::arg and
// QDate. The start-up of the layers is BenchVerificateursAbsences.cpp's.
#include "verify/classes/VerificateurEleve.h"

#include "school/BaseEcoleEssai.h"

#include "data/verification/OptionsVerification.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// A school of AEleves pupils with known faults, read by all three benchmarks below, so that their
// fautes counters can be compared. Each pupil is in the three classes in turn, one per third of
// the year; Eleves keeps the pupil numbers in creation order for the verifier's pass.
struct TEcoleEleves {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TCardinalDynArray Eleves;

    explicit TEcoleEleves(int32_t AEleves) {
        const uint32_t classes[] = {Base->CreerClasse(QStringLiteral("4A")),
                                    Base->CreerClasse(QStringLiteral("4B")),
                                    Base->CreerClasse(QStringLiteral("4C"))};
        const double septembre = 44440; // a day count: the year's thirds follow
        for (int32_t e = 0; e < AEleves; ++e) {
            const uint32_t eleve = Base->CreerEleve(QStringLiteral("E%1").arg(e));
            Eleves.append(eleve);
            for (int32_t k = 0; k < 3; ++k) {
                // A third starts every 100 days and ends 99 days after its start, so regular
                // memberships follow one another without sharing a day: 44440 to 44539, 44540 to
                // 44639, 44640 to 44739.
                const double debut = septembre + 100 * k;
                // One pupil in ten starts his second class before the first ends.
                const double avance = (e % 10 == 0 && k == 1) ? 20 : 0;
                // Only the start is moved, never the end: pupil 0's second membership runs from
                // 44520 to 44639 and shares 44520 to 44539 with his first, while his third stays
                // clear. 2,000 pupils thus hold 200 faulty ones.
                Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
                    0, TypeGenreRessource::Classe, classes[k], eleve, debut - avance, debut + 99});
            }
        }
    }
};

TEcoleEleves &Ecole(int32_t AEleves) {
    // Each size is built on its first request and kept until the program ends, since the benchmark
    // library may call a function several times while it settles the iteration count. Callers
    // fetch the school ahead of their timed loop, which keeps its building out of the measure.
    static std::map<int32_t, std::unique_ptr<TEcoleEleves>> ecoles;
    std::unique_ptr<TEcoleEleves> &e = ecoles[AEleves];
    if (!e) e = std::make_unique<TEcoleEleves>(AEleves);
    return *e;
}

void BM_ClassesDEleve(benchmark::State &AEtat) {
    TEcoleEleves &e = Ecole(int32_t(AEtat.range(0)));
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        // Created and initialised inside the timed loop, so each pass pays for its own set-up and
        // uses a new verifier.
        const auto v = Creer<TVerificateurClasseDEleve>();
        v->Init(e.Base.get(), e.Base->XiEleve);
        fautes = 0;
        for (const uint32_t n : e.Eleves) {
            TPtr<IErreur> erreur;
            v->Tester(erreur, n, *options);
            if (erreur) ++fautes;
        }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

void BM_PlatTriBalayageClasses(benchmark::State &AEtat) {
    TEcoleEleves &e = Ecole(int32_t(AEtat.range(0)));
    const TXiRelationRessourceEleve &table = *e.Base->XiRelationRessourceEleve;
    const TCardinalDynArray numeros = table.TousLesNumeros();
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        std::vector<std::tuple<uint32_t, double, uint32_t, double>> lignes;
        lignes.reserve(size_t(numeros.size()));
        for (const uint32_t n : numeros) {
            const TypeRelationRessourceEleve &r = table.GetExistant(n);
            if (r.GenreRessource == TypeGenreRessource::Classe)
                lignes.emplace_back(r.NumeroEleve, r.DateFin, r.NumeroRessource, r.DateDebut);
        }
        // Tuples compare field by field, hence the order pupil, end, class, start. Among one
        // pupil's rows sorted by end, a row overlapping some earlier one also overlaps its direct
        // predecessor, which ends no sooner; comparing neighbours is therefore enough to find out
        // whether he has an overlap.
        std::sort(lignes.begin(), lignes.end());
        fautes = 0;
        for (size_t i = 1; i < lignes.size(); ++i) {
            const bool memeEleve = std::get<0>(lignes[i]) == std::get<0>(lignes[i - 1]);
            // With memeEleve, this marks the second row of a pupil. Testing i < 2 first keeps i -
            // 2 from wrapping below zero, here and in the condition that follows.
            const bool nouvelEleve = i < 2 || std::get<0>(lignes[i - 2]) != std::get<0>(lignes[i]);
            // A shared day is an overlap, hence <=. A pair counts only if the pair before it did
            // not overlap, so a chain of three rows gives one fault. Pupil 0 counts at his second
            // row (44520 <= 44539) and not at his third (44640 <= 44639 is false).
            if (memeEleve && std::get<3>(lignes[i]) <= std::get<1>(lignes[i - 1]) &&
                (nouvelEleve || std::get<3>(lignes[i - 1]) > std::get<1>(lignes[i - 2])))
                ++fautes;
        }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

void BM_PlatTriBalayageClassesMessages(benchmark::State &AEtat) {
    TEcoleEleves &e = Ecole(int32_t(AEtat.range(0)));
    const TBaseEcoleEssai &base = *e.Base;
    const TXiRelationRessourceEleve &table = *base.XiRelationRessourceEleve;
    const TCardinalDynArray numeros = table.TousLesNumeros();
    const QDate origine(1899, 12, 30);
    const auto date = [&](double AJour) {
        return origine.addDays(qint64(AJour)).toString(QStringLiteral("dd/MM/yyyy"));
    };
    int32_t fautes = 0;
    qsizetype taille = 0;
    for (auto _ : AEtat) {
        // (pupil, end, class, start, relation)
        std::vector<std::tuple<uint32_t, double, uint32_t, double, uint32_t>> lignes;
        lignes.reserve(size_t(numeros.size()));
        for (const uint32_t n : numeros) {
            const TypeRelationRessourceEleve &r = table.GetExistant(n);
            if (r.GenreRessource == TypeGenreRessource::Classe)
                lignes.emplace_back(r.NumeroEleve, r.DateFin, r.NumeroRessource, r.DateDebut, n);
        }
        std::sort(lignes.begin(), lignes.end());
        fautes = 0;
        taille = 0;
        std::vector<uint32_t> chevauchantes;
        // Takes one pupil per turn as the half-open range from debut to fin. The body moves fin
        // past his last row before anything can skip the rest, so the step debut = fin always
        // advances.
        for (size_t debut = 0, fin = 0; debut < lignes.size(); debut = fin) {
            const uint32_t eleve = std::get<0>(lignes[debut]);
            for (fin = debut + 1; fin < lignes.size() && std::get<0>(lignes[fin]) == eleve; ++fin)
                ;
            chevauchantes.clear();
            for (size_t i = debut + 1; i < fin; ++i)
                if (std::get<3>(lignes[i]) <= std::get<1>(lignes[i - 1])) {
                    // Both rows of a pair are kept, so the middle row of a chain enters twice. The
                    // sort below brings equal numbers together, as std::unique drops only adjacent
                    // ones, and puts the report in relation order.
                    chevauchantes.push_back(std::get<4>(lignes[i - 1]));
                    chevauchantes.push_back(std::get<4>(lignes[i]));
                }
            if (chevauchantes.empty()) continue;
            std::sort(chevauchantes.begin(), chevauchantes.end());
            chevauchantes.erase(std::unique(chevauchantes.begin(), chevauchantes.end()),
                                chevauchantes.end());
            const TypeEleve &el = base.XiEleve->GetExistant(eleve);
            QString texte = QStringLiteral("L'élève %1 %2 est dans plusieurs classes à la même "
                                           "date : ")
                                .arg(el.Nom.toUpper(), el.Prenom);
            for (const uint32_t n : chevauchantes) {
                const TypeRelationRessourceEleve &r = table.GetExistant(n);
                texte += QStringLiteral("\r\n Relation %1 : %2 - %3 : %4")
                             .arg(QString::number(n), date(r.DateDebut), date(r.DateFin),
                                  base.XiClasse->GetExistant(r.NumeroRessource).Nom);
            }
            // The total length depends on every text built, and handing it to DoNotOptimize keeps
            // that work in the measure.
            taille += texte.size();
            ++fautes;
        }
        benchmark::DoNotOptimize(taille);
    }
    AEtat.counters["fautes"] = fautes;
}

} // namespace

BENCHMARK(BM_ClassesDEleve)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatTriBalayageClasses)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatTriBalayageClassesMessages)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond);
