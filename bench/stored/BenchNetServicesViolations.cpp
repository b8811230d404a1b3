// The stored forms of the teaching services (the class-or-group rule, the subject or
// sub-subject by kind) and of the course violations (the 252-byte amount, the domains, the
// fathers found in the course relations), written and read, beside the plainest tables of the
// same stored bytes: a table whose rows are the stored records themselves, copied as they stand.
#include "stored/BancTablesStockees.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetService.h"
#include "stored/professeurs/NetRelationViolationCours.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"
#include "data/tables/references/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Measures writing, reading and direct creation for two stored tables, services and course
// violations. Three shared functions do the work for the real forms, given a tag and a filling
// function; readings and creations reuse one base and empty the measured table while the timer is
// paused. The raw counterparts fill both of their tables at once, pick one through a pointer to
// member, and read into a new empty base at each iteration. Rates are rows per second, so a
// filling has to produce exactly the number of rows that the argument announces.
constexpr uint32_t KParClasse = 250;  // services of one class, one per subject
constexpr uint32_t KViolations = 100; // violations each course takes part in

// ANombre services: KParClasse subjects in ANombre / KParClasse classes, one teacher.
void RemplirServices(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    TCardinalDynArray matieres;
    for (uint32_t i = 0; i < KParClasse; ++i) {
        // The code and the label are the same text, and the number in it keeps the 250 subjects
        // distinct.
        m.Code = m.Libelle = QStringLiteral("M%1").arg(i);
        matieres.append(ABase.XiMatiere->Creer(m));
    }
    TypeService s = ABase.XiService->Defaut();
    s.GenreService = GS_Matiere;
    s.NumeroProfesseur = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    s.VolumeHoraire.Valeur = 0.125;
    // The division drops any remainder, so ANombre has to be a multiple of 250: 10000 gives 40
    // classes, while 300 would give one class and 250 rows.
    for (uint32_t c = 0; c < ANombre / KParClasse; ++c) {
        s.NumeroClasse = CreerClasseStockable(ABase, QStringLiteral("C%1").arg(c));
        for (const uint32_t matiere : matieres) {
            // With the class fixed by the outer loop and the subject changing here, no two
            // services share both.
            s.NumeroMatiere = matiere;
            ABase.XiService->Creer(s);
        }
    }
}

// ANombre relations: ANombre / KViolations courses, each in KViolations violations, every
// amount's bytes set.
void RemplirViolations(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    TypeViolation v{};
    v.FIdentite.FGenreRessource = TypeGenreRessource::Professeur;
    v.FIdentite.FNumeroRessource = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    v.FIdentite.FDiagnostic = DiagOrdreHebdo;
    TCardinalDynArray violations;
    // Violations differ by their identity: the days they span.
    for (uint32_t i = 0; i < KViolations; ++i) {
        // The two digits of i give the two days, so all 100 pairs differ: violation 42 has 2 as
        // its first day and 4 as its last.
        v.FIdentite.FPremierJour = TypeJourViole(i % 10);
        v.FIdentite.FDernierJour = TypeJourViole(i / 10);
        violations.append(ABase.XiViolation->Creer(v));
    }
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    TypeRelationViolationCours r{};
    r.FDomaineVioleSiCoursAbsent = TypeDomaine::FromArray({1, 62});
    r.FContribution.FDomaineContribue = TypeDomaine::FromArray({2, 40});
    // The amount is filled once, before the loops, and goes unchanged into every relation. The
    // loop follows the array's own size, and the first number of each entry is its index.
    for (size_t j = 0; j < r.FContribution.FQuantiteContribuee.DemiJours.size(); ++j)
        r.FContribution.FQuantiteContribuee.DemiJours[j] = {int32_t(j), -1, 7};
    for (uint32_t i = 0; i < ANombre / KViolations; ++i) {
        // Each course is its own father here, and its number is set once for the 100 relations
        // that follow. 10000 relations make 100 courses.
        r.FNumeroCours = r.FNumeroCoursPere = ABase.XiCours->Creer(c);
        for (const uint32_t violation : violations) {
            r.FNumeroViolation = violation;
            ABase.XiRelationViolationCours->Creer(r);
        }
    }
}

// Written: the stored form over its filled table.
void Ecrire(benchmark::State &AEtat, const QString &ATag,
            void (*ARemplir)(TBaseEcoleEssai &, uint32_t)) {
    TBasesEcole b;
    ARemplir(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Table(ATag);
    // Checked before the loop, where an error keeps the loop from running: a filling that falls
    // short of the argument would otherwise inflate the rate.
    if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes manquantes");
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// Read back into the same base, the table emptied first: the rows it names are there.
void Lire(benchmark::State &AEtat, const QString &ATag,
          void (*ARemplir)(TBaseEcoleEssai &, uint32_t)) {
    TBasesEcole b;
    ARemplir(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Table(ATag);
    // The image has to be taken before the loop, whose first act is to empty the table.
    const QByteArray image = Image(net);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Emptied at every iteration, the first included, since the filling left its rows there.
        // The count below can reveal lost rows only because the table starts empty.
        ViderTablesStockees(*b.Base, {net});
        AEtat.ResumeTiming();
        LireDans(net, image);
        AEtat.PauseTiming();
        if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes perdues");
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The in-memory table's own share of a reading: the rows read, already converted, created
// straight into the emptied table with its indexes.
template <class T, auto AXi>
void CreerArticleSeul(benchmark::State &AEtat, const QString &ATag,
                      void (*ARemplir)(TBaseEcoleEssai &, uint32_t)) {
    TBasesEcole b;
    ARemplir(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Table(ATag);
    // AXi is a pointer to member, so the table is chosen at compile time. It must be the table
    // that ATag names: rows are created through this reference but emptied through net.
    auto &table = *(b.Base.get()->*AXi);
    std::vector<T> lignes;
    // The rows are copied while the table is still full; after the first emptying there would be
    // nothing left to take them from.
    for (const uint32_t n : table.TousLesNumeros()) lignes.push_back(*table.GetArticleExistant(n));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        ViderTablesStockees(*b.Base, {net});
        AEtat.ResumeTiming();
        for (const T &l : lignes) table.CreerArticle(&l);
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_Service_Ecrire(benchmark::State &AEtat) {
    Ecrire(AEtat, QStringLiteral("SERVICE"), RemplirServices);
}
void BM_Service_Lire(benchmark::State &AEtat) {
    Lire(AEtat, QStringLiteral("SERVICE"), RemplirServices);
}
void BM_Service_CreerArticleSeul(benchmark::State &AEtat) {
    // The row type, the table member, the tag and the filling must all speak of the same table;
    // the compiler can check only the first two against each other.
    CreerArticleSeul<TypeService, &TBaseViVur::XiService>(AEtat, QStringLiteral("SERVICE"),
                                                          RemplirServices);
}
void BM_RelationViolationCours_CreerArticleSeul(benchmark::State &AEtat) {
    CreerArticleSeul<TypeRelationViolationCours, &TBaseViVur::XiRelationViolationCours>(
        AEtat, QStringLiteral("RELATIONVIOLATIONCOURS"), RemplirViolations);
}
void BM_RelationViolationCours_Ecrire(benchmark::State &AEtat) {
    Ecrire(AEtat, QStringLiteral("RELATIONVIOLATIONCOURS"), RemplirViolations);
}
void BM_RelationViolationCours_Lire(benchmark::State &AEtat) {
    Lire(AEtat, QStringLiteral("RELATIONVIOLATIONCOURS"), RemplirViolations);
}

// --- the baselines: the stored records as rows, one identifier index ---

class TXiServiceBrut : public TXiClientServeur<TypeNetService> {
    TAV_CLASSE_XI(TXiServiceBrut, TXiClientServeur_)
public:
    TXiServiceBrut() : TXiClientServeur(QStringLiteral("TXiServiceBrut")) {}
};
class TXiViolationCoursBrut : public TXiClientServeur<TypeNetRelationViolationCours> {
    TAV_CLASSE_XI(TXiViolationCoursBrut, TXiClientServeur_)
public:
    TXiViolationCoursBrut() : TXiClientServeur(QStringLiteral("TXiViolationCoursBrut")) {}
};

class TBaseXiBrute : public TBaseXi {
    TAV_CLASSE(TBaseXiBrute, TBaseXi)
public:
    TBaseXiBrute() : TBaseXi(0) {}
    // The base owns both tables; the fields are shortcuts to them, null until this has run.
    void CreerTables() override {
        Services = AjouterTable(std::make_unique<TXiServiceBrut>());
        Violations = AjouterTable(std::make_unique<TXiViolationCoursBrut>());
    }
    TXiServiceBrut *Services = nullptr;
    TXiViolationCoursBrut *Violations = nullptr;
};

template <class TNet> class TNetBrut : public TNetXiTransType<TNet, TNet> {
public:
    using TNetXiTransType<TNet, TNet>::TNetXiTransType;

protected:
    // The row is the stored record itself, so either direction is one assignment: no reference is
    // resolved, no rule is applied and no error is reported.
    void ConvertirDepuisNet(TPtr<IErreur> &, const TNet &ANet, TNet &AArticle, uint8_t) override {
        AArticle = ANet;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TNet &AArticle, TNet &ANet, uint8_t,
                          uint32_t) override {
        ANet = AArticle;
    }
};
// Each raw form is a class of its own, because CreerNetTable is given the class of the form to
// make along with that of its table.
class TNetServiceBrut : public TNetBrut<TypeNetService> {
    TAV_CLASSE(TNetServiceBrut, TNetXiTrans)
public:
    using TNetBrut::TNetBrut;
};
class TNetViolationCoursBrut : public TNetBrut<TypeNetRelationViolationCours> {
    TAV_CLASSE(TNetViolationCoursBrut, TNetXiTrans)
public:
    using TNetBrut::TNetBrut;
};

class TNetBaseBrute : public TNetBase {
public:
    TNetXi *Services = nullptr;
    TNetXi *Violations = nullptr;
    // The real forms' tags are used again, over the raw table classes. The two fields are what
    // EcrireBrut and LireBrut select from.
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Services = CreerNetTable(ClasseNetXi<TNetServiceBrut>(), TXiServiceBrut::ClassType(),
                                 QStringLiteral("SERVICE"), {}, 75, 0, false);
        Violations =
            CreerNetTable(ClasseNetXi<TNetViolationCoursBrut>(), TXiViolationCoursBrut::ClassType(),
                          QStringLiteral("RELATIONVIOLATIONCOURS"), {}, 276, 0, false);
    }
};

struct TBasesBrutes {
    TPtr<TBaseXiBrute> Base = Creer<TBaseXiBrute>();
    TPtr<TNetBaseBrute> Net = Creer<TNetBaseBrute>();
    explicit TBasesBrutes(uint32_t ANombre) {
        // The base is attached first; setting the version then has the stored tables made, and the
        // rows come after both. With ANombre at 0 this leaves two empty tables ready for a
        // reading.
        Net->AffecterBaseXi(Base.get());
        Net->SetVersionBase(TNetBase::VersionProgramme());
        TypeNetService s{};
        s.EstService = true;
        s.VolumeHoraire.Valeur = 0.125;
        TypeNetRelationViolationCours v{};
        v.FDomaineVioleSiCoursAbsent = TypeDomaine::FromArray({1, 62});
        // Both tables get ANombre rows whichever one is measured; the filling stays outside the
        // timed loops.
        for (uint32_t i = 0; i < ANombre; ++i) {
            // Identifiers count from 1 and follow the same grouping as the real fillings: row 612
            // is subject 113 of class 3, and violation 13 of course 7. None of these rows exist in
            // this base, which has no table for them.
            s.IdentMatiere = i % KParClasse + 1;
            s.IdentClasse = i / KParClasse + 1;
            Base->Services->Creer(s);
            v.FIdentCours = i / KViolations + 1;
            v.FIdentViolation = i % KViolations + 1;
            Base->Violations->Creer(v);
        }
    }
    // Net is freed in the destructor's body, while Base is still held by its member.
    ~TBasesBrutes() { Net->Free(); }
};

void EcrireBrut(benchmark::State &AEtat, TNetXi *TNetBaseBrute::*ATable) {
    TBasesBrutes b(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(b.Net.get()->*ATable));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void LireBrut(benchmark::State &AEtat, TNetXi *TNetBaseBrute::*ATable) {
    QByteArray image;
    {
        // The source bases live just long enough to give the image, then go before the loop
        // starts.
        TBasesBrutes a(uint32_t(AEtat.range(0)));
        image = Image(a.Net.get()->*ATable);
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Held by pointer so that the bases can be destroyed by hand below, before the timer
        // resumes; a plain local would be destroyed at the end of the body, inside the timed part.
        auto b = std::make_unique<TBasesBrutes>(0);
        TNetXi *net = b->Net.get()->*ATable;
        AEtat.ResumeTiming();
        LireDans(net, image);
        AEtat.PauseTiming();
        if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_ServiceBrut_Ecrire(benchmark::State &AEtat) { EcrireBrut(AEtat, &TNetBaseBrute::Services); }
void BM_ServiceBrut_Lire(benchmark::State &AEtat) { LireBrut(AEtat, &TNetBaseBrute::Services); }
void BM_ViolationCoursBrut_Ecrire(benchmark::State &AEtat) {
    EcrireBrut(AEtat, &TNetBaseBrute::Violations);
}
void BM_ViolationCoursBrut_Lire(benchmark::State &AEtat) {
    LireBrut(AEtat, &TNetBaseBrute::Violations);
}

} // namespace

// Each real form runs next to its raw counterpart at the same two sizes. 10000 and 100000 are
// multiples of both 250 and 100, as the fillings need.
BENCHMARK(BM_Service_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceBrut_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Service_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceBrut_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Service_CreerArticleSeul)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationViolationCours_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViolationCoursBrut_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationViolationCours_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViolationCoursBrut_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationViolationCours_CreerArticleSeul)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
