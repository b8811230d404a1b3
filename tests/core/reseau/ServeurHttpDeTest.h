#pragma once

#include "core/crypto/CertificatsDeTest.h"

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// What a test server received: the request's head (request line and headers) and body.
struct TRequeteRecue {
    QByteArray Tete;
    QByteArray Corps;
    bool Tls = false;
    // The common name of the certificate the client presented; empty without one.
    QByteArray CertificatClient;
};

// An HTTP server of the test's own on 127.0.0.1 and a port the system chose. It speaks HTTP
// and, when it has a certificate, HTTPS on the same port (a connection whose first byte
// opens a TLS record is TLS). Each connection gets one answer, the bytes the handler gives,
// then is closed.
class TServeurHttpDeTest {
public:
    using TReponse = std::function<QByteArray(const TRequeteRecue &)>;

    explicit TServeurHttpDeTest(TReponse AReponse, const TCertificatDeTest *ACertificat = nullptr)
        : FReponse(std::move(AReponse)) {
        if (ACertificat) {
            FContexteTls = SSL_CTX_new(TLS_server_method());
            SSL_CTX_use_certificate(FContexteTls, ACertificat->Certificat);
            SSL_CTX_use_PrivateKey(FContexteTls, ACertificat->Cle);
        }
        FEcoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(FEcoute, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(FEcoute, 16);
        socklen_t n = sizeof a;
        ::getsockname(FEcoute, reinterpret_cast<sockaddr *>(&a), &n);
        FPort = ntohs(a.sin_port);
        if (::pipe(FArret) != 0) FArret[0] = FArret[1] = -1;
        FThread = std::thread([this] { Accepter(); });
    }
    ~TServeurHttpDeTest() {
        [[maybe_unused]] const ssize_t n = ::write(FArret[1], "x", 1);
        FThread.join();
        for (std::thread &t : FConnexions) t.join();
        ::close(FEcoute);
        ::close(FArret[0]);
        ::close(FArret[1]);
        if (FContexteTls) SSL_CTX_free(FContexteTls);
    }
    TServeurHttpDeTest(const TServeurHttpDeTest &) = delete;
    TServeurHttpDeTest &operator=(const TServeurHttpDeTest &) = delete;

    uint16_t Port() const { return FPort; }
    // Asks every TLS client for a certificate, and refuses the handshake without one.
    void ExigerCertificatClient() {
        SSL_CTX_set_verify(FContexteTls, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT,
                           [](int, X509_STORE_CTX *) { return 1; });
    }
    QList<TRequeteRecue> Requetes() const {
        const std::lock_guard<std::mutex> verrou(FVerrou);
        return FRequetes;
    }

    // A port nobody listens on, for the moment.
    static uint16_t PortLibre() {
        TServeurHttpDeTest s([](const TRequeteRecue &) { return QByteArray(); });
        return s.Port();
    }

    // A whole answer with its length.
    static QByteArray Reponse(const QByteArray &AStatut, const QByteArray &ACorps,
                              const QByteArray &AEntetes = QByteArray()) {
        return AStatut + "\r\nContent-Length: " + QByteArray::number(ACorps.size()) + "\r\n" +
               AEntetes + "Connection: close\r\n\r\n" + ACorps;
    }

private:
    void Accepter() {
        for (;;) {
            pollfd f[2] = {{FEcoute, POLLIN, 0}, {FArret[0], POLLIN, 0}};
            if (::poll(f, 2, -1) < 0) continue;
            if (f[1].revents) return;
            const int c = ::accept4(FEcoute, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) FConnexions.emplace_back([this, c] { Servir(c); });
        }
    }

    void Servir(int AConnexion) {
        char premier = 0;
        SSL *ssl = nullptr;
        const bool tls = ::recv(AConnexion, &premier, 1, MSG_PEEK) == 1 && premier == 0x16;
        if (tls && !FContexteTls) {
            ::close(AConnexion);
            return;
        }
        if (tls) {
            ssl = SSL_new(FContexteTls);
            SSL_set_fd(ssl, AConnexion);
            if (SSL_accept(ssl) != 1) {
                SSL_free(ssl);
                ::close(AConnexion);
                return;
            }
        }
        const auto lire = [&](char *ATampon, int ATaille) {
            return ssl ? SSL_read(ssl, ATampon, ATaille)
                       : int(::recv(AConnexion, ATampon, size_t(ATaille), 0));
        };
        TRequeteRecue r;
        r.Tls = tls;
        if (X509 *pair = ssl ? SSL_get1_peer_certificate(ssl) : nullptr) {
            char nom[256] = {};
            X509_NAME_get_text_by_NID(X509_get_subject_name(pair), NID_commonName, nom, sizeof nom);
            r.CertificatClient = nom;
            X509_free(pair);
        }
        QByteArray recu;
        char tampon[16384];
        qsizetype fin = -1;
        for (int n; (fin = recu.indexOf("\r\n\r\n")) < 0 && (n = lire(tampon, sizeof tampon)) > 0;)
            recu.append(tampon, n);
        if (fin >= 0) {
            r.Tete = recu.left(fin + 2);
            r.Corps = recu.mid(fin + 4);
            const qsizetype p = r.Tete.toLower().indexOf("content-length:");
            const qsizetype longueur =
                p < 0 ? 0
                      : r.Tete.mid(p + 15, r.Tete.indexOf('\r', p) - p - 15).trimmed().toLongLong();
            for (int n; r.Corps.size() < longueur && (n = lire(tampon, sizeof tampon)) > 0;)
                r.Corps.append(tampon, n);
            {
                const std::lock_guard<std::mutex> verrou(FVerrou);
                FRequetes << r;
            }
            const QByteArray reponse = FReponse(r);
            for (qsizetype envoye = 0; envoye < reponse.size();) {
                const int morceau = int(std::min<qsizetype>(reponse.size() - envoye, 1 << 20));
                const int n = ssl ? SSL_write(ssl, reponse.constData() + envoye, morceau)
                                  : int(::send(AConnexion, reponse.constData() + envoye,
                                               size_t(morceau), MSG_NOSIGNAL));
                if (n <= 0) break;
                envoye += n;
            }
        }
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        ::close(AConnexion);
    }

    TReponse FReponse;
    SSL_CTX *FContexteTls = nullptr;
    int FEcoute;
    int FArret[2];
    uint16_t FPort = 0;
    std::thread FThread;
    std::vector<std::thread> FConnexions;
    mutable std::mutex FVerrou;
    QList<TRequeteRecue> FRequetes;
};
