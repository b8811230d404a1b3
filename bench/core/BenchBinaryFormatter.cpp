// Writing and reading a million mixed values through the binary formatter, against
// memcpy moving the same bytes value by value.
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// The same sequence of six values is written and read back in Tours rounds, once through
// TBinaryFormatter and once through bare memcpy calls on a moving pointer. OctetsEcrits supplies
// the formatter's own output, which the two reading benchmarks consume and from which the memcpy
// writer takes its buffer size. The order and widths of the values must therefore agree between
// EcrireTour, the formatter's read loop and both memcpy loops.
constexpr int NombreValeurs = 1'000'000;
// One round of the mix: an integer, a double, a Boolean, a 64-bit integer, a word and a
// short string, as a stored table row holds them.
constexpr int ValeursParTour = 6;
// Integer division: 1,000,000 / 6 gives 166,666 rounds, hence 999,996 values. The item counts
// below use Tours * ValeursParTour for that reason rather than NombreValeurs.
constexpr int Tours = NombreValeurs / ValeursParTour;

const QString Chaine = QStringLiteral("Dupont");
const QByteArray ChaineUtf8 = Chaine.toUtf8();

void EcrireTour(IFormatter *AFormateur, int I) {
    AFormateur->WriteInteger(I);
    AFormateur->WriteDouble(I * 0.5);
    AFormateur->WriteBoolean((I & 1) != 0);
    // The shift comes after the widening: the last round's 166,665 << 20 needs more than 32 bits.
    AFormateur->WriteInt64(int64_t(I) << 20);
    // The word keeps only the low 16 bits, so it starts again from 0 at round 65,536.
    AFormateur->WriteWord(uint16_t(I));
    AFormateur->WriteString(Chaine);
}

QByteArray OctetsEcrits() {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    for (int i = 0; i < Tours; ++i) EcrireTour(f.get(), i);
    // The cast relies on the formatter made with a null stream argument writing into a
    // TMemoryStream.
    return static_cast<TMemoryStream *>(f->GetStream())->Octets();
}

void BM_EcrireBinaryFormatter(benchmark::State &AEtat) {
    int64_t octets = 0;
    for (auto _ : AEtat) {
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        for (int i = 0; i < Tours; ++i) EcrireTour(f.get(), i);
        // Every round writes the same values, so the size left by the last one serves for the byte
        // rate of them all.
        octets = f->GetStream()->GetSize();
        benchmark::DoNotOptimize(octets);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * Tours * ValeursParTour);
    AEtat.SetBytesProcessed(AEtat.iterations() * octets);
}
BENCHMARK(BM_EcrireBinaryFormatter)->Unit(benchmark::kMillisecond);

void BM_LireBinaryFormatter(benchmark::State &AEtat) {
    const QByteArray octets = OctetsEcrits();
    for (auto _ : AEtat) {
        // A new formatter per round starts again at the first value; the reads must then follow
        // EcrireTour's order exactly.
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets);
        // Adding up every value read gives DoNotOptimize a result that depends on all the reads,
        // so none can be dropped.
        int64_t somme = 0;
        for (int i = 0; i < Tours; ++i) {
            somme += f->ReadInteger();
            somme += int64_t(f->ReadDouble());
            somme += f->ReadBoolean();
            somme += f->ReadInt64();
            somme += f->ReadWord();
            somme += f->ReadString().size();
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * Tours * ValeursParTour);
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}
BENCHMARK(BM_LireBinaryFormatter)->Unit(benchmark::kMillisecond);

// The same bytes, each value copied with memcpy into a buffer sized in advance.
template <class T> void Poser(char *&APosition, T AValeur) {
    // memcpy is needed because the position is often unaligned: after the integer (0 to 3), the
    // double (4 to 11) and the Boolean (12), the 64-bit integer starts at offset 13.
    std::memcpy(APosition, &AValeur, sizeof(T));
    APosition += sizeof(T);
}

template <class T> T Prendre(const char *&APosition) {
    T v;
    std::memcpy(&v, APosition, sizeof(T));
    APosition += sizeof(T);
    return v;
}

void BM_EcrireMemcpy(benchmark::State &AEtat) {
    const int64_t taille = OctetsEcrits().size();
    // The buffer has the size of the formatter's output, and no write below checks it. A round
    // puts down 4 + 8 + 1 + 8 + 2 + 4 + 6 = 33 bytes, so a value added here must also be added to
    // EcrireTour.
    std::vector<char> tampon(static_cast<size_t>(taille));
    for (auto _ : AEtat) {
        char *p = tampon.data();
        for (int i = 0; i < Tours; ++i) {
            Poser(p, int32_t(i));
            Poser(p, i * 0.5);
            Poser(p, uint8_t(i & 1));
            Poser(p, int64_t(i) << 20);
            Poser(p, uint16_t(i));
            Poser(p, int32_t(ChaineUtf8.size()));
            std::memcpy(p, ChaineUtf8.constData(), size_t(ChaineUtf8.size()));
            p += ChaineUtf8.size();
        }
        benchmark::DoNotOptimize(tampon.data());
        // Forces the writes to memory to be treated as observed; otherwise the compiler could drop
        // the stores of a round that the next one overwrites.
        benchmark::ClobberMemory();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * Tours * ValeursParTour);
    AEtat.SetBytesProcessed(AEtat.iterations() * taille);
}
BENCHMARK(BM_EcrireMemcpy)->Unit(benchmark::kMillisecond);

void BM_LireMemcpy(benchmark::State &AEtat) {
    const QByteArray octets = OctetsEcrits();
    for (auto _ : AEtat) {
        const char *p = octets.constData();
        int64_t somme = 0;
        for (int i = 0; i < Tours; ++i) {
            somme += Prendre<int32_t>(p);
            somme += int64_t(Prendre<double>(p));
            somme += Prendre<uint8_t>(p);
            somme += Prendre<int64_t>(p);
            somme += Prendre<uint16_t>(p);
            // The string is read as a 32-bit byte count followed by its UTF-8 bytes. The count
            // must not exceed the 16 bytes of the local buffer; "Dupont" takes 6.
            const int32_t n = Prendre<int32_t>(p);
            char chaine[16];
            std::memcpy(chaine, p, size_t(n));
            p += n;
            somme += chaine[0];
        }
        benchmark::DoNotOptimize(somme);
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * Tours * ValeursParTour);
    AEtat.SetBytesProcessed(AEtat.iterations() * octets.size());
}
BENCHMARK(BM_LireMemcpy)->Unit(benchmark::kMillisecond);

} // namespace
