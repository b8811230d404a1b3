// The secrets' stream cipher on a 20-character login, against AES-128-CBC of the same bytes.
#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/ChiffreurAES128.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace {

// Four benchmarks encrypt and decrypt this one login, two with the secrets' cipher and two with
// AES-128 in CBC mode. At 20 bytes it is longer than one 16-byte AES block, so CBC has to process
// a second one.
const QByteArray Login("jean-pierre.dupont20");

void BM_ChiffrerOctets(benchmark::State &AEtat) {
    for (auto _ : AEtat) benchmark::DoNotOptimize(ChiffrerOctets(Login));
}
BENCHMARK(BM_ChiffrerOctets);

void BM_EssayerDechiffrerOctets(benchmark::State &AEtat) {
    // Encrypted once before the loop, so only the decryption is timed.
    const QByteArray chiffre = ChiffrerOctets(Login);
    QByteArray clair;
    for (auto _ : AEtat) benchmark::DoNotOptimize(EssayerDechiffrerOctets(chiffre, clair));
}
BENCHMARK(BM_EssayerDechiffrerOctets);

void BM_AES128CBC_Chiffrer(benchmark::State &AEtat) {
    // The cipher object is made outside the loop, which keeps its construction out of the measure.
    const TPtr<TChiffreurAES128> aes = Creer<TChiffreurAES128>(ModeChiffrementCBC);
    for (auto _ : AEtat) benchmark::DoNotOptimize(aes->Chiffrer(Login, true));
}
BENCHMARK(BM_AES128CBC_Chiffrer);

void BM_AES128CBC_Dechiffrer(benchmark::State &AEtat) {
    const TPtr<TChiffreurAES128> aes = Creer<TChiffreurAES128>(ModeChiffrementCBC);
    const QByteArray chiffre = aes->Chiffrer(Login, true);
    for (auto _ : AEtat) benchmark::DoNotOptimize(aes->Dechiffrer(chiffre, true));
}
BENCHMARK(BM_AES128CBC_Dechiffrer);

} // namespace
