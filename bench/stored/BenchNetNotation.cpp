// The stored forms of the tests and of the pupils' marks written and read, beside a table of
// the same stored bytes whose rows are the stored records themselves (no translation, no
// index beyond the identifier's, no hook): the grading tables' own cost per row.
#include "stored/BancTablesStockees.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetDevoir.h"
#include "stored/notation/NetNoteDEleve.h"

#include "school/classes/Eleve.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"
#include "data/tables/references/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Measures rows per second when tests and marks are written, read or created directly. A source
// base is filled in order (service and pupils, tests, marks) and its two tables are kept as byte
// images. The writings make an image again and again; the readings and direct creations start each
// iteration from a fresh base, made and dropped while the timer is paused. The raw classes further
// down go through the same calls with stored records as rows. Mark i belongs to pupil i % 20 and
// test i / 20, which ties the number of marks to the number of tests.
constexpr uint32_t KElevesParDevoir = 20;

// The pupils and the service have no stored form yet: made alike in every base.
struct TNonStockeesBanc {
    uint32_t Service = 0;
    QList<uint32_t> Eleves;
};
TNonStockeesBanc NonStockeesBanc(TBaseEcoleEssai &ABase) {
    TNonStockeesBanc r;
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service is its own father and its identifier is set by hand; the raw test records in
    // TBasesNotationBrute name the same 4000 as their service.
    s.Ident = s.IdentServicePere = 4000;
    r.Service = ABase.XiService->CreerArticle(&s);
    for (uint32_t i = 0; i < KElevesParDevoir; ++i)
        r.Eleves.append(ABase.CreerEleve(QStringLiteral("Eleve %1").arg(i)));
    return r;
}

// One record is filled once and reused: the loop changes just the identifier and the dates, so the
// tests are otherwise alike and share one service.
void RemplirDevoirs(TBaseEcoleEssai &ABase, const TNonStockeesBanc &AN, uint32_t ANombre) {
    TypeDevoir d;
    ABase.XrEverer->ValeursParDefautDe(d);
    d.NumeroService = AN.Service;
    d.NatureDevoir = QStringLiteral("Contrôle");
    d.Coefficient = 2;
    d.Bareme = 20;
    for (uint32_t i = 0; i < ANombre; ++i) {
        d.IdentifiantGUID = TGUID{};
        // D1 alone tells the tests apart: 1 for the first, 5000 for the last of 5000.
        d.IdentifiantGUID.D1 = i + 1;
        d.DateCreation = 45000 + i;
        // Creation dates all differ, but test dates come round every 200 tests: tests 0 and 200
        // both fall on 45000, so 5000 tests put 25 on a date.
        d.DateDevoir = 45000 + i % 200;
        ABase.XrEverer->Creer(d);
    }
}

// KElevesParDevoir marks per test: a pupil has one mark per test.
void RemplirNotes(TBaseEcoleEssai &ABase, const TNonStockeesBanc &AN, uint32_t ANombre) {
    // The tests must be there first, at least one for every 20 marks asked for, because the loop
    // indexes this array by i / 20. With no marks asked for, the array is not touched.
    const TCardinalDynArray devoirs = ABase.XrEverer->TousLesNumeros();
    for (uint32_t i = 0; i < ANombre; ++i) {
        // Values climb by hundredths from 0 to 20, the tests' scale, then start again at i = 2001.
        // Mark 45 is 0.45, for pupil 5 and test 2 of the two arrays, both counted from 0.
        const TypeNoteDEleve n{0, double(i % 2001) / 100.0, AN.Eleves[i % KElevesParDevoir],
                               devoirs[i / KElevesParDevoir], QString()};
        ABase.XiNoteDEleve->Creer(n);
    }
}

// Holds a filled base together with the images of its two tables, both taken once in the
// constructor. A benchmark of the tests asks for 0 marks, and its image of the marks is then that
// of an empty table.
struct TSource {
    TBasesEcole Bases;
    QByteArray Devoirs, Notes;
    TSource(uint32_t ADevoirs, uint32_t ANotes) {
        const TNonStockeesBanc n = NonStockeesBanc(*Bases.Base);
        RemplirDevoirs(*Bases.Base, n, ADevoirs);
        RemplirNotes(*Bases.Base, n, ANotes);
        Devoirs = Image(Bases.Net->Table(QStringLiteral("DEVOIR")));
        Notes = Image(Bases.Net->Table(QStringLiteral("NOTEDELEVE")));
    }
};

void BM_Devoir_Ecrire(benchmark::State &AEtat) {
    const TSource s(uint32_t(AEtat.range(0)), 0);
    TNetXi *net = s.Bases.Net->Table(QStringLiteral("DEVOIR"));
    // An error raised before the loop keeps the loop from running, so a table filled short gives
    // an error in place of a figure for fewer rows.
    if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes absentes");
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// A reading into a fresh base: the marks read after the tests they name, as a whole base
// reads them. With ATrier, every index of the table is then brought in order, so that the
// part of their building a reading leaves to the first look-up is counted too.
void LireTable(benchmark::State &AEtat, bool ANotes, bool ATrier) {
    const uint32_t n = uint32_t(AEtat.range(0));
    // The argument counts rows of the table being read: 100000 marks need 5000 tests, while 5000
    // tests need no marks.
    const TSource s(ANotes ? n / KElevesParDevoir : n, ANotes ? n : 0);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesEcole>(false);
        // The returned numbers are dropped: the service and the pupils just have to exist, since
        // the tests and marks read next name them.
        NonStockeesBanc(*b->Base);
        // The marks' tests are loaded while the timer is paused, so the figure covers the marks
        // alone.
        if (ANotes) LireDans(b->Net->Table(QStringLiteral("DEVOIR")), s.Devoirs);
        TNetXi *net =
            b->Net->Table(ANotes ? QStringLiteral("NOTEDELEVE") : QStringLiteral("DEVOIR"));
        AEtat.ResumeTiming();
        LireDans(net, ANotes ? s.Notes : s.Devoirs);
        if (ATrier)
            for (TIndexComparaison_ *index : net->Table()->IndexTries()) index->Retrier();
        AEtat.PauseTiming();
        if (net->Table()->NombreArticles() < AEtat.range(0)) {
            AEtat.SkipWithError("lignes perdues");
            // SkipWithError marks the run as failed but does not leave the loop; the break does.
            break;
        }
        // The base is destroyed before the timer resumes, otherwise freeing its rows would count
        // as reading time.
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_Devoir_Lire(benchmark::State &AEtat) { LireTable(AEtat, false, false); }
void BM_Devoir_LireEtTrier(benchmark::State &AEtat) { LireTable(AEtat, false, true); }
void BM_NoteDEleve_Lire(benchmark::State &AEtat) { LireTable(AEtat, true, false); }
void BM_NoteDEleve_LireEtTrier(benchmark::State &AEtat) { LireTable(AEtat, true, true); }

void BM_NoteDEleve_Ecrire(benchmark::State &AEtat) {
    const TSource s(uint32_t(AEtat.range(0)) / KElevesParDevoir, uint32_t(AEtat.range(0)));
    TNetXi *net = s.Bases.Net->Table(QStringLiteral("NOTEDELEVE"));
    if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes absentes");
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The in-memory tables' own cost: the rows read, already converted, created straight into
// the empty tables with their indexes (the marks' tests made beforehand).
template <class T>
void CreerSeul(benchmark::State &AEtat, bool ANotes,
               TXiClientServeur<T> *(*ATable)(TBaseEcoleEssai &)) {
    // ATable picks the table out of whichever base it is given, so one function serves the source
    // and every fresh base. The rows are copied into a vector before the loop, leaving neither
    // conversion nor look-up in the source to the timed part.
    const uint32_t n = uint32_t(AEtat.range(0));
    const TSource s(ANotes ? n / KElevesParDevoir : n, ANotes ? n : 0);
    std::vector<T> lignes;
    TXiClientServeur<T> &source = *ATable(*s.Bases.Base);
    for (const uint32_t a : source.TousLesNumeros())
        lignes.push_back(*source.GetArticleExistant(a));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesEcole>(false);
        NonStockeesBanc(*b->Base);
        if (ANotes) LireDans(b->Net->Table(QStringLiteral("DEVOIR")), s.Devoirs);
        TXiClientServeur<T> &cible = *ATable(*b->Base);
        AEtat.ResumeTiming();
        // The rows still carry the service, pupil and test numbers of the source. That is why the
        // fresh base gets its unstored rows in the same order and its tests from the same source
        // image.
        for (const T &l : lignes) cible.CreerArticle(&l);
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}
// These two accessors return the table as its TXiClientServeur base, the type through which
// CreerSeul works for both kinds of row.
TXiClientServeur<TypeDevoir> *TableDevoirs(TBaseEcoleEssai &ABase) { return ABase.XrEverer; }
TXiClientServeur<TypeNoteDEleve> *TableNotes(TBaseEcoleEssai &ABase) { return ABase.XiNoteDEleve; }
void BM_Devoir_CreerArticleSeul(benchmark::State &AEtat) { CreerSeul(AEtat, false, TableDevoirs); }
void BM_NoteDEleve_CreerArticleSeul(benchmark::State &AEtat) { CreerSeul(AEtat, true, TableNotes); }

// The baseline: a table whose rows are the stored records, copied as they stand.
template <class TNet> class TXiBrutNotation : public TXiClientServeur<TNet> {
public:
    TXiBrutNotation() : TXiClientServeur<TNet>(QStringLiteral("TXiBrutNotation")) {}
};

template <class TNet> class TNetBrutNotation : public TNetXiTransType<TNet, TNet> {
public:
    using TNetXiTransType<TNet, TNet>::TNetXiTransType;

protected:
    // Row and stored record are one type here, so conversion in either direction is a single
    // assignment that reports no error and ignores the remaining arguments.
    void ConvertirDepuisNet(TPtr<IErreur> &, const TNet &ANet, TNet &AArticle, uint8_t) override {
        AArticle = ANet;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TNet &AArticle, TNet &ANet, uint8_t,
                          uint32_t) override {
        ANet = AArticle;
    }
};

class TXiDevoirBrut : public TXiBrutNotation<TypeNetDevoir> {
    TAV_CLASSE_XI(TXiDevoirBrut, TXiClientServeur_)
};
class TXiNoteBrute : public TXiBrutNotation<TypeNetNoteDEleve> {
    TAV_CLASSE_XI(TXiNoteBrute, TXiClientServeur_)
};
class TNetDevoirBrut : public TNetBrutNotation<TypeNetDevoir> {
    TAV_CLASSE(TNetDevoirBrut, TNetXiTrans)
public:
    using TNetBrutNotation::TNetBrutNotation;
};
class TNetNoteBrute : public TNetBrutNotation<TypeNetNoteDEleve> {
    TAV_CLASSE(TNetNoteBrute, TNetXiTrans)
public:
    using TNetBrutNotation::TNetBrutNotation;
};

class TBaseXiNotationBrute : public TBaseXi {
    TAV_CLASSE(TBaseXiNotationBrute, TBaseXi)
public:
    TBaseXiNotationBrute() : TBaseXi(0) {}
    // The base takes over the tables; the two pointers are plain shortcuts to them and stay null
    // until this has run.
    void CreerTables() override {
        Devoirs = AjouterTable(std::make_unique<TXiDevoirBrut>());
        Notes = AjouterTable(std::make_unique<TXiNoteBrute>());
    }
    TXiDevoirBrut *Devoirs = nullptr;
    TXiNoteBrute *Notes = nullptr;
};

class TNetBaseNotationBrute : public TNetBase {
public:
    TNetXi *Devoirs = nullptr;
    TNetXi *Notes = nullptr;
    // The tags are those of the real forms. The results are kept in the two fields, which the raw
    // benchmarks use in place of a look-up by tag.
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Devoirs = CreerNetTable(ClasseNetXi<TNetDevoirBrut>(), TXiDevoirBrut::ClassType(),
                                QStringLiteral("DEVOIR"), {}, 95, 1, false);
        Notes = CreerNetTable(ClasseNetXi<TNetNoteBrute>(), TXiNoteBrute::ClassType(),
                              QStringLiteral("NOTEDELEVE"), {}, 14, 1, false);
    }
};

struct TBasesNotationBrute {
    TPtr<TBaseXiNotationBrute> Base = Creer<TBaseXiNotationBrute>();
    TPtr<TNetBaseNotationBrute> Net = Creer<TNetBaseNotationBrute>();
    TBasesNotationBrute(uint32_t ADevoirs, uint32_t ANotes) {
        // The base is attached before the version is set, as setting the version is what has the
        // stored tables made. The rows come last.
        Net->AffecterBaseXi(Base.get());
        Net->SetVersionBase(TNetBase::VersionProgramme());
        TypeNetDevoir d{};
        d.IdentService = 4000;
        d.NatureDevoir = QStringLiteral("Contrôle");
        d.Coefficient = 2;
        d.Bareme = 20;
        for (uint32_t i = 0; i < ADevoirs; ++i) {
            d.IdentifiantGUID.D1 = i + 1;
            d.DateCreation = 45000 + i;
            Base->Devoirs->Creer(d);
        }
        // Identifiers count from 1: mark 45 names pupil 6 and test 3. No such rows need exist,
        // since the raw conversion resolves nothing.
        for (uint32_t i = 0; i < ANotes; ++i)
            Base->Notes->Creer(TypeNetNoteDEleve{0, double(i % 2001) / 100.0,
                                                 i % KElevesParDevoir + 1, i / KElevesParDevoir + 1,
                                                 QString()});
    }
    // A destructor's body runs before the members are destroyed, so Net is freed while Base is
    // still held.
    ~TBasesNotationBrute() { Net->Free(); }
};

void EcrireBrut(benchmark::State &AEtat, bool ANotes) {
    const uint32_t n = uint32_t(AEtat.range(0));
    // Only the table being measured is filled; the other stays empty.
    TBasesNotationBrute b(ANotes ? 0 : n, ANotes ? n : 0);
    TNetXi *net = ANotes ? b.Net->Notes : b.Net->Devoirs;
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void LireBrut(benchmark::State &AEtat, bool ANotes) {
    const uint32_t n = uint32_t(AEtat.range(0));
    QByteArray image;
    {
        // The inner block drops the source bases once the image is taken, so they do not stay in
        // memory during the timed loop.
        TBasesNotationBrute a(ANotes ? 0 : n, ANotes ? n : 0);
        image = Image(ANotes ? a.Net->Notes : a.Net->Devoirs);
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesNotationBrute>(0, 0);
        TNetXi *net = ANotes ? b->Net->Notes : b->Net->Devoirs;
        AEtat.ResumeTiming();
        LireDans(net, image);
        AEtat.PauseTiming();
        if (net->Table()->NombreArticles() < AEtat.range(0)) {
            AEtat.SkipWithError("lignes perdues");
            break;
        }
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_DevoirBrut_Ecrire(benchmark::State &AEtat) { EcrireBrut(AEtat, false); }
void BM_DevoirBrut_Lire(benchmark::State &AEtat) { LireBrut(AEtat, false); }
void BM_NoteBrute_Ecrire(benchmark::State &AEtat) { EcrireBrut(AEtat, true); }
void BM_NoteBrute_Lire(benchmark::State &AEtat) { LireBrut(AEtat, true); }

} // namespace

BENCHMARK(BM_Devoir_Ecrire)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Devoir_Lire)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Devoir_LireEtTrier)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Devoir_CreerArticleSeul)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevoirBrut_Ecrire)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DevoirBrut_Lire)->Arg(5000)->Unit(benchmark::kMillisecond);
// 100000 marks at 20 a test rest on 5000 tests, the same number as the benchmarks of the tests
// above.
BENCHMARK(BM_NoteDEleve_Ecrire)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteDEleve_Lire)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteDEleve_LireEtTrier)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteDEleve_CreerArticleSeul)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteBrute_Ecrire)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteBrute_Lire)->Arg(100000)->Unit(benchmark::kMillisecond);
