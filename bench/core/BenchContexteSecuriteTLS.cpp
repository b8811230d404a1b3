// 16 MiB through the TLS client context, each way, against a bare OpenSSL client over the
// same memory BIOs; the server is OpenSSL's own in both.
#include "core/crypto/CertificatsDeTest.h"
#include "core/crypto/MagasinCertificats.h"
#include "core/reseau/ContexteSecuriteTLS.h"
#include "core/reseau/ServeurTLSDeTest.h"

#include <QByteArray>
#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype Taille = 16 * 1024 * 1024;

const QByteArray &Bloc() {
    static const QByteArray b = [] {
        QByteArray r(Taille, Qt::Uninitialized);
        for (qsizetype i = 0; i < r.size(); ++i) r[i] = char(i * 31);
        return r;
    }();
    return b;
}

struct TCertificats {
    std::unique_ptr<TCertificatDeTest> Autorite =
        CreerCertificatDeTest({"Autorité d'essai", 1, true, "keyCertSign,cRLSign"});
    std::unique_ptr<TCertificatDeTest> Serveur = CreerCertificatDeTest(
        {"localhost", 2, false, "digitalSignature,keyEncipherment", "serverAuth", "DNS:localhost"},
        Autorite.get());
};
const TCertificats &Certificats() {
    static const TCertificats c;
    return c;
}

TPtr<IContexteSecuriteTLS> ClientEtabli(TServeurTLSDeTest &AServeur) {
    const TPtr<IMagasinCertificats> confiance = NouveauMagasinTemporaire();
    TPtr<ICertificat> stocke;
    confiance->Ajouter(EnvelopperCertificatDeTest(*Certificats().Autorite, false), stocke,
                       QString());
    DefinirAutoritesTLSSupplementaires(confiance);
    TPtr<IContexteSecuriteTLS> client = CreerContexteSecuriteTLS(
        CreerInfoIdentificationTLSClient(QStringLiteral("localhost"), false, nullptr, 0x801C));
    DefinirAutoritesTLSSupplementaires(nullptr);
    client->Demarrer();
    for (int i = 0; i < 10 && !(client->GetEtat() == EtatTLSEtabli && AServeur.Etabli()); ++i) {
        AServeur.Recevoir(client->ExtraireDonneesAEnvoyer());
        client->TraiterDonneesRecues(AServeur.Extraire());
    }
    AServeur.Recevoir(client->ExtraireDonneesAEnvoyer());
    return client;
}

// The plainest client: one SSL over two memory BIOs, verifying the server the same way.
class TClientNu {
public:
    explicit TClientNu(TServeurTLSDeTest &AServeur) {
        FContexte = SSL_CTX_new(TLS_client_method());
        SSL_CTX_set_min_proto_version(FContexte, TLS1_2_VERSION);
        X509_STORE_add_cert(SSL_CTX_get_cert_store(FContexte), Certificats().Autorite->Certificat);
        SSL_CTX_set_verify(FContexte, SSL_VERIFY_PEER, nullptr);
        FConnexion = SSL_new(FContexte);
        SSL_set1_host(FConnexion, "localhost");
        FLecture = BIO_new(BIO_s_mem());
        FEcriture = BIO_new(BIO_s_mem());
        SSL_set_bio(FConnexion, FLecture, FEcriture);
        SSL_set_connect_state(FConnexion);
        for (int i = 0; i < 10 && !(SSL_is_init_finished(FConnexion) && AServeur.Etabli()); ++i) {
            SSL_do_handshake(FConnexion);
            AServeur.Recevoir(Extraire());
            Recevoir(AServeur.Extraire());
        }
        SSL_do_handshake(FConnexion);
        AServeur.Recevoir(Extraire());
    }
    ~TClientNu() {
        SSL_free(FConnexion);
        SSL_CTX_free(FContexte);
    }
    void Recevoir(const QByteArray &AOctets) {
        BIO_write(FLecture, AOctets.constData(), int(AOctets.size()));
    }
    QByteArray Extraire() {
        QByteArray r(qsizetype(BIO_ctrl_pending(FEcriture)), Qt::Uninitialized);
        BIO_read(FEcriture, r.data(), int(r.size()));
        return r;
    }
    void Ecrire(const QByteArray &AOctets) {
        size_t n = 0;
        SSL_write_ex(FConnexion, AOctets.constData(), size_t(AOctets.size()), &n);
    }
    QByteArray Lire() {
        QByteArray r;
        r.reserve(qsizetype(BIO_ctrl_pending(FLecture)));
        char tampon[16384];
        size_t lus = 0;
        while (SSL_read_ex(FConnexion, tampon, sizeof tampon, &lus) == 1)
            r.append(tampon, qsizetype(lus));
        return r;
    }

private:
    SSL_CTX *FContexte;
    SSL *FConnexion;
    BIO *FLecture, *FEcriture;
};

void BM_ContexteTLS_Envoi(benchmark::State &AEtat) {
    TServeurTLSDeTest serveur(*Certificats().Serveur);
    const TPtr<IContexteSecuriteTLS> client = ClientEtabli(serveur);
    Bloc();
    for (auto _ : AEtat) {
        client->Chiffrer(Bloc());
        serveur.Recevoir(client->ExtraireDonneesAEnvoyer());
        benchmark::DoNotOptimize(serveur.Lire());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_ContexteTLS_Envoi)->Unit(benchmark::kMillisecond);

void BM_PaireOpenSSL_Envoi(benchmark::State &AEtat) {
    TServeurTLSDeTest serveur(*Certificats().Serveur);
    TClientNu client(serveur);
    Bloc();
    for (auto _ : AEtat) {
        client.Ecrire(Bloc());
        serveur.Recevoir(client.Extraire());
        benchmark::DoNotOptimize(serveur.Lire());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_PaireOpenSSL_Envoi)->Unit(benchmark::kMillisecond);

void BM_ContexteTLS_Reception(benchmark::State &AEtat) {
    TServeurTLSDeTest serveur(*Certificats().Serveur);
    const TPtr<IContexteSecuriteTLS> client = ClientEtabli(serveur);
    Bloc();
    for (auto _ : AEtat) {
        serveur.Ecrire(Bloc());
        client->TraiterDonneesRecues(serveur.Extraire());
        benchmark::DoNotOptimize(client->ExtraireDonneesDechiffrees());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_ContexteTLS_Reception)->Unit(benchmark::kMillisecond);

void BM_PaireOpenSSL_Reception(benchmark::State &AEtat) {
    TServeurTLSDeTest serveur(*Certificats().Serveur);
    TClientNu client(serveur);
    Bloc();
    for (auto _ : AEtat) {
        serveur.Ecrire(Bloc());
        client.Recevoir(serveur.Extraire());
        benchmark::DoNotOptimize(client.Lire());
    }
    AEtat.SetBytesProcessed(AEtat.iterations() * Taille);
}
BENCHMARK(BM_PaireOpenSSL_Reception)->Unit(benchmark::kMillisecond);

} // namespace
