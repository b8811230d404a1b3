// A stored table written into a memory image and read back, beside the plainest code
// doing the same work: memcpy of the same bytes, the bare loop of conversions (writing)
// and the same number of plain CreerArticle calls (reading), so that the stored layer's
// own cost shows apart from the table layer's. Plain and encrypted.
#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetBase.h"
#include "data/net/NetXiTransType.h"

#include "data/base/BaseXi.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

enum class TypeGenreBench : uint8_t { gbA, gbB, gbC };

struct TypeCyclesBench {
    uint64_t Bits;
};

struct TypeGroupeBench {
    uint32_t Ident;
    QString Nom;
};

// 57 bytes stored with its marker: identifier, two references, a 12-character string,
// two doubles, an enumeration, an 8-byte set.
struct TypeLigneBench {
    uint32_t Ident;
    uint32_t NumeroGroupe;
    uint32_t NumeroGroupeBis;
    QString Nom;
    double Valeur;
    double Date;
    TypeGenreBench Genre;
    TypeCyclesBench Cycles;
};

struct TypeNetLigneBench {
    uint32_t Ident;
    uint32_t IdentGroupe;
    uint32_t IdentGroupeBis;
    QString Nom;
    double Valeur;
    double Date;
    TypeGenreBench Genre;
    TypeCyclesBench Cycles;
};

} // namespace

TAV_INFO_TYPE_ENUMERATION(TypeGenreBench, u"gbA", u"gbB", u"gbC")
TAV_INFO_TYPE_ENSEMBLE(TypeCyclesBench, void, 0, 63)
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupeBench, TAV_CHAMP(Ident), TAV_CHAMP(Nom))
TAV_INFO_TYPE_ENREGISTREMENT(TypeLigneBench, TAV_CHAMP(Ident), TAV_CHAMP(NumeroGroupe),
                             TAV_CHAMP(NumeroGroupeBis), TAV_CHAMP(Nom), TAV_CHAMP(Valeur),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Genre), TAV_CHAMP(Cycles))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLigneBench, TAV_CHAMP(Ident), TAV_CHAMP(IdentGroupe),
                             TAV_CHAMP(IdentGroupeBis), TAV_CHAMP(Nom), TAV_CHAMP(Valeur),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(Genre), TAV_CHAMP(Cycles))

namespace {

constexpr uint32_t NombreGroupes = 100;

class TXiGroupeBench : public TXiClientServeur<TypeGroupeBench> {
    TAV_CLASSE_XI(TXiGroupeBench, TXiClientServeur_)
public:
    TXiGroupeBench() : TXiClientServeur(QStringLiteral("TXiGroupeBench")) {}
};

// A non-unique index on (NumeroGroupe, Nom) besides the unique identifier index.
class TXiLigneBench : public TXiClientServeur<TypeLigneBench> {
    TAV_CLASSE_XI(TXiLigneBench, TXiClientServeur_)
public:
    explicit TXiLigneBench(TXiGroupeBench &AGroupes)
        : TXiClientServeur(QStringLiteral("TXiLigneBench")), FGroupes(AGroupes) {
        Referencements().ProposerIndex(
            *CreerIndex(false, {QStringLiteral("NumeroGroupe"), QStringLiteral("Nom")}));
    }
    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroGroupe")}, &FGroupes, false);
        DeclarerReferencement({QStringLiteral("NumeroGroupeBis")}, &FGroupes, true);
    }

private:
    TXiGroupeBench &FGroupes;
};

class TBaseXiBench : public TBaseXi {
    TAV_CLASSE(TBaseXiBench, TBaseXi)
public:
    TBaseXiBench() : TBaseXi(0) {}
    void CreerTables() override {
        Groupes = AjouterTable(std::make_unique<TXiGroupeBench>());
        Lignes = AjouterTable(std::make_unique<TXiLigneBench>(*Groupes));
    }
    TXiGroupeBench *Groupes = nullptr;
    TXiLigneBench *Lignes = nullptr;
};

// The fields both records hold alike, either way.
template <class S, class D> void CopierChampsSimples(const S &ASource, D &ADestination) {
    ADestination.Ident = ASource.Ident;
    ADestination.Nom = ASource.Nom;
    ADestination.Valeur = ASource.Valeur;
    ADestination.Date = ASource.Date;
    ADestination.Genre = ASource.Genre;
    ADestination.Cycles = ASource.Cycles;
}

class TNetLigneBench : public TNetXiTransType<TypeLigneBench, TypeNetLigneBench> {
    TAV_CLASSE(TNetLigneBench, TNetXiTrans)
public:
    using TNetXiTransType::TNetXiTransType;

protected:
    TXiClientServeur_ *Groupes() const { return static_cast<TBaseXiBench *>(BaseXi())->Groupes; }
    void ConvertirDepuisNet(TPtr<IErreur> &E, const TypeNetLigneBench &N, TypeLigneBench &A,
                            uint8_t) override {
        CopierChampsSimples(N, A);
        A.NumeroGroupe = TraduireIdentEnNumero(Groupes(), N.IdentGroupe, true, this, E);
        A.NumeroGroupeBis = TraduireIdentEnNumero(Groupes(), N.IdentGroupeBis, false, this, E);
    }
    void ConvertirVersNet(TPtr<IErreur> &E, const TypeLigneBench &A, TypeNetLigneBench &N, uint8_t,
                          uint32_t) override {
        CopierChampsSimples(A, N);
        N.IdentGroupe = TraduireNumeroEnIdent(Groupes(), A.NumeroGroupe, true, this, E);
        N.IdentGroupeBis = TraduireNumeroEnIdent(Groupes(), A.NumeroGroupeBis, false, this, E);
    }
};

class TNetBaseBench : public TNetBase {
public:
    TNetXi *Lignes = nullptr;
    void CreerNetXis() override {
        TNetBase::CreerNetXis();
        Lignes = CreerNetTable(ClasseNetXi<TNetLigneBench>(), TXiLigneBench::ClassType(),
                               QStringLiteral("LIGNE"), {}, 60, 0, Options() & 1);
    }
};

// A base whose groups are filled, its rows filled when ALignes.
struct TBasesBench {
    TPtr<TBaseXiBench> Base = Creer<TBaseXiBench>();
    TPtr<TNetBaseBench> Net = Creer<TNetBaseBench>();
    TBasesBench(bool AChiffre, uint32_t ALignes) {
        Net->AffecterBaseXi(Base.get());
        Net->SetOptions(AChiffre ? 1 : 0);
        Net->SetVersionBase(TNetBase::VersionProgramme());
        for (uint32_t g = 1; g <= NombreGroupes; ++g)
            Base->Groupes->Creer(TypeGroupeBench{0, QStringLiteral("G%1").arg(g)});
        for (uint32_t i = 1; i <= ALignes; ++i) Base->Lignes->Creer(Ligne(i));
    }
    ~TBasesBench() { Net->Free(); }
    static TypeLigneBench Ligne(uint32_t I) {
        return TypeLigneBench{0,
                              1 + I % NombreGroupes,
                              I % 3 ? 0 : 1 + (I * 7) % NombreGroupes,
                              QStringLiteral("Ligne %1").arg(I, 6, 10, QLatin1Char('0')),
                              I * 0.5,
                              45000.0 + I % 365,
                              TypeGenreBench(I % 3),
                              TypeCyclesBench{uint64_t(I) * 0x9E3779B97F4A7C15ull}};
    }
};

TObjetPossede<TBinaryFormatter> FormateurEcriture(TMemoryStream &AFlux) {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &AFlux, false);
}

QByteArray Image(TNetXi *ANet) {
    TMemoryStream flux;
    const auto f = FormateurEcriture(flux);
    ANet->EcrireTable(f.get());
    return flux.Octets();
}

void BM_NetXi_Ecrire(benchmark::State &AEtat) {
    const bool chiffre = AEtat.range(1);
    TBasesBench b(chiffre, uint32_t(AEtat.range(0)));
    TMemoryStream flux;
    const auto f = FormateurEcriture(flux);
    for (auto _ : AEtat) {
        flux.Clear();
        benchmark::DoNotOptimize(b.Net->Lignes->EcrireTable(f.get()));
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * flux.Octets().size());
}
BENCHMARK(BM_NetXi_Ecrire)->ArgsProduct({{10000, 200000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The conversions alone, no framing and no bytes.
void BM_NetXi_ConversionsVersNet(benchmark::State &AEtat) {
    TBasesBench b(false, uint32_t(AEtat.range(0)));
    TNetXi *net = b.Net->Lignes;
    const TCardinalDynArray numeros = b.Base->Lignes->TousLesNumeros();
    for (auto _ : AEtat) {
        for (uint32_t n : numeros) {
            TPtr<IErreur> e;
            net->ConvertirTamponVersNet(e, b.Base->Lignes->Contenu(n), 1, n);
        }
        benchmark::DoNotOptimize(net->Tampon());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
}
BENCHMARK(BM_NetXi_ConversionsVersNet)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);

// Where the writing's time goes: the record serialiser alone over one converted row, and
// the formatter's own calls for the same fields.
void BM_NetXi_SerialiseurSeul(benchmark::State &AEtat) {
    TBasesBench b(false, 1);
    TNetXi *net = b.Net->Lignes;
    TPtr<IErreur> e;
    net->ConvertirTamponVersNet(e, b.Base->Lignes->Contenu(1), 1, 1);
    TMemoryStream flux;
    const auto f = FormateurEcriture(flux);
    const uint32_t nombre = uint32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        flux.Clear();
        for (uint32_t i = 0; i < nombre; ++i) net->Serialisateur().Ecrire(f.get(), net->Tampon());
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_NetXi_SerialiseurSeul)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_NetXi_FormateurSeul(benchmark::State &AEtat) {
    const TypeLigneBench l = TBasesBench::Ligne(1);
    TMemoryStream flux;
    const auto f = FormateurEcriture(flux);
    const uint32_t nombre = uint32_t(AEtat.range(0));
    for (auto _ : AEtat) {
        flux.Clear();
        for (uint32_t i = 0; i < nombre; ++i) {
            f->WriteBuffer("ArTi", 4);
            f->WriteBuffer(&l.Ident, 12);
            f->WriteString(l.Nom);
            f->WriteBuffer(&l.Valeur, 17);
            f->WriteBuffer(&l.Cycles, 8);
        }
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_NetXi_FormateurSeul)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same five pieces per row copied straight into a buffer: the formatter's call chain
// shows apart from the copies themselves.
void BM_NetXi_CopiesSeules(benchmark::State &AEtat) {
    const TypeLigneBench l = TBasesBench::Ligne(1);
    const QByteArray nom = l.Nom.toUtf8();
    const uint32_t nombre = uint32_t(AEtat.range(0));
    std::vector<char> tampon(size_t(nombre) * 64);
    for (auto _ : AEtat) {
        char *p = tampon.data();
        for (uint32_t i = 0; i < nombre; ++i) {
            const uint32_t n = uint32_t(nom.size());
            for (const auto &[source, taille] : {std::pair<const void *, size_t>{"ArTi", 4},
                                                 {&l.Ident, 12},
                                                 {&n, 4},
                                                 {nom.constData(), nom.size()},
                                                 {&l.Valeur, 17},
                                                 {&l.Cycles, 8}}) {
                std::memcpy(p, source, taille);
                p += taille;
            }
        }
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_NetXi_CopiesSeules)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The raw copy of the same image, the floor of both directions.
void BM_NetXi_Memcpy(benchmark::State &AEtat) {
    TBasesBench b(AEtat.range(1), uint32_t(AEtat.range(0)));
    const QByteArray image = Image(b.Net->Lignes);
    std::vector<char> copie(size_t(image.size()));
    for (auto _ : AEtat) {
        std::memcpy(copie.data(), image.constData(), copie.size());
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * image.size());
}
BENCHMARK(BM_NetXi_Memcpy)->ArgsProduct({{10000, 200000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// Into an empty table with its indexes, references translated.
void BM_NetXi_Lire(benchmark::State &AEtat) {
    const bool chiffre = AEtat.range(1);
    QByteArray image;
    {
        TBasesBench a(chiffre, uint32_t(AEtat.range(0)));
        image = Image(a.Net->Lignes);
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesBench>(chiffre, 0);
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, image);
        AEtat.ResumeTiming();
        benchmark::DoNotOptimize(b->Net->Lignes->LireTable(f.get()));
        AEtat.PauseTiming();
        if (b->Base->Lignes->NombreArticles() != AEtat.range(0))
            AEtat.SkipWithError("lignes perdues");
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
    AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * image.size());
}
BENCHMARK(BM_NetXi_Lire)->ArgsProduct({{10000, 200000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The same rows, already converted, created straight into an empty table.
void BM_NetXi_CreerArticleSeul(benchmark::State &AEtat) {
    const uint32_t nombre = uint32_t(AEtat.range(0));
    std::vector<TypeLigneBench> lignes;
    {
        TBasesBench a(false, nombre);
        for (uint32_t n : a.Base->Lignes->TousLesNumeros())
            lignes.push_back(*a.Base->Lignes->GetArticleExistant(n));
    }
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto b = std::make_unique<TBasesBench>(false, 0);
        AEtat.ResumeTiming();
        for (const TypeLigneBench &l : lignes) {
            b->Base->Lignes->AjusterDernierIdent(l.Ident);
            benchmark::DoNotOptimize(b->Base->Lignes->CreerArticle(&l));
        }
        AEtat.PauseTiming();
        b.reset();
        AEtat.ResumeTiming();
    }
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * nombre);
}
BENCHMARK(BM_NetXi_CreerArticleSeul)->Arg(10000)->Arg(200000)->Unit(benchmark::kMicrosecond);

} // namespace
