// The stored forms of the course resources (a reference by genre) and of the course relations
// (the father each relation gives its child), written and read, beside the plainest tables of
// the same stored bytes: a table whose rows are the stored records themselves, copied as they
// stand, and the course relations' form without the father step.
#include "stored/BancTablesStockees.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetRelationCours.h"
#include "stored/enseignements/NetRelationCoursRessource.h"

#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/professeurs/Professeur.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"
#include "data/tables/references/XiClientServeur.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// --- the course resources: one course of ten teachers' rows, the rest alike ---

void RemplirRessources(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    TypeRelationCoursRessource r{};
    r.GenreRessource = TypeGenreRessource::Professeur;
    // Every row names the one undesignated teacher that the table provides, so no teacher has to
    // be created and the ten rows of a course differ by nothing but their own identifier.
    r.NumeroRessource = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    r.DomaineRelation = TypeDomaine::FromArray({1, 62});
    r.NumeroAlternance = ABase.XiAlternance->NumeroAlternancePredefinie(OCA_Vide);
    r.NumeroMatiere = ABase.XiMatiere->NumeroMatiereVide();
    for (uint32_t i = 0; i < ANombre; ++i) {
        // A new course starts at rows 0, 10, 20 and so on. Row 0 is among them, so the course
        // number is set before the first row is created; 10000 rows make 1000 courses.
        if (i % 10 == 0) r.NumeroCours = ABase.XiCours->Creer(c);
        ABase.XiRelationCoursRessource->Creer(r);
    }
}

// The tables the rows name, read beforehand into the base read into.
void LireTablesNommees(const TBasesEcole &ASource, TBasesEcole &ACible) {
    // Each table is written from the source and read straight into the target, in the order
    // listed. This work is repeated for every fresh base, so callers run it with the timer paused.
    for (const QString &tag :
         {u"MATIERE"_qs, u"MODALITE"_qs, u"PONDERATION"_qs, u"COURS"_qs, u"PROFESSEUR"_qs})
        LireDans(ACible.Net->Table(tag), Image(ASource.Net->Table(tag)));
}

void BM_RelationCoursRessource_Ecrire(benchmark::State &AEtat) {
    TBasesEcole b;
    RemplirRessources(*b.Base, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Table(QStringLiteral("RELATIONCOURSRESSOURCE"));
    // The filled table does not change between iterations: each one builds the whole image anew,
    // and DoNotOptimize keeps the unused result from being optimised away.
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(net));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_RelationCoursRessource_Lire(benchmark::State &AEtat) {
    const QString tag = QStringLiteral("RELATIONCOURSRESSOURCE");
    TBasesEcole a;
    RemplirRessources(*a.Base, uint32_t(AEtat.range(0)));
    // The image is made once, but the source base has to outlive the loop, because
    // LireTablesNommees reads from it at each iteration.
    const QByteArray image = Image(a.Net->Table(tag));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesEcole>(false);
        // The courses and teachers must be in the target before the resources, whose rows refer to
        // them.
        LireTablesNommees(a, *b);
        TNetXi *net = b->Net->Table(tag);
        AEtat.ResumeTiming();
        LireDans(net, image);
        AEtat.PauseTiming();
        // Fewer rows than were written means that the reading dropped some, and its time would
        // then look better than it is. The check runs while the timer is paused.
        if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The in-memory table's own share of a reading: the rows read, already converted, created
// straight into an empty table with its seven indexes.
void BM_RelationCoursRessource_CreerArticleSeul(benchmark::State &AEtat) {
    // The rows are copied out of the source, which is destroyed at the end of the inner block; the
    // vector alone feeds the loop.
    std::vector<TypeRelationCoursRessource> lignes;
    {
        TBasesEcole a;
        RemplirRessources(*a.Base, uint32_t(AEtat.range(0)));
        for (const uint32_t n : a.Base->XiRelationCoursRessource->TousLesNumeros())
            lignes.push_back(*a.Base->XiRelationCoursRessource->GetArticleExistant(n));
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        // Unlike the reading, this loads none of the tables that the rows name: CreerArticle is
        // handed rows that still hold the source's numbers.
        auto b = std::make_unique<TBasesEcole>(false);
        AEtat.ResumeTiming();
        for (const TypeRelationCoursRessource &r : lignes)
            b->Base->XiRelationCoursRessource->CreerArticle(&r);
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// The baseline of the same 38 stored bytes a row (a string among them): the rows are the
// stored records, one identifier index, no reference, no genre.
class TXiRessourceBrute : public TXiClientServeur<TypeNetRelationCoursRessource> {
    TAV_CLASSE_XI(TXiRessourceBrute, TXiClientServeur_)
public:
    TXiRessourceBrute() : TXiClientServeur(QStringLiteral("TXiRessourceBrute")) {}
};

class TBaseXiRessourceBrute : public TBaseXi {
    TAV_CLASSE(TBaseXiRessourceBrute, TBaseXi)
public:
    TBaseXiRessourceBrute() : TBaseXi(0) {}
    // The base owns the table; Table is a shortcut to it, null until this has run.
    void CreerTables() override { Table = AjouterTable(std::make_unique<TXiRessourceBrute>()); }
    TXiRessourceBrute *Table = nullptr;
};

class TNetRessourceBrute
    : public TNetXiTransType<TypeNetRelationCoursRessource, TypeNetRelationCoursRessource> {
    TAV_CLASSE(TNetRessourceBrute, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    // Both directions copy the record whole, strings included, and leave the error and the other
    // arguments alone. What is left to measure is the common path of TNetXiTransType and the
    // table.
    void ConvertirDepuisNet(TPtr<IErreur> &, const TypeNetRelationCoursRessource &ANet,
                            TypeNetRelationCoursRessource &AArticle, uint8_t) override {
        AArticle = ANet;
    }
    void ConvertirVersNet(TPtr<IErreur> &, const TypeNetRelationCoursRessource &AArticle,
                          TypeNetRelationCoursRessource &ANet, uint8_t, uint32_t) override {
        ANet = AArticle;
    }
};

class TNetBaseRessourceBrute : public TNetBase {
public:
    TNetXi *Table = nullptr;
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        // The tag matches the real form's, and 38 is the row size counted above. The result is
        // kept in Table, so the benchmarks need no look-up by tag.
        Table = CreerNetTable(ClasseNetXi<TNetRessourceBrute>(), TXiRessourceBrute::ClassType(),
                              QStringLiteral("RELATIONCOURSRESSOURCE"), {}, 38, 1, false);
    }
};

struct TBasesRessourceBrute {
    TPtr<TBaseXiRessourceBrute> Base = Creer<TBaseXiRessourceBrute>();
    TPtr<TNetBaseRessourceBrute> Net = Creer<TNetBaseRessourceBrute>();
    explicit TBasesRessourceBrute(uint32_t ANombre) {
        // The base has to be attached before the version is set, since that second call has the
        // stored table made. With ANombre at 0 the constructor stops there, leaving an empty table
        // ready to be read into.
        Net->AffecterBaseXi(Base.get());
        Net->SetVersionBase(TNetBase::VersionProgramme());
        TypeNetRelationCoursRessource r{};
        r.DomaineRelation = TypeDomaine::FromArray({1, 62});
        for (uint32_t i = 0; i < ANombre; ++i) {
            // Ten rows a course, as in RemplirRessources, but with identifiers counted from 1: row
            // 23 names course 3. Nothing looks the course up, so none is created.
            r.IdentCours = i / 10 + 1;
            r.IdentRessource = 1;
            Base->Table->Creer(r);
        }
    }
    // Net is freed in the destructor's body, hence before either member is destroyed and while
    // Base is still held.
    ~TBasesRessourceBrute() { Net->Free(); }
};

void BM_RessourceBrute_Ecrire(benchmark::State &AEtat) {
    TBasesRessourceBrute b(uint32_t(AEtat.range(0)));
    for (auto _ : AEtat) benchmark::DoNotOptimize(Image(b.Net->Table));
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_RessourceBrute_Lire(benchmark::State &AEtat) {
    QByteArray image;
    {
        TBasesRessourceBrute a(uint32_t(AEtat.range(0)));
        image = Image(a.Net->Table);
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesRessourceBrute>(0);
        AEtat.ResumeTiming();
        LireDans(b->Net->Table, image);
        AEtat.PauseTiming();
        // The rows are counted in the in-memory table, which is where LireDans has to have put
        // them.
        if (b->Base->Table->NombreArticles() < AEtat.range(0))
            AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

// --- the course relations: ANombre fathers of one child each, over twice as many courses ---

void RemplirRelations(TBaseEcoleEssai &ABase, uint32_t ANombre) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    for (uint32_t i = 0; i < ANombre; ++i) {
        // The same record serves both courses, so the kinship is set again before each creation.
        // The relation comes last because it needs both numbers; 500 relations make 1000 courses.
        c.Parente = CoursPere;
        const uint32_t pere = ABase.XiCours->Creer(c);
        c.Parente = CoursFils;
        const uint32_t fils = ABase.XiCours->Creer(c);
        ABase.XiRelationCours->Creer(TypeRelationCours{0, pere, fils});
    }
}

// The same conversions without the father step.
struct TDescriptionRelationCoursSansPere : TSansValeursVuz {
    // Father first, then child: each entry pairs the in-memory number with the stored identifier,
    // and both point to the course table. This list is all that the description adds to its base,
    // so no step follows the references.
    static constexpr TReferenceVuz<TypeRelationCours, TypeNetRelationCours> References[2] = {
        {&TypeRelationCours::NumeroCoursPere, &TypeNetRelationCours::IdentCoursPere,
         &TableVuz<&TBaseViVur::XiCours>, true},
        {&TypeRelationCours::NumeroCoursFils, &TypeNetRelationCours::IdentCoursFils,
         &TableVuz<&TBaseViVur::XiCours>, true}};
};
class TNetRelationCoursSansPere : public TNetRelationVuz<TypeRelationCours, TypeNetRelationCours,
                                                         TDescriptionRelationCoursSansPere> {
    TAV_CLASSE(TNetRelationCoursSansPere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

void LireRelations(benchmark::State &AEtat, bool AAvecPere) {
    const QString tag = QStringLiteral("RELATIONCOURS");
    TBasesEcole a;
    RemplirRelations(*a.Base, uint32_t(AEtat.range(0)));
    // The real form writes the image in both cases, so the two readings are compared over
    // identical bytes.
    const QByteArray image = Image(a.Net->Table(tag));
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesEcole>(false);
        LireTablesNommees(a, *b);
        // The variant is created over the same table class and under the same tag as the real
        // form. It is used through the pointer returned here, not through a look-up by tag, which
        // makes sure that the reading goes through it.
        TNetXi *net =
            AAvecPere ? b->Net->Table(tag)
                      : b->Net->CreerNetTable(ClasseNetXi<TNetRelationCoursSansPere>(),
                                              TXiRelationCours::ClassType(), tag, {}, 12, 0, false);
        AEtat.ResumeTiming();
        LireDans(net, image);
        AEtat.PauseTiming();
        if (net->Table()->NombreArticles() < AEtat.range(0)) AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}

void BM_RelationCours_Lire(benchmark::State &AEtat) { LireRelations(AEtat, true); }
// Set against BM_RelationCours_Lire at the same size, the difference in time is the cost of giving
// the children their father.
void BM_RelationCours_LireSansPere(benchmark::State &AEtat) { LireRelations(AEtat, false); }

} // namespace

BENCHMARK(BM_RelationCoursRessource_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationCoursRessource_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationCoursRessource_CreerArticleSeul)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RessourceBrute_Ecrire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RessourceBrute_Lire)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// The argument counts relations, so these readings run over 1000 and 10000 courses loaded
// beforehand.
BENCHMARK(BM_RelationCours_Lire)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelationCours_LireSansPere)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
