#pragma once

#include "core/crypto/Certificat.h"
#include "core/objets/Attente.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/reseau/ExceptionWinhttp.h"
#include "core/reseau/MoteurHttp.h"
#include "core/reseau/SessionWinhttp.h"
#include "core/reseau/TimeOutsHttp.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

struct curl_slist;
typedef struct x509_st X509;

// The notifications a request's transfer queues, under the numbers of the platform's
// status callback.
constexpr uint32_t NotificationHandleCreated = 0x00000400;
constexpr uint32_t NotificationHandleClosing = 0x00000800;
constexpr uint32_t NotificationHeadersAvailable = 0x00020000;
constexpr uint32_t NotificationDataAvailable = 0x00040000;
constexpr uint32_t NotificationReadComplete = 0x00080000;
constexpr uint32_t NotificationRequestError = 0x00200000;
constexpr uint32_t NotificationSendRequestComplete = 0x00400000;

// One queued notification. A request error's Parametre is a TypeResultatAsynchrone followed
// by the transport's text in UTF-8; a read complete's, the bytes read (none at the end of the
// body); headers available's, the response's raw header block.
struct TypeNotificationCallbackWinHttp {
    uint32_t Genre = 0;
    QByteArray Parametre;
};

struct TypeResultatAsynchrone {
    uint64_t Operation; // see NomApiWinHttp
    uint32_t Erreur;
};

// The end of a wait of Executer: a notification is pending, or (when AInterrompue is given)
// the request was interrupted or the application asked its waits to stop.
class TConditionFinDAttenteRequeteHttp : public TObjetInterfacable, public IConditionFinDAttente {
    TAV_INTERFACES(TConditionFinDAttenteRequeteHttp, TObjetInterfacable, IConditionFinDAttente)
public:
    TConditionFinDAttenteRequeteHttp(const std::atomic<int32_t> *AEnAttente,
                                     const std::atomic<int32_t> *AInterrompue);
    bool EstAtteinte(bool AArretDemande);
    bool FinAttente(bool AArretDemande) override { return EstAtteinte(AArretDemande); }
    // The wait ended because the application stops.
    bool ArretDemande() const { return FArretDemande; }

private:
    const std::atomic<int32_t> *FEnAttente;
    const std::atomic<int32_t> *FInterrompue;
    bool FArretDemande = false;
};

// One server of one session; every request of the client waits through its wait service.
class TClientHttp {
public:
    // AAttente nullptr: a blocking wait of its own. APort 0: the scheme's default.
    // ASession nullptr: the process's default session.
    TClientHttp(const TPtr<IAttente> &AAttente, const QString &ANomServeur, uint16_t APort,
                TSessionWinhttp *ASession = nullptr);
    TClientHttp(const TClientHttp &) = delete;
    TClientHttp &operator=(const TClientHttp &) = delete;

    const QString &NomServeur() const { return FNomServeur; }
    uint16_t Port() const { return FPort; }
    TSessionWinhttp *Session() const { return FSession; }
    const TPtr<IAttente> &Attente() const { return FAttente; }

    TypeInfoAuthHttp FInfoAuthProxy; // the session's, copied
    // The proxy FInfoAuthProxy serves (the session's, copied): through any other proxy, or
    // one taken from the environment, a request goes without them.
    TypeInfoProxyHttp FProxyDeLAuthProxy;
    TypeInfoAuthHttp FInfoAuthServeur;

private:
    TPtr<IAttente> FAttente;
    QString FNomServeur;
    uint16_t FPort;
    TSessionWinhttp *FSession;
};

// One request. The engine's thread only queues notifications and wakes the waiter; the
// thread that calls Executer does all the rest, so the same code runs under a wait that
// keeps the message loop turning and under a blocking one. A request is used by one thread
// and freed before its client.
class TRequeteHttp : private TTransfertMoteurHttp {
public:
    // AObjet: the path with its query. ARafraichir goes through caches ("Cache-Control" and
    // "Pragma: no-cache"). AVersionHttp: "HTTP/1.1" or "HTTP/1.0". The client's proxy, then
    // server, credentials are taken now (an unknown scheme raises 12009); the proxy's go out
    // at each Executer when the proxy in force is the one they serve.
    TRequeteHttp(TClientHttp &AClient, const QString &AVerbe, const QString &AObjet, bool AHttps,
                 bool ARafraichir, const QString &AVersionHttp);
    TRequeteHttp(const TRequeteHttp &) = delete;
    TRequeteHttp &operator=(const TRequeteHttp &) = delete;
    // Waits until the engine has let go of the transfer.
    virtual ~TRequeteHttp();

    // Milliseconds; 0 (or less) leaves that one's default (TimeOutsHttpParDefaut). Resolution
    // and connection bound the connection together; sending and receiving become a stall
    // limit, the larger of the two.
    void AffecterTimeOuts(int32_t AResolution, int32_t AConnexion, int32_t AEnvoi,
                          int32_t AReception);
    // What the transport was given: the connection bound in milliseconds, the stall limit
    // in whole seconds.
    int64_t TimeOutConnexion() const { return FTimeOutConnexion; }
    int32_t TimeOutArret() const { return FTimeOutArret; }
    // The transport keeps no cookies unless asked; this keeps it so.
    void DesactiverCookies();
    void AjouterCertificatClient(const TPtr<ICertificat> &ACertificat);
    // A larger body ends Executer with 12184. By default the setting "Http"
    // "TailleMaximaleReponse" (bytes), else 512 MiB.
    void SetTailleMaximaleReponse(int64_t ATaille) { FTailleMaximale = ATaille; }

    // Sends the request and returns once the whole body is in FReponse. AEntetes: CRLF-
    // separated. AVerifierStatut: a 407 of an HTTP/1.0 proxy asking for NTLM raises the
    // message of the proxy's version; any other status returns normally.
    void Executer(const QByteArray &ACorps, const QString &AEntetes, bool AVerifierStatut);

    // 1 content type, 18 version, 19 status code, 20 status text, 22 raw headers (CRLF),
    // 43 set-cookie; absent, unknown, or longer than 499 characters: "".
    virtual QString LireEntete(uint32_t ANumero);

    // Any thread: ends the wait of Executer, running or to come, with an abort.
    void Interrompre();

    QByteArray FReponse;
    // Set (to any non-zero value) by an owner: the wait of Executer ends with an abort. Set
    // from another thread, only Interrompre wakes a wait already running.
    std::atomic<int32_t> FInterrompue{0};

private:
    void TransfertTermine(int ACodeCurl) override;
    void PoigneeLiberee() override;
    static size_t RecevoirCorps(char *ADonnees, size_t ATaille, size_t ANombre, void *ARequete);
    static size_t RecevoirEntete(char *ADonnees, size_t ATaille, size_t ANombre, void *ARequete);
    static int PreparerContexteTls(void *AHandle, void *AContexteSsl, void *ARequete);

    // Engine thread.
    void TraiterNotification(uint32_t AGenre, const QByteArray &AParametre);
    QList<TypeNotificationCallbackWinHttp> ExtraireNotifications();
    void Envoyer();
    void AppliquerProxy();
    void AffecterAuthentification(const TypeInfoAuthHttp &AInfo, bool AProxy);
    // The proxy a record sends this request to: empty for none, nullopt for the environment's.
    std::optional<QByteArray> ProxyEnVigueur(const TypeInfoProxyHttp &AInfo,
                                             QByteArray *AExceptions) const;
    void VerifierStatut();

    TClientHttp &FClient;
    TypeInfoAuthHttp FInfoAuthProxy;
    TypeInfoProxyHttp FProxyDeLAuthProxy;
    TPtr<IAttente> FAttente;
    IAttente *FAttenteBrute; // what the engine's thread calls: counts are not atomic
    std::shared_ptr<TMoteurHttp> FMoteur;
    void *FHandle;
    bool FHttps;
    QString FVersionHttpAttendue;
    QByteArray FCorps;
    // The headers every sending carries, then those of the current Executer.
    QList<QByteArray> FEntetesFixes;
    curl_slist *FEntetesEnvoyees = nullptr;
    bool FPost = false;
    QByteArray FVerbe;
    std::vector<X509 *> FAutorites;
    QByteArray FEntetes;
    int64_t FTailleMaximale;
    int32_t FRenvois = 0;
    bool FCallbackActive = false;
    int64_t FTimeOutConnexion = 0;
    int32_t FTimeOutArret = 0;

    std::mutex FSectionCritique;
    QList<TypeNotificationCallbackWinHttp> FNotifications;
    std::atomic<int32_t> FNotificationEnAttente{0};
    std::atomic<bool> FMoteurTermine{false};

    // The engine's thread's own while a transfer runs.
    QByteArray FBlocEntetes;
    bool FEntetesRecues = false;
    int64_t FTailleRecue = 0;
    bool FTropLongue = false;
    char FTexteErreur[256] = {};
};
