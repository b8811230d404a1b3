// A stored table written into a memory image and read back, beside the plainest code
// doing the same work: memcpy of the same bytes, the bare loop of conversions (writing)
// and the same number of plain CreerArticle calls (reading), so that the stored layer's
// own cost shows apart from the table layer's. Plain and encrypted.
#include "data/TableNetXiBench.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

TObjetPossede<TBinaryFormatter> FormateurEcriture(TMemoryStream &AFlux) {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, &AFlux, false);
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
    const QByteArray image = ImageLignesBench(b.Net->Lignes);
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
        image = ImageLignesBench(a.Net->Lignes);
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
