#pragma once

#include "core/crypto/MagasinCertificats.h"
#include "core/reseau/InfoIdentificationTLS.h"
#include "core/reseau/ServeurHttpDeTest.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <memory>

// The certificates of the HTTP tests: an authority the client trusts (besides the system's
// store) and one it does not, and servers for "localhost" and for another name.
struct TCertificatsHttpDeTest {
    TCertificatsHttpDeTest()
        : Autorite(CreerCertificatDeTest({"Autorité d'essai", 1, true, "keyCertSign,cRLSign"})),
          Etrangere(CreerCertificatDeTest({"Autorité inconnue", 2, true, "keyCertSign,cRLSign"})),
          Localhost(Feuille("localhost", 3, "DNS:localhost", *Autorite)),
          AutreNom(Feuille("autre.exemple", 4, "DNS:autre.exemple", *Autorite)),
          NonReconnu(Feuille("localhost", 5, "DNS:localhost", *Etrangere)) {}

    static std::unique_ptr<TCertificatDeTest>
    Feuille(const char *ANom, long ANumero, const char *ASan, const TCertificatDeTest &AAutorite) {
        return CreerCertificatDeTest(
            {ANom, ANumero, false, "digitalSignature,keyEncipherment", "serverAuth", ASan},
            &AAutorite);
    }

    std::unique_ptr<TCertificatDeTest> Autorite, Etrangere, Localhost, AutreNom, NonReconnu;
};

// While it lives: the tests' authority (when given) trusted, and no proxy from the environment, so
// that no request leaves the machine.
class TEnvironnementHttpDeTest {
public:
    explicit TEnvironnementHttpDeTest(const TCertificatDeTest *AAutorite = nullptr) {
        if (AAutorite) {
            const TPtr<IMagasinCertificats> confiance = NouveauMagasinTemporaire();
            TPtr<ICertificat> stocke;
            confiance->Ajouter(EnvelopperCertificatDeTest(*AAutorite, false), stocke, QString());
            DefinirAutoritesTLSSupplementaires(confiance);
        }
        for (const char *v : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY",
                              "no_proxy", "NO_PROXY"}) {
            if (const char *valeur = std::getenv(v))
                FAnciens.append(std::make_pair(v, QByteArray(valeur)));
            ::unsetenv(v);
        }
    }
    ~TEnvironnementHttpDeTest() {
        DefinirAutoritesTLSSupplementaires(nullptr);
        for (const auto &[nom, valeur] : FAnciens) ::setenv(nom, valeur.constData(), 1);
    }
    TEnvironnementHttpDeTest(const TEnvironnementHttpDeTest &) = delete;
    TEnvironnementHttpDeTest &operator=(const TEnvironnementHttpDeTest &) = delete;

private:
    QList<std::pair<const char *, QByteArray>> FAnciens;
};
