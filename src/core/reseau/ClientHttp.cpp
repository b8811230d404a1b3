/*
 * Carries out HTTP requests on libcurl handles run by a shared engine, while keeping WinHTTP's
 * error codes and notification kinds. A request's constructor sets up the handle from its client
 * and session; Executer adds headers, body and proxy, gives the handle to the engine and waits. On
 * the engine's thread, the callbacks queue notifications under a mutex and wake the waiting
 * thread, which takes them in batches to build the response until an empty read or an error ends
 * it. Handle options may change only between two transfers, and the destructor must get the handle
 * back from the engine before freeing what the callbacks use.
 */
#include "core/reseau/ClientHttp.h"

#include "core/crypto/ChiffrementSecrets.h"
#include "core/crypto/ContexteCertificat.h"
#include "core/reseau/InfoIdentificationTLS.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/Registre.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <curl/curl.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <thread>

TAV_RESSOURCE(ClientHttp, RS_Interrompue, "La requête HTTP a été interrompue.")
TAV_RESSOURCE(ClientHttp, RS_VersionHttpIncorrecteSquid_SS,
              "L'authentification Windows a échoué car vous utilisez la version %0:s de Squid qui "
              "ne gère pas HTTP version 1.1\r\nEntêtes HTTP :\r\n%1:s")
TAV_RESSOURCE(ClientHttp, RS_VersionHttpIncorrecte_S,
              "L'authentification Windows a échoué car vous utilisez un proxy qui ne gère pas "
              "HTTP version 1.1\r\nEntêtes HTTP :\r\n%s")
TAV_RESSOURCE(ClientHttp, RS_ReponseTropLongue_D,
              "La réponse HTTP dépasse la taille autorisée (%d octets).")
TAV_RESSOURCE(ClientHttp, RS_VerbeInvalide, "Verbe HTTP invalide.")
TAV_RESSOURCE(ClientHttp, RS_NomServeurInvalide, "Nom de serveur HTTP invalide.")

namespace {

// What a server may ask again before the request is given up.
constexpr int32_t RenvoisMaximum = 3;
// 512 times 2^20 is 536870912 bytes: the limit on a response body when no setting gives a positive
// one.
constexpr int64_t TailleMaximaleParDefaut = int64_t(512) << 20;

void Verifier(CURLcode ACode, const char *AOperation) {
    if (ACode != CURLE_OK)
        throw EExceptionWinhttp(ErreurWinHttpOptionInvalide, QString::fromLatin1(AOperation),
                                QString::fromUtf8(curl_easy_strerror(ACode)));
}

// The user's setting comes before the machine's, and a zero or negative value counts as not set,
// so the search goes on to the next root. Each request reads it when constructed: a change reaches
// the next request, not one that already exists.
int64_t TailleMaximaleReglee() {
    int64_t taille = 0;
    for (TypeRacineRegistre racine : {rrUtilisateur, rrMachine})
        if (TRegistreOrlek::LireEntier(racine, QStringLiteral("Http"),
                                       QStringLiteral("TailleMaximaleReponse"), taille) &&
            taille > 0)
            return taille;
    return TailleMaximaleParDefaut;
}

// The platform's stack escapes what may not stand in a request line as it is.
QByteArray ObjetEchappe(const QString &AObjet) {
    QByteArray r;
    for (const char c : AObjet.toUtf8()) {
        const auto u = uint8_t(c);
        // Works on UTF-8 bytes, so "a b?x=é" becomes "/a%20b?x=%C3%A9". A "%" passes unchanged,
        // which keeps an object that is already escaped from being escaped twice. Carriage returns
        // and line feeds fall in the escaped range and cannot split the request line.
        if (u <= 0x20 || u >= 0x7F)
            r += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        else
            r += c;
    }
    return r.startsWith('/') ? r : '/' + r;
}

// Semicolons, commas and blanks separate alike, and a run of them counts once, so an empty list or
// a trailing ";" yields no empty element.
QStringList ElementsListe(const QString &AListe) {
    static const QRegularExpression separateurs(QStringLiteral("[;,\\s]+"));
    return AListe.split(separateurs, Qt::SkipEmptyParts);
}

// The entry of the request's scheme in "host:port" or "http=host:port;https=host:port"; an
// entry without a scheme serves both.
QString ProxyDuSchema(const QString &AListe, bool AHttps) {
    const QString schema = AHttps ? QStringLiteral("https") : QStringLiteral("http");
    QString commun;
    for (const QString &e : ElementsListe(AListe)) {
        const qsizetype egal = e.indexOf(u'=');
        // For https, "c:3128;https=b:81" gives "b:81": an entry of the right scheme wins wherever
        // it stands. "http=a:80;c:3128" gives "c:3128", the first entry without a scheme.
        // "http=a:80" alone gives an empty text, which ProxyEnVigueur turns into direct access.
        if (egal < 0) {
            if (commun.isEmpty()) commun = e;
        } else if (e.left(egal).compare(schema, Qt::CaseInsensitive) == 0) {
            return e.mid(egal + 1);
        }
    }
    return commun;
}

bool EstBoucleLocale(const QString &AHote) {
    return AHote.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
           AHote.startsWith(QStringLiteral("127.")) || AHote == QStringLiteral("::1") ||
           AHote == QStringLiteral("[::1]");
}

// What may name a method or a header field.
bool EstJeton(const QString &ATexte) {
    static const QRegularExpression jeton(QStringLiteral("^[!#$%&'*+.^_`|~0-9A-Za-z-]+$"));
    return jeton.match(ATexte).hasMatch();
}

// A host name (international ones included), an IPv4 address, or an IPv6 address bare or
// in brackets: nothing libcurl would read as credentials, a port or a path.
bool EstNomServeur(const QString &ANom) {
    const bool crochets = ANom.startsWith(u'[') && ANom.endsWith(u']');
    const QString adresse = crochets ? ANom.mid(1, ANom.size() - 2) : ANom;
    // Brackets or a colon leave IPv6 as the only reading, so "exemple.fr:80" is refused here by
    // inet_pton instead of passing as a name with a port.
    if (crochets || adresse.contains(u':')) {
        const QByteArray octets = adresse.toUtf8();
        in6_addr a;
        // The two sizes agree only when each character took one byte in UTF-8, which rules out
        // anything beyond ASCII in an address.
        return octets.size() == adresse.size() &&
               ::inet_pton(AF_INET6, octets.constData(), &a) == 1;
    }
    // The empty name needs its own test, since all_of is true of an empty range. Characters from
    // 0x80 up must be letters or digits, so international names pass while typographic signs do
    // not.
    return !ANom.isEmpty() && std::all_of(ANom.begin(), ANom.end(), [](QChar c) {
        if (c.unicode() >= 0x80) return c.isLetterOrNumber();
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
               c == u'-' || c == u'.' || c == u'_';
    });
}

// Nothing without credentials.
unsigned long SchemaCurl(const TypeInfoAuthHttp &AInfo) {
    // Each scheme stands alone: a value that combines two, such as 3, matches no case and throws.
    // The constructor relies on this to refuse bad proxy credentials before anything is sent.
    if (!AInfo.AuthNecessaire) return CURLAUTH_NONE;
    switch (AInfo.Schema) {
    case 1: return CURLAUTH_BASIC;
    case 2: return CURLAUTH_NTLM;
    case 8: return CURLAUTH_DIGEST;
    case 16: return CURLAUTH_NEGOTIATE;
    default:
        throw EExceptionWinhttp(ErreurWinHttpOptionInvalide,
                                QStringLiteral("WinHttpSetCredentials"));
    }
}

} // namespace

TConditionFinDAttenteRequeteHttp::TConditionFinDAttenteRequeteHttp(
    const std::atomic<int32_t> *AEnAttente, const std::atomic<int32_t> *AInterrompue)
    : TObjetInterfacable(true), FEnAttente(AEnAttente), FInterrompue(AInterrompue) {}

// A pending notification is looked at first, so a result already queued is handled before a stop
// or an interruption. Without an interruption flag, as in the request's destructor, only a
// notification ends the wait: a stop of the application must not let the request go while the
// engine holds it. The stop is remembered so that Executer can tell it from an empty wake-up.
bool TConditionFinDAttenteRequeteHttp::EstAtteinte(bool AArretDemande) {
    if (FEnAttente->load() != 0) return true;
    if (!FInterrompue) return false;
    if (AArretDemande) FArretDemande = true;
    return AArretDemande || FInterrompue->load() != 0;
}

// A null wait service becomes a blocking one and a null session the process's default. The proxy
// credentials are taken together with the proxy settings they were given for; AppliquerProxy later
// compares these with the proxy in force.
TClientHttp::TClientHttp(const TPtr<IAttente> &AAttente, const QString &ANomServeur, uint16_t APort,
                         TSessionWinhttp *ASession)
    : FAttente(AAttente), FNomServeur(ANomServeur), FPort(APort),
      FSession(ASession ? ASession : TSingletonGestionSessionsWinHttp::GetSessionParDefaut()) {
    if (!FAttente) FAttente = TPtr<IAttente>(Creer<TAttenteBloquante>().get());
    FInfoAuthProxy = FSession->FInfoAuthProxy;
    FProxyDeLAuthProxy = FSession->ProxyDeLAuthProxy();
}

TRequeteHttp::TRequeteHttp(TClientHttp &AClient, const QString &AVerbe, const QString &AObjet,
                           bool AHttps, bool ARafraichir, const QString &AVersionHttp)
    : FClient(AClient), FAttente(AClient.Attente()), FAttenteBrute(FAttente.get()),
      FMoteur(TSingletonGestionSessionsWinHttp::Gestion().Moteur()), FHandle(curl_easy_init()),
      FHttps(AHttps), FVersionHttpAttendue(AVersionHttp), FTailleMaximale(TailleMaximaleReglee()) {
    if (!FHandle)
        throw EExceptionWinhttp(ErreurWinHttpInterne, QStringLiteral("WinHttpOpenRequest"));
    // A constructor that throws never has its destructor run, so the catch below must itself free
    // the handle and the certificate references taken so far. Anything else acquired in this block
    // needs the same care.
    try {
        if (!EstNomServeur(AClient.NomServeur()))
            throw EExceptionWinhttp(
                ErreurWinHttpUrlInvalide, QStringLiteral("WinHttpConnect"),
                ChargerChaineRessourceTraduite(ClientHttp_RS_NomServeurInvalide));
        if (!EstJeton(AVerbe))
            throw EExceptionWinhttp(ErreurWinHttpParametreInvalide,
                                    QStringLiteral("WinHttpOpenRequest"),
                                    ChargerChaineRessourceTraduite(ClientHttp_RS_VerbeInvalide));
        QString hote = AClient.NomServeur();
        if (hote.contains(u':') && !hote.startsWith(u'[')) hote = u'[' + hote + u']';
        QByteArray url = (AHttps ? "https://" : "http://") + hote.toUtf8();
        if (AClient.Port() != 0) url += ':' + QByteArray::number(AClient.Port());
        url += ObjetEchappe(AObjet);
        TSessionWinhttp *session = AClient.Session();
        // libcurl copies the strings given as options, so the local byte arrays used here may end
        // with the constructor. The body and the header list are not copied, which is why Executer
        // keeps them in members.
        Verifier(curl_easy_setopt(FHandle, CURLOPT_URL, url.constData()), "WinHttpOpenRequest");
        Verifier(curl_easy_setopt(FHandle, CURLOPT_PROTOCOLS_STR, "http,https"),
                 "WinHttpOpenRequest");
        // The cast to the base comes before the conversion to void*: a pointer read back as the
        // base must hold the address of that base part, which may differ from the address of the
        // whole request.
        Verifier(
            curl_easy_setopt(FHandle, CURLOPT_PRIVATE, static_cast<TTransfertMoteurHttp *>(this)),
            "WinHttpSetOption");
        // Without this libcurl may use signals for its time-outs, which does not suit a program
        // with several threads.
        curl_easy_setopt(FHandle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(FHandle, CURLOPT_ERRORBUFFER, FTexteErreur);
        curl_easy_setopt(FHandle, CURLOPT_WRITEFUNCTION, &TRequeteHttp::RecevoirCorps);
        curl_easy_setopt(FHandle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(FHandle, CURLOPT_HEADERFUNCTION, &TRequeteHttp::RecevoirEntete);
        curl_easy_setopt(FHandle, CURLOPT_HEADERDATA, this);
        // Otherwise the proxy's reply to CONNECT would reach RecevoirEntete and be taken for a
        // response of the server.
        curl_easy_setopt(FHandle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        curl_easy_setopt(FHandle, CURLOPT_HTTP_VERSION,
                         AVersionHttp == QStringLiteral("HTTP/1.0") ? CURL_HTTP_VERSION_1_0
                                                                    : CURL_HTTP_VERSION_1_1);
        const QByteArray agent = session->UserAgent().toUtf8();
        Verifier(curl_easy_setopt(FHandle, CURLOPT_USERAGENT, agent.constData()), "WinHttpOpen");
        // Whatever the session, the server is checked and TLS 1.2 is the floor.
        Verifier(curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYPEER, 1L), "WinHttpSetOption");
        // 2 demands that the certificate bear the name of the host asked for; the option above
        // only checks its chain.
        Verifier(curl_easy_setopt(FHandle, CURLOPT_SSL_VERIFYHOST, 2L), "WinHttpSetOption");
        Verifier(curl_easy_setopt(FHandle, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2)),
                 "WinHttpSetOption");
        if (const TPtr<IMagasinCertificats> autorites = AutoritesTLSSupplementaires()) {
            for (const TPtr<ICertificat> &c : autorites->GetCertificats()) {
                X509 *x = c->GetContexte()->Certificat;
                // The request takes its own reference to each certificate, because
                // PreparerContexteTls runs later on the engine's thread, when the store's list may
                // be gone.
                X509_up_ref(x);
                FAutorites.push_back(x);
            }
            curl_easy_setopt(FHandle, CURLOPT_SSL_CTX_FUNCTION, &TRequeteHttp::PreparerContexteTls);
            curl_easy_setopt(FHandle, CURLOPT_SSL_CTX_DATA, this);
        }
        // The comparison ignores case, but any verb other than these three is sent as the caller
        // wrote it. HEAD must go through NOBODY: given as a custom verb, it would leave libcurl
        // waiting for a body that never comes.
        const QString verbe = AVerbe.toUpper();
        if (verbe == QStringLiteral("HEAD"))
            curl_easy_setopt(FHandle, CURLOPT_NOBODY, 1L);
        else if (verbe == QStringLiteral("POST"))
            curl_easy_setopt(FHandle, CURLOPT_POST, 1L);
        else if (verbe != QStringLiteral("GET"))
            Verifier(curl_easy_setopt(FHandle, CURLOPT_CUSTOMREQUEST, AVerbe.toUtf8().constData()),
                     "WinHttpOpenRequest");
        // Headers the platform's stack does not add; a caller's own take their place.
        FEntetesFixes << "Accept:"
                      << "Expect:";
        if (ARafraichir)
            FEntetesFixes << "Cache-Control: no-cache"
                          << "Pragma: no-cache";
        FPost = verbe == QStringLiteral("POST");
        FVerbe = AVerbe.toUtf8();
        // libcurl alone would wait for ever on a server that accepts and stays silent.
        AffecterTimeOuts(0, 0, 0, 0);
        // The proxy's are checked now and set by AppliquerProxy.
        FInfoAuthProxy = AClient.FInfoAuthProxy;
        FProxyDeLAuthProxy = AClient.FProxyDeLAuthProxy;
        // Called for its exception alone: an unknown scheme fails at construction, not at the
        // first send.
        SchemaCurl(FInfoAuthProxy);
        AffecterAuthentification(AClient.FInfoAuthServeur, false);
    } catch (...) {
        for (X509 *x : FAutorites) X509_free(x);
        curl_easy_cleanup(FHandle);
        throw;
    }
}

TRequeteHttp::~TRequeteHttp() {
    // The engine's stop may have let go of the handle already.
    if (FCallbackActive && !FMoteurTermine.load(std::memory_order_acquire)) {
        // The engine answers this request for release through PoigneeLiberee, which queues the
        // closing notification awaited below. Whatever else is still queued is thrown away. A
        // request that was never sent skips all this, as the engine never had its handle.
        FMoteur->Liberer(FHandle);
        bool libere = false;
        const auto liberee = [&] {
            for (const auto &n : ExtraireNotifications())
                if (n.Genre == NotificationHandleClosing) libere = true;
            return libere;
        };
        try {
            const TPtr<IConditionFinDAttente> condition(
                Creer<TConditionFinDAttenteRequeteHttp>(&FNotificationEnAttente, nullptr).get());
            while (!liberee()) FAttente->Attendre(condition, IntervalleInfini);
        } catch (...) {
            // A wait that fails still may not leave the engine a freed request.
            while (!liberee()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The engine may still be inside the wake-up that brought the closing: the wait
        // service it calls lives as long as this request holds it.
        while (!FMoteurTermine.load(std::memory_order_acquire)) std::this_thread::yield();
    }
    // The handle goes before the header list, as libcurl holds only a pointer to that list.
    curl_easy_cleanup(FHandle);
    curl_slist_free_all(FEntetesEnvoyees);
    for (X509 *x : FAutorites) X509_free(x);
}

void TRequeteHttp::AffecterTimeOuts(int32_t AResolution, int32_t AConnexion, int32_t AEnvoi,
                                    int32_t AReception) {
    const auto ouDefaut = [](int32_t AValeur, uint32_t ADefaut) {
        return AValeur > 0 ? int64_t(AValeur) : int64_t(ADefaut);
    };
    const TypeTimeOutsWinHttp &d = TimeOutsHttpParDefaut;
    // libcurl has one limit for name resolution and connection together, so the two are added:
    // 2000 and 3000 give 5000 ms. Zero or a negative value takes the default, so no argument can
    // switch a limit off.
    const int64_t connexion =
        ouDefaut(AResolution, d.Resolution) + ouDefaut(AConnexion, d.Connexion);
    Verifier(curl_easy_setopt(FHandle, CURLOPT_CONNECTTIMEOUT_MS, long(connexion)),
             "WinHttpSetTimeouts");
    const int64_t arret = std::max(ouDefaut(AEnvoi, d.Envoi), ouDefaut(AReception, d.Reception));
    // A whole second at least: the stall limit counts in seconds.
    const long secondes = long((arret + 999) / 1000);
    // Together these two options give up a transfer that stays below one byte a second for the
    // given time. Send 1500 and receive 2500 keep the larger, and (2500 + 999) / 1000 makes 3
    // seconds. This limits silence, not total duration: a long download that keeps moving is not
    // cut.
    Verifier(curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_LIMIT, 1L), "WinHttpSetTimeouts");
    Verifier(curl_easy_setopt(FHandle, CURLOPT_LOW_SPEED_TIME, secondes), "WinHttpSetTimeouts");
    FTimeOutConnexion = connexion;
    FTimeOutArret = int32_t(secondes);
}

// Nothing to do: libcurl keeps and returns no cookies until an option turns its cookie engine on,
// and none set here does.
void TRequeteHttp::DesactiverCookies() {}

void TRequeteHttp::Interrompre() {
    // The flag is set before the wake-up; in the other order the waiting thread could wake, find
    // nothing changed and sleep again. The transfer itself is not stopped here: Executer throws,
    // and the destructor takes the handle back.
    FInterrompue.store(1);
    FAttenteBrute->ReveillerThreadPrincipal(this);
}

void TRequeteHttp::AjouterCertificatClient(const TPtr<ICertificat> &ACertificat) {
    const PContexteCertificat contexte = ACertificat ? ACertificat->GetContexte() : nullptr;
    // The private key is required as well as the certificate; a missing certificate, context or
    // key is refused before the handle is touched.
    if (!contexte || !contexte->Certificat || !contexte->Cle)
        throw EExceptionWinhttp(12185, QStringLiteral("WinHttpSetOption"));
    const auto enPem = [](auto AEcrire) {
        BIO *b = BIO_new(BIO_s_mem());
        AEcrire(b);
        char *p = nullptr;
        const long n = BIO_get_mem_data(b, &p);
        QByteArray r(p, qsizetype(n));
        // The private key also passes through this buffer, so it is wiped before OpenSSL frees it;
        // the caller wipes the copy that is returned.
        OPENSSL_cleanse(p, size_t(n));
        BIO_free(b);
        return r;
    };
    QByteArray certificat = enPem([&](BIO *b) { PEM_write_bio_X509(b, contexte->Certificat); });
    QByteArray cle = enPem([&](BIO *b) {
        PEM_write_bio_PrivateKey(b, contexte->Cle, nullptr, nullptr, 0, nullptr, nullptr);
    });
    curl_blob blobCertificat{certificat.data(), size_t(certificat.size()), CURL_BLOB_COPY};
    curl_blob blobCle{cle.data(), size_t(cle.size()), CURL_BLOB_COPY};
    const CURLcode r1 = curl_easy_setopt(FHandle, CURLOPT_SSLCERT_BLOB, &blobCertificat);
    const CURLcode r2 = curl_easy_setopt(FHandle, CURLOPT_SSLKEY_BLOB, &blobCle);
    // Both results are checked only after the wipe: a throw between the two calls would leave the
    // key readable in memory. Wiping now is possible because CURL_BLOB_COPY gave libcurl its own
    // copy.
    EffacerOctets(cle);
    Verifier(r1, "WinHttpSetOption");
    Verifier(r2, "WinHttpSetOption");
    curl_easy_setopt(FHandle, CURLOPT_SSLCERTTYPE, "PEM");
    curl_easy_setopt(FHandle, CURLOPT_SSLKEYTYPE, "PEM");
}

void TRequeteHttp::AffecterAuthentification(const TypeInfoAuthHttp &AInfo, bool AProxy) {
    if (!AInfo.AuthNecessaire) return;
    // The scheme is worked out before anything is decrypted, so an unsupported one throws while no
    // plain text exists.
    const unsigned long schema = SchemaCurl(AInfo);
    QString identifiant = AInfo.Identifiant.ValeurEnClair();
    QString motDePasse;
    try {
        motDePasse = AInfo.MotDePasse.ValeurEnClair();
    } catch (...) {
        EffacerTexte(identifiant);
        throw;
    }
    // Already ended by a zero: appending one could move the bytes and leave a copy unwiped.
    QByteArray i = identifiant.toUtf8(), m = motDePasse.toUtf8();
    EffacerTexte(identifiant);
    EffacerTexte(motDePasse);
    // libcurl keeps copies of its own: the plain texts go at once.
    const CURLcode r1 =
        curl_easy_setopt(FHandle, AProxy ? CURLOPT_PROXYUSERNAME : CURLOPT_USERNAME, i.constData());
    const CURLcode r2 =
        curl_easy_setopt(FHandle, AProxy ? CURLOPT_PROXYPASSWORD : CURLOPT_PASSWORD, m.constData());
    EffacerOctets(i);
    EffacerOctets(m);
    Verifier(r1, "WinHttpSetCredentials");
    Verifier(r2, "WinHttpSetCredentials");
    Verifier(curl_easy_setopt(FHandle, AProxy ? CURLOPT_PROXYAUTH : CURLOPT_HTTPAUTH, schema),
             "WinHttpSetCredentials");
}

// Three answers: no value when neither the given settings nor the program's default choose a kind,
// an empty text for direct access, else the proxy's address. Kind 1 is direct and 3 a named proxy;
// any other falls back to the default settings.
std::optional<QByteArray> TRequeteHttp::ProxyEnVigueur(const TypeInfoProxyHttp &AInfo,
                                                       QByteArray *AExceptions) const {
    TypeInfoProxyHttp info = AInfo;
    if (info.GenreConfig != 1 && info.GenreConfig != 3)
        info = TypeInfoProxyHttp::GetConfigProxyParDefaut();
    if (info.GenreConfig != 1 && info.GenreConfig != 3) return std::nullopt;
    QByteArray proxy;
    if (info.GenreConfig == 3) {
        const QString entree = ProxyDuSchema(info.ServeurProxy, FHttps);
        QStringList liste;
        bool local = false;
        for (const QString &e : ElementsListe(info.PasDeProxyPour)) {
            // "<local>" is a Windows convention that libcurl does not know, so it becomes a flag
            // applied below. "*.exemple.fr" becomes "exemple.fr", which libcurl matches against
            // the domain and the names under it.
            if (e.compare(QStringLiteral("<local>"), Qt::CaseInsensitive) == 0)
                local = true;
            else
                liste << (e.startsWith(QStringLiteral("*.")) ? e.mid(2) : e);
        }
        const QString &hote = FClient.NomServeur();
        if (local)
            liste << QStringLiteral("localhost") << QStringLiteral("127.0.0.1")
                  << QStringLiteral("::1");
        if (!entree.isEmpty() && !(local && (!hote.contains(u'.') || EstBoucleLocale(hote)))) {
            proxy = entree.contains(QStringLiteral("://")) ? entree.toUtf8()
                                                           : "http://" + entree.toUtf8();
            if (AExceptions) *AExceptions = liste.join(u',').toUtf8();
        }
    }
    return proxy;
}

void TRequeteHttp::AppliquerProxy() {
    QByteArray exceptions;
    const std::optional<QByteArray> proxy =
        ProxyEnVigueur(FClient.Session()->InfoProxy(), &exceptions);
    // An empty proxy goes direct; none at all leaves the environment's.
    Verifier(curl_easy_setopt(FHandle, CURLOPT_PROXY, proxy ? proxy->constData() : nullptr),
             "WinHttpSetOption");
    // With a proxy chosen here, even an empty list must be set: null would let libcurl fall back
    // to the environment's no_proxy.
    Verifier(curl_easy_setopt(FHandle, CURLOPT_NOPROXY, proxy ? exceptions.constData() : nullptr),
             "WinHttpSetOption");
    // The proxy may have changed since the credentials were given: any other would read
    // them, in the clear with Basic.
    const bool lie = FInfoAuthProxy.AuthNecessaire && proxy && !proxy->isEmpty() &&
                     ProxyEnVigueur(FProxyDeLAuthProxy, nullptr) == proxy;
    // Credentials given for "p1:3128" are withheld once the session has moved to "p2:3128". The
    // other branch must clear them actively, because the handle keeps its options from one send to
    // the next.
    if (lie) {
        AffecterAuthentification(FInfoAuthProxy, true);
    } else {
        Verifier(curl_easy_setopt(FHandle, CURLOPT_PROXYUSERNAME, nullptr),
                 "WinHttpSetCredentials");
        Verifier(curl_easy_setopt(FHandle, CURLOPT_PROXYPASSWORD, nullptr),
                 "WinHttpSetCredentials");
        Verifier(curl_easy_setopt(FHandle, CURLOPT_PROXYAUTH, CURLAUTH_BASIC),
                 "WinHttpSetCredentials");
    }
}

void TRequeteHttp::Envoyer() {
    // The engine does not hold the handle between two transfers.
    FReponse.clear();
    // A resend starts from nothing, or the body of the refused attempt would be joined to the new
    // one. The resend counter is deliberately not among these fields: clearing it here would
    // remove the limit on resends.
    FEntetes.clear();
    FBlocEntetes.clear();
    FEntetesRecues = false;
    FTailleRecue = 0;
    FTropLongue = false;
    FTexteErreur[0] = 0;
    // Set before the start, because from then on the destructor has to ask for the handle back.
    FCallbackActive = true;
    FMoteur->Demarrer(FHandle);
}

void TRequeteHttp::Executer(const QByteArray &ACorps, const QString &AEntetes,
                            bool AVerifierStatut) {
    static const QRegularExpression finsDeLigne(QStringLiteral("[\r\n]+"));
    const QStringList lignes = AEntetes.split(finsDeLigne, Qt::SkipEmptyParts);
    // A piece that starts with a blank would continue the header before it; a name that is
    // no token would change the request's head. Their text is not shown: it may hold
    // credentials.
    for (const QString &e : lignes) {
        const qsizetype deuxPoints = e.indexOf(u':');
        // A line with no colon, or one that begins with it, has no field name and is refused. The
        // whole set is checked before the list is built, so this throw leaves no list to free.
        if (deuxPoints <= 0 || !EstJeton(e.left(deuxPoints)))
            throw EExceptionWinhttp(ErreurWinHttpEnteteInvalide,
                                    QStringLiteral("WinHttpSendRequest"));
    }
    curl_slist *entetes = nullptr;
    bool typeContenu = false;
    for (const QString &e : lignes) {
        entetes = curl_slist_append(entetes, e.toUtf8().constData());
        typeContenu |= e.trimmed().startsWith(QStringLiteral("Content-Type:"), Qt::CaseInsensitive);
    }
    // A name with nothing after its colon, such as "Accept:", tells libcurl to leave out the
    // header it would add itself.
    for (const QByteArray &e : FEntetesFixes) entetes = curl_slist_append(entetes, e.constData());
    // libcurl reads the body from this member during the transfer, resends included, so it must
    // not change before Executer ends. Its size is given apart, which lets it contain zero bytes.
    FCorps = ACorps;
    // A POST always sends its body, empty or not: without one libcurl would read its input.
    if (!ACorps.isEmpty() || FPost) {
        // libcurl would label a body as a form: the caller's own type or none.
        if (!typeContenu) entetes = curl_slist_append(entetes, "Content-Type:");
        curl_easy_setopt(FHandle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(FCorps.size()));
        curl_easy_setopt(FHandle, CURLOPT_POSTFIELDS, FCorps.constData() ? FCorps.constData() : "");
        // A body alone would make any verb a POST.
        if (!FPost)
            Verifier(curl_easy_setopt(FHandle, CURLOPT_CUSTOMREQUEST, FVerbe.constData()),
                     "WinHttpOpenRequest");
    }
    // The new list takes its place in the member and the previous execution's is freed. The handle
    // must receive the new pointer before the send, as it still holds the old one.
    std::swap(entetes, FEntetesEnvoyees);
    curl_slist_free_all(entetes);
    Verifier(curl_easy_setopt(FHandle, CURLOPT_HTTPHEADER, FEntetesEnvoyees), "WinHttpSendRequest");
    AppliquerProxy();
    Envoyer();

    const TPtr<TConditionFinDAttenteRequeteHttp> condition =
        Creer<TConditionFinDAttenteRequeteHttp>(&FNotificationEnAttente, &FInterrompue);
    const TPtr<IConditionFinDAttente> fin(condition.get());
    for (bool fini = false; !fini;) {
        FAttente->Attendre(fin, IntervalleInfini);
        const QList<TypeNotificationCallbackWinHttp> notifications = ExtraireNotifications();
        // Interruption and stop count only when no notification is left, so a response that has
        // fully arrived is still delivered.
        if (notifications.isEmpty()) {
            if (FInterrompue.load() != 0)
                throw EAbort(ChargerChaineRessourceTraduite(ClientHttp_RS_Interrompue));
            if (condition->ArretDemande()) throw CreerExceptionArretApplication();
            // Woken by a notification already taken with the previous batch.
            continue;
        }
        for (const TypeNotificationCallbackWinHttp &n : notifications) {
            if (n.Genre == NotificationHeadersAvailable) {
                // When libcurl answers an authentication challenge itself, the headers of each
                // intermediate reply arrive too; the last block replaces the others.
                FEntetes = n.Parametre;
            } else if (n.Genre == NotificationReadComplete) {
                // TransfertTermine marks success with an empty block. RecevoirCorps never queues
                // one, so it cannot be mistaken for data.
                if (n.Parametre.isEmpty()) {
                    fini = true;
                    break;
                }
                FReponse.append(n.Parametre);
            } else if (n.Genre == NotificationRequestError) {
                TypeResultatAsynchrone resultat{};
                // The parameter holds the bytes of the result, then the message in UTF-8. Copying
                // avoids reading the structure at an address that may not be aligned for it.
                std::memcpy(&resultat, n.Parametre.constData(),
                            std::min<size_t>(sizeof resultat, size_t(n.Parametre.size())));
                const QString texte =
                    QString::fromUtf8(n.Parametre.mid(qsizetype(sizeof resultat)));
                const bool renvoi = resultat.Erreur == ErreurWinHttpRenvoyer ||
                                    resultat.Erreur == ErreurWinHttpCertificatClient;
                // With a maximum of 3, a first send and three resends make four transfers at most;
                // the next refusal is thrown like any other error.
                if (!renvoi || FRenvois >= RenvoisMaximum) {
                    if (resultat.Erreur == ErreurWinHttpReponseTropLongue)
                        throw EExceptionWinhttp(resultat.Erreur, NomApiWinHttp(resultat.Operation),
                                                Format(ChargerChaineRessourceTraduite(
                                                           ClientHttp_RS_ReponseTropLongue_D),
                                                       FTailleMaximale));
                    throw EExceptionWinhttp(resultat.Erreur, NomApiWinHttp(resultat.Operation),
                                            texte);
                }
                ++FRenvois;
                // The server asked for a client certificate: the next attempt goes without one, so
                // both halves are removed together.
                if (resultat.Erreur == ErreurWinHttpCertificatClient) {
                    curl_easy_setopt(FHandle, CURLOPT_SSLCERT_BLOB, nullptr);
                    curl_easy_setopt(FHandle, CURLOPT_SSLKEY_BLOB, nullptr);
                }
                Envoyer();
                // The error ends its transfer, so the rest of the batch is dropped and the loop
                // waits for the new one.
                break;
            }
        }
    }
    if (AVerifierStatut) VerifierStatut();
}

void TRequeteHttp::VerifierStatut() {
    // Other statuses are not errors here: a 404 returns quietly and the caller reads it. Only a
    // 407 sent as HTTP/1.0 by a proxy offering NTLM, when HTTP/1.1 was expected, throws, because
    // NTLM needs a connection that stays open.
    if (LireEntete(19) == QStringLiteral("200")) return;
    const QString version = LireEntete(18);
    if (FVersionHttpAttendue != QStringLiteral("HTTP/1.1") ||
        version != QStringLiteral("HTTP/1.0") || LireEntete(19) != QStringLiteral("407"))
        return;
    const QString brutes = LireEntete(22);
    if (!brutes.contains(QStringLiteral("Proxy-Authenticate: NTLM"))) return;
    // Only the start of the version is compared: "(squid/2.7.STABLE9)" is reported as 2.7.
    for (const char *v : {"2.4", "2.5", "2.6", "2.7", "3.0", "3.1"})
        if (brutes.contains(QStringLiteral("(squid/") + QLatin1String(v)))
            throw Exception(
                Format(ChargerChaineRessourceTraduite(ClientHttp_RS_VersionHttpIncorrecteSquid_SS),
                       QString::fromLatin1(v), brutes));
    throw Exception(
        Format(ChargerChaineRessourceTraduite(ClientHttp_RS_VersionHttpIncorrecte_S), brutes));
}

// From "HTTP/1.1 407 Proxy Authentication Required", 18 gives "HTTP/1.1", 19 "407" and 20 the
// remaining words. Named fields ignore case and give their first occurrence, so only the first of
// several Set-Cookie lines is seen. An absent field, an unknown number and a value that is too
// long all read as empty.
QString TRequeteHttp::LireEntete(uint32_t ANumero) {
    const QString bloc = QString::fromLatin1(FEntetes);
    const qsizetype finLigne = bloc.indexOf(u'\n');
    const QString ligneStatut = bloc.left(finLigne < 0 ? bloc.size() : finLigne).trimmed();
    const auto champ = [&](const QString &ANom) {
        for (const QString &l : bloc.split(u'\n').mid(1)) {
            const qsizetype deux = l.indexOf(u':');
            if (deux > 0 && l.left(deux).trimmed().compare(ANom, Qt::CaseInsensitive) == 0)
                return l.mid(deux + 1).trimmed();
        }
        return QString();
    };
    QString r;
    switch (ANumero) {
    case 1: r = champ(QStringLiteral("Content-Type")); break;
    case 18: r = ligneStatut.section(u' ', 0, 0); break;
    case 19: r = ligneStatut.section(u' ', 1, 1); break;
    case 20: r = ligneStatut.section(u' ', 2); break;
    case 22: r = bloc; break;
    case 43: r = champ(QStringLiteral("Set-Cookie")); break;
    default: break;
    }
    // The platform's buffer holds 499 characters and its end.
    return r.size() > 499 ? QString() : r;
}

// Engine thread from here.

void TRequeteHttp::TraiterNotification(uint32_t AGenre, const QByteArray &AParametre) {
    {
        const std::lock_guard<std::mutex> verrou(FSectionCritique);
        FNotifications.append({AGenre, AParametre});
    }
    // The order matters: queue, flag, then wake-up. A thread that sees the flag or is woken thus
    // finds the notification already in the list.
    FNotificationEnAttente.store(-1);
    FAttenteBrute->ReveillerThreadPrincipal(this);
}

QList<TypeNotificationCallbackWinHttp> TRequeteHttp::ExtraireNotifications() {
    // The flag falls before the list is taken. In the other order, a notification added between
    // the two would lose its flag and the waiting thread could sleep on it. The price is an
    // occasional wake-up with an empty list, which Executer allows for.
    FNotificationEnAttente.store(0);
    const std::lock_guard<std::mutex> verrou(FSectionCritique);
    return std::exchange(FNotifications, {});
}

size_t TRequeteHttp::RecevoirCorps(char *ADonnees, size_t ATaille, size_t ANombre, void *ARequete) {
    auto *r = static_cast<TRequeteHttp *>(ARequete);
    const size_t n = ATaille * ANombre;
    r->FTailleRecue += int64_t(n);
    // Returning less than was received makes libcurl end the transfer with a write error; the flag
    // lets TransfertTermine report the real cause. The count is taken before queuing, so the block
    // that crosses the limit is never stored.
    if (r->FTailleRecue > r->FTailleMaximale) {
        r->FTropLongue = true;
        return 0;
    }
    if (n) r->TraiterNotification(NotificationReadComplete, QByteArray(ADonnees, qsizetype(n)));
    return n;
}

size_t TRequeteHttp::RecevoirEntete(char *ADonnees, size_t ATaille, size_t ANombre,
                                    void *ARequete) {
    auto *r = static_cast<TRequeteHttp *>(ARequete);
    const size_t n = ATaille * ANombre;
    const QByteArray ligne(ADonnees, qsizetype(n));
    r->FBlocEntetes += ligne;
    // libcurl passes one header line per call, and the blank line closes the block. Until then the
    // lines only pile up in a member that the engine's thread alone uses during a transfer.
    if (ligne != "\r\n" && ligne != "\n") return n;
    // An interim answer (100 Continue) is not the response.
    const QByteArray statut = r->FBlocEntetes.left(r->FBlocEntetes.indexOf('\n'));
    const QByteArray code = statut.split(' ').value(1);
    if (!code.startsWith('1')) {
        r->FEntetesRecues = true;
        r->TraiterNotification(NotificationSendRequestComplete, QByteArray());
        r->TraiterNotification(NotificationHeadersAvailable, r->FBlocEntetes);
    }
    r->FBlocEntetes.clear();
    return n;
}

int TRequeteHttp::PreparerContexteTls(void *, void *AContexteSsl, void *ARequete) {
    auto *r = static_cast<TRequeteHttp *>(ARequete);
    X509_STORE *confiance = SSL_CTX_get_cert_store(static_cast<SSL_CTX *>(AContexteSsl));
    // These authorities are added to those libcurl already loaded and replace none. The store
    // takes its own reference, so the request still frees its own.
    for (X509 *x : r->FAutorites) X509_STORE_add_cert(confiance, x);
    return CURLE_OK;
}

void TRequeteHttp::TransfertTermine(int ACodeCurl) {
    if (ACodeCurl == CURLE_OK) {
        TraiterNotification(NotificationReadComplete, QByteArray());
        return;
    }
    TypeResultatAsynchrone resultat{};
    QByteArray texte;
    if (FTropLongue) {
        resultat = {3, ErreurWinHttpReponseTropLongue};
    } else {
        long verification = 0;
        curl_easy_getinfo(FHandle, CURLINFO_SSL_VERIFYRESULT, &verification);
        long envoye = 0;
        curl_easy_getinfo(FHandle, CURLINFO_REQUEST_SIZE, &envoye);
        // The stage of the failure selects the operation that NomApiWinHttp names in the
        // exception: 3 once the response's headers have arrived, 1 when something was sent, 5 when
        // nothing was.
        resultat.Operation = FEntetesRecues ? 3 : envoye > 0 ? 1 : 5;
        resultat.Erreur = CodeWinHttpDeCurl(ACodeCurl, verification);
        texte = FTexteErreur[0] ? QByteArray(FTexteErreur)
                                : QByteArray(curl_easy_strerror(CURLcode(ACodeCurl)));
    }
    QByteArray parametre(reinterpret_cast<const char *>(&resultat), sizeof resultat);
    TraiterNotification(NotificationRequestError, parametre + texte);
}

void TRequeteHttp::PoigneeLiberee() {
    // The notification goes first, as it still uses the queue and the wait service. Once the flag
    // below is set the destructor may finish at once, so nothing may touch the request after it.
    TraiterNotification(NotificationHandleClosing, QByteArray());
    // The engine's last touch of the request: its destructor waits for it.
    FMoteurTermine.store(true, std::memory_order_release);
}
