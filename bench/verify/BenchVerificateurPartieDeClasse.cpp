// The link check of the class-part verifier over 300 and 600 parts: classes of three parts in
// a personalised-support partition and three in a plain one, each support part linked to the
// plain parts, one support part in ten missing a link; a test-only pass over every part,
// beside the plainest code finding the same parts: the parts and links copied into std
// containers and each support part's pairs looked up. The start-up of the layers is
// BenchVerificateursAbsences.cpp's.
#include "verify/classes/VerificateurPartieDeClasse.h"

#include "school/BaseEcoleEssai.h"

#include "data/verification/OptionsVerification.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/classes/RelationPartiesDeClasse.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// A school of about AParties class parts, shared by the verifier's pass and the plain one. Each
// class has six parts, three in a support partition (Gaev set) and three in a plain one, and links
// run from support part to plain part only. Parties lists every part, plain ones included, in
// creation order.
struct TEcoleParties {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TCardinalDynArray Parties;

    explicit TEcoleParties(int32_t AParties) {
        int32_t gaev = 0;
        // Six parts per class: 300 parts make 50 classes and 600 make 100. The division drops a
        // remainder, so a size that is not a multiple of six yields fewer parts than asked.
        for (int32_t c = 0; c < AParties / 6; ++c) {
            const uint32_t classe = Base->CreerClasse(QStringLiteral("C%1").arg(c));
            const auto partition = [&](bool AGaev) {
                TypePartition r;
                Base->XiPartition->ValeursParDefautDe(r);
                r.NumeroClasse = classe;
                r.Nom = AGaev ? QStringLiteral("GAEV") : QStringLiteral("Groupes");
                r.Gaev = AGaev;
                return Base->XiPartition->Creer(r);
            };
            const auto partie = [&](uint32_t APartition, const QString &ANom) {
                TypePartieDeClasse r;
                Base->XiPartieDeClasse->ValeursParDefautDe(r);
                r.NumeroClasse = classe;
                r.NumeroPartition = APartition;
                r.Nom = ANom;
                const uint32_t n = Base->XiPartieDeClasse->Creer(r);
                Parties.append(n);
                return n;
            };
            const uint32_t pg = partition(true), pp = partition(false);
            uint32_t g[3], p[3];
            for (int32_t k = 0; k < 3; ++k) g[k] = partie(pg, QStringLiteral("G%1").arg(k));
            for (int32_t k = 0; k < 3; ++k) p[k] = partie(pp, QStringLiteral("P%1").arg(k));
            for (const uint32_t s : g) {
                // The counter runs on across classes, so support parts 0, 10, 20 and so on lose
                // their link to the first plain part. With 300 parts, 150 are support parts and 15
                // of them are faulty.
                const bool manque = gaev++ % 10 == 0;
                for (int32_t k = manque ? 1 : 0; k < 3; ++k)
                    Base->XiRelationPartiesDeClasse->Creer(
                        TypeRelationPartiesDeClasse{0, s, p[k], true});
            }
        }
    }
};

TEcoleParties &Ecole(int32_t AParties) {
    // Keeps one school per size for the whole run; the two benchmarks given the same size
    // therefore check the same parts and links.
    static std::map<int32_t, std::unique_ptr<TEcoleParties>> ecoles;
    std::unique_ptr<TEcoleParties> &e = ecoles[AParties];
    if (!e) e = std::make_unique<TEcoleParties>(AParties);
    return *e;
}

void BM_LiensPartiesGaev(benchmark::State &AEtat) {
    TEcoleParties &e = Ecole(int32_t(AEtat.range(0)));
    const auto options = Creer<TOptionsVerificationArticle>(uint8_t(0));
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        // A new verifier for each pass, so its set-up is timed along with the tests, as the
        // copying is in the plain pass.
        const auto v = Creer<TVerificateurLiensPartiesDeClasseGAEV>();
        v->Init(e.Base.get(), e.Base->XiPartieDeClasse);
        fautes = 0;
        for (const uint32_t n : e.Parties) {
            TPtr<IErreur> erreur;
            v->Tester(erreur, n, *options);
            if (erreur) ++fautes;
        }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

void BM_PlatLiensParties(benchmark::State &AEtat) {
    TEcoleParties &e = Ecole(int32_t(AEtat.range(0)));
    const TXiPartieDeClasse &parties = *e.Base->XiPartieDeClasse;
    const TXiRelationPartiesDeClasse &liens = *e.Base->XiRelationPartiesDeClasse;
    const TXiPartition &partitions = *e.Base->XiPartition;
    int32_t fautes = 0;
    for (auto _ : AEtat) {
        struct TPartie {
            uint32_t Numero, Classe, Partition;
            bool Gaev;
        };
        // Grouping by class limits the pairs tested below to parts of one class, so each support
        // part meets only five others.
        std::map<uint32_t, std::vector<TPartie>> parClasse;
        for (const uint32_t n : parties.TousLesNumeros()) {
            const TypePartieDeClasse &p = parties.GetExistant(n);
            parClasse[p.NumeroClasse].push_back(
                {n, p.NumeroClasse, p.NumeroPartition, partitions.EstGaev(p.NumeroPartition)});
        }
        // Keyed by the ordered pair as stored, support part first here; the lookup below uses the
        // same direction. Presence of the key means a link exists, its value whether the link is
        // mandatory.
        std::map<std::pair<uint32_t, uint32_t>, bool> obligatoires;
        for (const uint32_t n : liens.TousLesNumeros()) {
            const TypeRelationPartiesDeClasse &l = liens.GetExistant(n);
            obligatoires[{l.NumeroPartie1, l.NumeroPartie2}] = l.Obligatoire;
        }
        fautes = 0;
        for (const auto &[classe, liste] : parClasse)
            for (const TPartie &p : liste) {
                if (!p.Gaev) continue;
                bool faute = false;
                for (const TPartie &q : liste) {
                    if (q.Numero == p.Numero) continue;
                    const auto l = obligatoires.find({p.Numero, q.Numero});
                    // Two parts of the same partition must not be linked, while parts of different
                    // partitions must have a mandatory link. The first support part of the first
                    // class passes against its two neighbours, which have no link, and fails
                    // against the first plain part, whose link was left out.
                    if (q.Partition == p.Partition)
                        faute |= l != obligatoires.end();
                    else
                        faute |= l == obligatoires.end() || !l->second;
                }
                // One fault per part, however many of its pairs are wrong, to count parts as the
                // verifier's loop does.
                if (faute) ++fautes;
            }
        benchmark::DoNotOptimize(fautes);
    }
    AEtat.counters["fautes"] = fautes;
}

} // namespace

BENCHMARK(BM_LiensPartiesGaev)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlatLiensParties)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);
