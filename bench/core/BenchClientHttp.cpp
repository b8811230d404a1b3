// A 50 MiB body from a loopback server through TRequeteHttp::Executer with a blocking wait,
// against curl_easy_perform of the same URL into a memory buffer; the server is the tests'
// own in both.
#include "core/reseau/ClientHttp.h"
#include "core/reseau/ServeurHttpDeTest.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <curl/curl.h>

namespace {

// Both benchmarks fetch the same 50 MiB body from one shared local server, a complete request per
// round, and fail the run if the size received differs from Taille. They report real time, because
// a transfer spends time waiting and the server's work is not on the measuring thread.
constexpr qsizetype Taille = 50 * 1024 * 1024;

TServeurHttpDeTest &Serveur() {
    // Built on the first call and kept for both benchmarks. The response is declared before the
    // server, so it is destroyed after it and outlives the handler that returns it.
    static const QByteArray reponse = [] {
        QByteArray corps(Taille, Qt::Uninitialized);
        for (qsizetype i = 0; i < corps.size(); ++i) corps[i] = char(i * 31);
        return TServeurHttpDeTest::Reponse("HTTP/1.1 200 OK", corps);
    }();
    static TServeurHttpDeTest s([](const TRequeteRecue &) { return reponse; });
    return s;
}

void BM_ExecuterAttenteBloquante(benchmark::State &AEtat) {
    // Asking for the port here also builds the body and starts the server before the timed loop.
    TClientHttp client(nullptr, QStringLiteral("127.0.0.1"), Serveur().Port());
    for (auto _ : AEtat) {
        TRequeteHttp requete(client, QStringLiteral("GET"), QStringLiteral("/"), false, false,
                             QStringLiteral("HTTP/1.1"));
        requete.Executer(QByteArray(), QString(), true);
        if (requete.FReponse.size() != Taille) AEtat.SkipWithError("incomplete body");
        benchmark::DoNotOptimize(requete.FReponse.constData());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_ExecuterAttenteBloquante)->Unit(benchmark::kMillisecond)->UseRealTime();

size_t Ajouter(char *ADonnees, size_t ATaille, size_t ANombre, void *ACorps) {
    // curl expects the number of bytes consumed as the result; any other number makes it abort the
    // transfer with a write error.
    static_cast<QByteArray *>(ACorps)->append(ADonnees, qsizetype(ATaille * ANombre));
    return ATaille * ANombre;
}

void BM_CurlEasyPerform(benchmark::State &AEtat) {
    const QByteArray url = "http://127.0.0.1:" + QByteArray::number(Serveur().Port()) + "/";
    for (auto _ : AEtat) {
        // A new handle per round means a new connection each time, since an easy handle keeps its
        // connections to itself.
        CURL *c = curl_easy_init();
        QByteArray corps;
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_PROXY, "");
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Ajouter);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &corps);
        if (curl_easy_perform(c) != CURLE_OK || corps.size() != Taille)
            AEtat.SkipWithError("transfer failed");
        benchmark::DoNotOptimize(corps.constData());
        curl_easy_cleanup(c);
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_CurlEasyPerform)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
