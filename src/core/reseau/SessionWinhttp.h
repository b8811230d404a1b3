#pragma once

#include "core/crypto/LoginChiffre.h"
#include "core/crypto/MotDePasseChiffre.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/reseau/InfoProxyHttp.h"
#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

class TMoteurHttp;

// Credentials for one authentication target, kept enciphered; deciphered only while the
// transport copies them.
struct TypeInfoAuthHttp {
    bool AuthNecessaire = false;
    // 1 Basic, 2 NTLM, 8 Digest, 16 Negotiate.
    uint32_t Schema = 0;
    TypeLoginChiffre Identifiant;
    TypeMotDePasseChiffre MotDePasse;
};

// Told after the process's proxy record changed.
struct IAbonneConfigProxyHttp : IInterface {
    TAV_GUID("{8B0A4C37-52D6-4E0B-9C55-3F1A7D2E6B91}")
    virtual void SurChangementConfigProxy() = 0;
};

// The settings every request of a session goes out with. A session is used by requests of
// any thread: its proxy record is read under a lock.
class TSessionWinhttp {
public:
    // AVersionsTLSDuSysteme keeps the TLS library's protocol choice; both choices offer
    // TLS 1.2 at least and always check the server.
    TSessionWinhttp(const QString &AUserAgent, const TypeInfoProxyHttp &AInfoProxy,
                    const TypeInfoAuthHttp &AInfoAuthProxy, bool AVersionsTLSDuSysteme);
    TSessionWinhttp(const TSessionWinhttp &) = delete;
    TSessionWinhttp &operator=(const TSessionWinhttp &) = delete;

    void ConfigurerProxy(const TypeInfoProxyHttp &AInfoProxy);
    TypeInfoProxyHttp InfoProxy() const;
    const QString &UserAgent() const { return FUserAgent; }
    bool VersionsTLSDuSysteme() const { return FVersionsTLSDuSysteme; }
    // The record FInfoAuthProxy was given with: the credentials serve that proxy only.
    const TypeInfoProxyHttp &ProxyDeLAuthProxy() const { return FProxyDeLAuthProxy; }

    TypeInfoAuthHttp FInfoAuthProxy;

private:
    TypeInfoProxyHttp FProxyDeLAuthProxy;
    QString FUserAgent;
    bool FVersionsTLSDuSysteme;
    mutable std::mutex FVerrou;
    TypeInfoProxyHttp FInfoProxy;
};

class TInvocateurConfigProxyHttp;

// The process's sessions, its proxy record and the subscribers to its changes, and the
// engine that runs every transfer. Made on first use, on the main thread.
class TGestionSessionsWinHttp {
public:
    TGestionSessionsWinHttp();
    ~TGestionSessionsWinHttp();
    TGestionSessionsWinHttp(const TGestionSessionsWinHttp &) = delete;
    TGestionSessionsWinHttp &operator=(const TGestionSessionsWinHttp &) = delete;

    // Made on first demand with the manager's user agent, proxy record and credentials.
    TSessionWinhttp *GetSession(bool AVersionsTLSDuSysteme);
    TSessionWinhttp *GetSessionVersionsTLSFiables() { return GetSession(false); }
    TSessionWinhttp *GetSessionVersionsTLSDuSysteme() { return GetSession(true); }
    TSessionWinhttp *GetSessionParDefaut() { return GetSession(FUtiliserVersionsTLSDuSysteme); }

    // Both open sessions take the record, then every subscriber is told.
    void ConfigurerProxy(const TypeInfoProxyHttp &AInfoProxy);
    void AbonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne);
    // The invoker goes with its last subscriber.
    void DesabonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne);
    // The subscribers' invoker: one call reaches each of them in subscription order, the
    // first exception stopping the others. Empty while nobody is subscribed.
    TPtr<IAbonneConfigProxyHttp> InvocateurConfigProxy() const;

    const QString &UserAgent() const { return FUserAgent; }
    bool UtiliserVersionsTLSDuSysteme() const { return FUtiliserVersionsTLSDuSysteme; }
    const TypeInfoProxyHttp &InfoProxy() const { return FInfoProxy; }
    // Any thread: made once, by the first request. The manager's end stops it: transfers
    // still running then end with a failure.
    std::shared_ptr<TMoteurHttp> Moteur();

    TypeInfoAuthHttp FInfoAuthProxy;

private:
    bool FUtiliserVersionsTLSDuSysteme;
    QString FUserAgent;
    TypeInfoProxyHttp FInfoProxy;
    std::unique_ptr<TSessionWinhttp> FSessionVersionsTLSFiables;
    std::unique_ptr<TSessionWinhttp> FSessionVersionsTLSDuSysteme;
    TPtr<TInvocateurConfigProxyHttp> FNotif;
    std::once_flag FMoteurCree;
    std::shared_ptr<TMoteurHttp> FMoteur;
};

// "<program> <version>-64bit (<system>)", the system part left out when the system does not
// describe itself.
QString UserAgentHttp();

class TSingletonGestionSessionsWinHttp : public TClasseFinalisable {
public:
    static TGestionSessionsWinHttp &Gestion();
    static bool Existe();

    static TSessionWinhttp *GetSessionParDefaut() { return Gestion().GetSessionParDefaut(); }
    static QString GetUserAgent() { return Gestion().UserAgent(); }
    static bool GetUtiliserVersionsTLSDuSysteme() {
        return Gestion().UtiliserVersionsTLSDuSysteme();
    }
    static void ConfigurerProxy(const TypeInfoProxyHttp &AInfoProxy) {
        Gestion().ConfigurerProxy(AInfoProxy);
    }
    static void AbonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne) {
        Gestion().AbonnerConfigProxy(AAbonne);
    }
    // Nothing when the manager does not exist yet.
    static void DesabonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne);

    static void Initialiser();
    static void Finaliser();
};
