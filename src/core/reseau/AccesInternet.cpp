/*
 * Tests whether web sites can be reached from this machine and searches for proxy settings that
 * make it possible. Each test resolves the name of a site, sends it one HTTP and one HTTPS
 * request, and sums up the outcome as a mask of bits. TesterAccesInternet applies this to a main
 * site and then, if asked, to reference sites; TesterAvecProxy runs it in a session of its own,
 * TesterSessionCourante in the default one. ChercherParametresProxy tries one source of settings
 * after another until a mask reports access. Applying the settings found is a separate call.
 */
#include "core/reseau/AccesInternet.h"

#include "core/diagnostics/Trace.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/objets/Progression.h"
#include "core/reseau/ClientHttp.h"
#include "core/reseau/IdentiteMachine.h"
#include "core/reseau/InitialisationWinsock.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/systeme/AttenteBloquante.h"
#include "core/systeme/Directory.h"
#include "core/systeme/Registre.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

#include <memory>
#include <netdb.h>
#include <pwd.h>
#include <unistd.h>

TAV_RESSOURCE(AccesInternet, RS_UtilisateurWindows_SS, "Utilisateur windows : %0:s\\%1:s")
TAV_RESSOURCE(AccesInternet, RS_TentativeResolutionDNS_S, "Tentative résolution DNS de %s")
TAV_RESSOURCE(AccesInternet, RS_EchecResolutionDNS_SXS,
              "Échec de la résolution DNS de %0:s (0x%1:.8x) : %2:s")
TAV_RESSOURCE(AccesInternet, RS_FinResolutionDNS_S, "Fin tentative résolution DNS de %s")
TAV_RESSOURCE(AccesInternet, RS_TestHttp, "Test http sur http://")
TAV_RESSOURCE(AccesInternet, RS_TestHttps, "Test https sur https://")
TAV_RESSOURCE(AccesInternet, RS_AccesSiteOrlek, "Tentative d'accès au site d'Orlek")
TAV_RESSOURCE(AccesInternet, RS_AccesSiteAlternatif_D, "Tentative d'accès au site de test n°%d")
TAV_RESSOURCE(AccesInternet, RS_TestSansProxy, "Test sans proxy")
TAV_RESSOURCE(AccesInternet, RS_TestAvecProxy_S, "Test avec proxy : %s")
TAV_RESSOURCE(AccesInternet, RS_ParametresSysteme, "Tests avec les paramètres du système")
TAV_RESSOURCE(AccesInternet, RS_ParametresAccesDirect, "Tests sans proxy http")
TAV_RESSOURCE(AccesInternet, RS_ParametresWinInet, "Tests avec les paramètres d'Internet Explorer")
TAV_RESSOURCE(AccesInternet, RS_ParametresFireFox, "Tests avec les paramètres de Firefox")
TAV_RESSOURCE(AccesInternet, RS_ParametresWpad, "Tests de découverte automatique des proxies http")
TAV_RESSOURCE(AccesInternet, RS_ProtocoleOK_S, "Test protocole %s : Ok")
TAV_RESSOURCE(AccesInternet, RS_ProtocoleException_SS, "Test protocole %s : Erreur = %s")
TAV_RESSOURCE(AccesInternet, RS_ProtocoleStatutReponse_SSS,
              "Test protocole %s : Code retour = %s (%s)")
TAV_RESSOURCE(AccesInternet, RS_ConnexionImpossible,
              "La connexion a pu être établie à partir de ce poste.")
TAV_RESSOURCE(AccesInternet, RS_ErreurHttp_SS, "Code http %s (%s)")
TAV_RESSOURCE(AccesInternet, RS_EchecConnexion, "La connexion a échoué à partir de ce poste.")
TAV_RESSOURCE(AccesInternet, RS_TestSurSessionWinHttp, "Test sur session WinHttp courante")
TAV_RESSOURCE(AccesInternet, RS_DetectionIndisponible,
              "La détection automatique des proxies (fichier PAC, WPAD) n'est pas disponible "
              "sur ce système.")

namespace {

QString T(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// The same type has to open and close a paragraph of the trace.
const QString TypeParagraphe = QStringLiteral("test");

// The setting of a site: "host" or "host:port".
QString Site(const QString &ANom) {
    QString r;
    // The user's setting hides the machine's. With neither, the name is empty and TesterSite
    // reports it as unresolved.
    if (!TRegistreOrlek::LireChaine(rrUtilisateur, QStringLiteral("AccesInternet"), ANom, r))
        TRegistreOrlek::LireChaine(rrMachine, QStringLiteral("AccesInternet"), ANom, r);
    return r.trimmed();
}

// Port 0 means that none was given. "srv:8080" gives "srv" and 8080; whatever is not clearly a
// host and a port is returned whole as the host.
void SeparerHotePort(const QString &ASite, QString &AHote, uint16_t &APort) {
    AHote = ASite;
    APort = 0;
    const qsizetype deux = ASite.lastIndexOf(u':');
    // The colons of an IPv6 address are not port separators: "::1" and "[::1]:80" are both kept
    // whole, as is ":80", which has no host.
    if (deux <= 0 || ASite.contains(u']') || ASite.count(u':') > 1) return;
    bool ok = false;
    const uint32_t port = ASite.mid(deux + 1).toUInt(&ok);
    // Tested before the cast, which would turn 70000 into 4464. "srv:70000" and "srv:" thus stay
    // whole, with port 0.
    if (!ok || port > 0xFFFF) return;
    AHote = ASite.left(deux);
    APort = uint16_t(port);
}

// With true, requests wait through the IAttente that the application has registered; with false,
// through a new blocking one that needs nothing from the application.
TPtr<IAttente> NouvelleAttente(bool AAttenteApplication) {
    if (AAttenteApplication) return GetExtension<IAttente>();
    return TPtr<IAttente>(Creer<TAttenteBloquante>().get());
}

QString NomUtilisateur() {
    // The record belongs to the C library and a later call may overwrite it, so the name is copied
    // at once. A user without a password entry falls back on the USER variable.
    if (const passwd *p = ::getpwuid(::geteuid())) return QString::fromLocal8Bit(p->pw_name);
    return qEnvironmentVariable("USER");
}

QString LigneUtilisateur() {
    QString hote;
    try {
        hote = NomHoteMachine();
    } catch (const Exception &) {}
    return Format(T(AccesInternet_RS_UtilisateurWindows_SS), hote, NomUtilisateur());
}

const QString Etoiles = QString(47, u'*');

// A proxy list as it may be traced: any "user:password@" of its entries left out.
QString ProxySansIdentifiants(const QString &AListe) {
    // The first group keeps the separator, the second an optional "http=" and scheme, and the
    // rest, up to the last "@" of the entry, is dropped.
    // "http=user:password@srv:8080;https=srv2:443" becomes "http=srv:8080;https=srv2:443". Taking
    // the last "@" also covers a password that contains one.
    static const QRegularExpression identifiants(
        QStringLiteral("(^|[;,\\s])((?:[A-Za-z]+=)?(?:[A-Za-z][A-Za-z0-9+.-]*://)?)[^;,\\s]*@"));
    return QString(AListe).replace(identifiants, QStringLiteral("\\1\\2"));
}

void Annoncer(IProgressable *AProgression, const QString &ATitre) {
    // Both the progress object and the title are optional.
    if (AProgression && !ATitre.isEmpty()) AProgression->SetTitre(ATitre);
}

bool EssayerProxy(const TypeInfoProxyHttp &AInfo, const QString &ATitre, bool AAttente,
                  TCustomTraceur *ATraceur, IProgressable *AProgression,
                  TypeInfoProxyHttp &ATrouve) {
    // The result is a mask, so one bit is tested, not the whole value. Reference sites are
    // included: settings count as good when any of the tested sites gives access, even if the main
    // one does not.
    if (!(TesterAvecProxy(AInfo, ATitre, AAttente, ATraceur, AProgression, nullptr, true) &
          AccesInternetPossible))
        return false;
    // Written on success only, so the caller's settings survive a failed attempt.
    ATrouve = AInfo;
    return true;
}

// "host:port" of a proxy address of the environment ("http://host:port/").
QString HoteEtPort(const QString &AValeur) {
    const QString v = AValeur.trimmed();
    if (v.isEmpty()) return QString();
    const QUrl url(v.contains(QStringLiteral("://")) ? v : QStringLiteral("http://") + v);
    if (url.host().isEmpty()) return QString();
    return url.port() > 0 ? url.host() + u':' + QString::number(url.port()) : url.host();
}

// The proxy list of an HTTP and an HTTPS proxy, as Firefox's and the desktop's settings
// give them.
QString ListeProxies(const QString &AHttp, const QString &AHttps) {
    // One address serving both protocols is given without a prefix, and two empty ones give an
    // empty list. Otherwise "a:1" and "b:2" give "http=a:1;https=b:2", and an absent one is left
    // out.
    if (AHttp.compare(AHttps, Qt::CaseInsensitive) == 0) return AHttp;
    QString r;
    if (!AHttp.isEmpty()) r = Format(QStringLiteral("http=%s"), AHttp);
    if (!AHttps.isEmpty())
        r += (r.isEmpty() ? QString() : QStringLiteral(";")) +
             Format(QStringLiteral("https=%s"), AHttps);
    return r;
}

} // namespace

// Stricter than the mask of TesterSite: both protocols must have answered with status 200, whereas
// the mask accepts any answer. A result that was never filled in has no status and is not
// accessible.
bool TResultatAccesReelSite::SiteAccessible() const {
    for (const TypeResultatRequete *r : {&ResultatRequeteHttp, &ResultatRequeteHttps})
        if (!r->TexteException.isEmpty() || r->StatutReponse != QStringLiteral("200")) return false;
    return true;
}

QString TResultatAccesReelSite::GetDetails() const {
    QStringList lignes;
    const std::pair<const char *, const TypeResultatRequete *> resultats[] = {
        {"http", &ResultatRequeteHttp}, {"https", &ResultatRequeteHttps}};
    for (const auto &[nom, r] : resultats) {
        const QString protocole = QString::fromLatin1(nom);
        // The exception is looked at first, because a request may fail after its status has been
        // recorded.
        if (!r->TexteException.isEmpty())
            lignes << Format(T(AccesInternet_RS_ProtocoleException_SS), protocole,
                             r->TexteException);
        else if (r->StatutReponse == QStringLiteral("200"))
            lignes << Format(T(AccesInternet_RS_ProtocoleOK_S), protocole);
        else
            lignes << Format(T(AccesInternet_RS_ProtocoleStatutReponse_SSS), protocole,
                             r->StatutReponse, r->StrStatutReponse);
    }
    return lignes.join(QStringLiteral("\r\n"));
}

void TesterRequete(TSessionWinhttp *ASession, bool AAttenteApplication, const QString &AHote,
                   const QString &AChemin, bool AHttps, TypeResultatRequete &AResultat,
                   TCustomTraceur *ATraceur) {
    // Clears what an earlier request left, so an old exception text cannot make this one look
    // failed.
    AResultat = TypeResultatRequete();
    try {
        QString hote;
        uint16_t port;
        SeparerHotePort(AHote, hote, port);
        TClientHttp client(NouvelleAttente(AAttenteApplication), hote, port, ASession);
        TRequeteHttp requete(client, QStringLiteral("GET"), AChemin, AHttps, false,
                             QStringLiteral("HTTP/1.1"));
        requete.AffecterTimeOuts(2000, 10000, 10000, 10000);
        requete.Executer(QByteArray(), QString(), false);
        AResultat.StatutReponse = requete.LireEntete(19);
        AResultat.StrStatutReponse = requete.LireEntete(20);
        // In spite of its name, this message says that the connection was made. The next one gives
        // the status of any answer, 200 included.
        TracerChaine(ATraceur, T(AccesInternet_RS_ConnexionImpossible));
        TracerChaine(ATraceur, Format(T(AccesInternet_RS_ErreurHttp_SS), AResultat.StatutReponse,
                                      AResultat.StrStatutReponse));
    } catch (const std::exception &e) {
        RelancerSiGrave();
        const auto *exception = dynamic_cast<const Exception *>(&e);
        // A text here is what marks the request as failed for the callers. The project's own
        // exceptions carry a QString; for the others, what() is read as UTF-8.
        AResultat.TexteException = exception ? exception->Message() : QString::fromUtf8(e.what());
        TracerChaine(ATraceur, T(AccesInternet_RS_EchecConnexion));
        TracerChaine(ATraceur, AResultat.TexteException);
    }
}

// Returns 0 when the name does not resolve; no request is sent then and AResultat is left as it
// was.
uint8_t TesterSite(TSessionWinhttp *ASession, bool AAttenteApplication, const QString &AHote,
                   const QString &AChemin, TCustomTraceur *ATraceur,
                   TResultatAccesReelSite *AResultat) {
    QString nom;
    uint16_t port;
    // Resolution needs the bare name, without a port. The requests below receive AHote whole and
    // split it again themselves.
    SeparerHotePort(AHote, nom, port);
    TracerChaine(ATraceur, Format(T(AccesInternet_RS_TentativeResolutionDNS_S), nom));
    TSingletonInitialisationWinsock::Initialiser();
    addrinfo indices{};
    // Without a socket type, the resolver would list each address several times, once per type.
    indices.ai_socktype = SOCK_STREAM;
    // Stays null when the name is empty and no lookup is made, which the release below relies on.
    addrinfo *liste = nullptr;
    // A site that is not set is a name that does not resolve.
    const int code = nom.isEmpty()
                         ? EAI_NONAME
                         : ::getaddrinfo(nom.toUtf8().constData(), nullptr, &indices, &liste);
    // Only the return code matters; the addresses are not used, as the HTTP client takes the host
    // name.
    if (liste) ::freeaddrinfo(liste);
    if (code != 0) {
        TracerChaine(ATraceur,
                     Format(T(AccesInternet_RS_EchecResolutionDNS_SXS), nom, uint32_t(code),
                            QString::fromLocal8Bit(::gai_strerror(code))));
        return 0;
    }
    uint8_t r = AccesNomResolu;
    TracerChaine(ATraceur, Format(T(AccesInternet_RS_FinResolutionDNS_S), nom));
    const std::pair<bool, const TChaineRessource *> essais[] = {
        {false, &AccesInternet_RS_TestHttp}, {true, &AccesInternet_RS_TestHttps}};
    // HTTPS is tried even when HTTP has failed, since a proxy or a filter may let only one of them
    // through.
    for (const auto &[https, titre] : essais) {
        TracerDebutParagraphe(ATraceur, TypeParagraphe, T(*titre) + AHote);
        TypeResultatRequete resultat;
        TesterRequete(ASession, AAttenteApplication, AHote, AChemin, https, resultat, ATraceur);
        // Any answer from the server counts, even a 404: what is tested is the way to the site,
        // not the page.
        if (resultat.TexteException.isEmpty()) r |= https ? AccesHttps : AccesHttp;
        if (AResultat)
            (https ? AResultat->ResultatRequeteHttps : AResultat->ResultatRequeteHttp) = resultat;
        TracerFinParagraphe(ATraceur, TypeParagraphe);
    }
    // HTTPS alone decides. A site that answers over HTTP but not over HTTPS gives AccesNomResolu
    // and AccesHttp, without AccesInternetPossible.
    if (r & AccesHttps) r |= AccesInternetPossible;
    return r;
}

uint8_t TesterAccesInternet(TSessionWinhttp *ASession, bool AAttenteApplication,
                            TCustomTraceur *ATraceur, IProgressable *AProgression,
                            TResultatAccesReelSite *AResultat, bool ASitesReference) {
    Annoncer(AProgression, T(AccesInternet_RS_AccesSiteOrlek));
    const uint8_t orlek =
        TesterSite(ASession, AAttenteApplication, Site(QStringLiteral("SiteOrlek")),
                   QStringLiteral("/trs.html"), ATraceur, AResultat);
    uint8_t r = orlek;
    // Each bit earned by the main site is also recorded under a bit of its own. The general bits
    // may later be completed by the reference sites, but these are not, so a caller can tell
    // general access from access to the main site.
    for (const auto &[de, vers] : {std::pair{AccesNomResolu, AccesNomOrlekResolu},
                                   {AccesHttp, AccesHttpOrlek},
                                   {AccesHttps, AccesHttpsOrlek},
                                   {AccesInternetPossible, AccesOrlekPossible}})
        if (orlek & de) r |= vers;
    if (!ASitesReference) return r;
    // Reference sites are only a second opinion: none is tried once access is established, and the
    // second is tried only if the first fails.
    for (int i = 1; i <= 2 && !(r & AccesInternetPossible); ++i) {
        Annoncer(AProgression, Format(T(AccesInternet_RS_AccesSiteAlternatif_D), i));
        // The bits are added to those already earned. No detailed result is passed, so AResultat
        // keeps describing the main site.
        r |= TesterSite(ASession, AAttenteApplication,
                        Site(QStringLiteral("SiteReference%1").arg(i)), QStringLiteral("/"),
                        ATraceur, nullptr);
    }
    return r;
}

uint8_t TesterAvecProxy(const TypeInfoProxyHttp &AInfoProxy, const QString &ATitre,
                        bool AAttenteApplication, TCustomTraceur *ATraceur,
                        IProgressable *AProgression, TResultatAccesReelSite *AResultat,
                        bool ASitesReference) {
    Annoncer(AProgression, ATitre);
    TracerChaine(ATraceur, Etoiles);
    if (!ATitre.isEmpty()) TracerChaine(ATraceur, ATitre);
    // Kind 1 is access without a proxy. For the other kinds the list is traced with its user names
    // and passwords removed.
    const QString proxy = AInfoProxy.GenreConfig == 1
                              ? T(AccesInternet_RS_TestSansProxy)
                              : Format(T(AccesInternet_RS_TestAvecProxy_S),
                                       ProxySansIdentifiants(AInfoProxy.ServeurProxy));
    TracerChaine(ATraceur, proxy + u' ' + LigneUtilisateur());
    TracerChaine(ATraceur, Etoiles);
    // A session of its own, which ends with this call, so trying settings leaves the default
    // session alone. It takes the same user agent and TLS choice from the session manager, so that
    // mainly the proxy differs.
    TSessionWinhttp session(TSingletonGestionSessionsWinHttp::GetUserAgent(), AInfoProxy,
                            TypeInfoAuthHttp(),
                            TSingletonGestionSessionsWinHttp::GetUtiliserVersionsTLSDuSysteme());
    return TesterAccesInternet(&session, AAttenteApplication, ATraceur, AProgression, AResultat,
                               ASitesReference);
}

// Tests the session that the program already uses, with whatever proxy it has, so no settings are
// passed or traced.
uint8_t TesterSessionCourante(bool AAttenteApplication, TCustomTraceur *ATraceur,
                              IProgressable *AProgression) {
    TracerChaine(ATraceur, Etoiles);
    TracerChaine(ATraceur, LigneUtilisateur() + u' ' + T(AccesInternet_RS_TestSurSessionWinHttp));
    TracerChaine(ATraceur, Etoiles);
    return TesterAccesInternet(TSingletonGestionSessionsWinHttp::GetSessionParDefaut(),
                               AAttenteApplication, ATraceur, AProgression, nullptr, true);
}

// The options and the output go unused here: the function traces that detection is unavailable and
// returns false, so callers must not read the settings on return.
bool DetecterProxyAuto(const TypeOptionsAutoConfigProxyHttp &, TypeInfoProxyHttp &,
                       TCustomTraceur *ATraceur) {
    TracerChaine(ATraceur, QStringLiteral("[DetecterProxyAuto] ") +
                               T(AccesInternet_RS_DetectionIndisponible));
    return false;
}

// Returns true only when an HTTP proxy is set. APac is filled in as soon as the file could be
// read, even when the result is false, and the caller relies on that.
bool LireProxyFirefox(const QString &AFichier, TypeInfoProxyHttp &AInfoProxy, QString &APac) {
    QFile f(AFichier);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    struct TPreference {
        const char *prefixe;
        // The index of the piece once the line is split at its quotes. For a text, the name is
        // piece 1 and the value piece 3. For a number, which has no quotes, piece 2 is everything
        // after the name, such as ", 3128);".
        qsizetype morceau; // 3: a value in quotes, 2: a number after the name
        QString valeur;
    };
    TPreference preferences[] = {
        {"user_pref(\"network.proxy.http\"", 3, {}},
        {"user_pref(\"network.proxy.http_port\"", 2, {}},
        {"user_pref(\"network.proxy.no_proxies_on\"", 3, {}},
        {"user_pref(\"network.proxy.ssl\"", 3, {}},
        {"user_pref(\"network.proxy.ssl_port\"", 2, {}},
        {"user_pref(\"network.proxy.autoconfig_url\"", 3, {}},
    };
    QTextStream flux(&f);
    for (QString ligne; flux.readLineInto(&ligne);) {
        for (TPreference &p : preferences) {
            // The prefix includes the closing quote of the name; without it, "network.proxy.http"
            // would also match the "http_port" line.
            if (!ligne.startsWith(QLatin1String(p.prefixe))) continue;
            const QStringList morceaux = ligne.split(u'"');
            // A line with too few quotes is ignored instead of being read past its last piece.
            if (morceaux.size() <= p.morceau) continue;
            QString v = morceaux[p.morceau];
            // Removes the punctuation around a number: ", 3128);" leaves "3128".
            if (p.morceau == 2)
                for (const QChar c : {u',', u' ', u';', u')'}) v.remove(c);
            // If a preference appears twice, its last line wins.
            p.valeur = v;
        }
    }
    // These indexes follow the order of the table above, so an entry added there must go at the
    // end.
    const QString hoteHttp = preferences[0].valeur.trimmed(),
                  portHttp = preferences[1].valeur.trimmed();
    const QString hoteSsl = preferences[3].valeur.trimmed(),
                  portSsl = preferences[4].valeur.trimmed();
    APac = preferences[5].valeur.trimmed();
    // An HTTPS proxy alone is not enough; the caller then turns to the address in APac.
    if (hoteHttp.isEmpty()) return false;
    const QString http =
        hoteHttp +
        (portHttp.isEmpty() || portHttp == QStringLiteral("0") ? QString() : u':' + portHttp);
    // Unlike the HTTP proxy, which may do without a port, this one is ignored unless both host and
    // port are given.
    const QString https = !hoteSsl.isEmpty() && !portSsl.isEmpty() && portSsl != QStringLiteral("0")
                              ? hoteSsl + u':' + portSsl
                              : QString();
    // With HTTP on "p:8080" and no HTTPS proxy, the list is "http=p:8080"; with both on "p:8080",
    // it is "p:8080" alone.
    AInfoProxy = TypeInfoProxyHttp{3, ListeProxies(http, https), preferences[2].valeur.trimmed()};
    return true;
}

TypeInfoProxyHttp ConfigProxyEnvironnement() {
    const auto variable = [](const char *AMinuscule, const char *AMajuscule) {
        QString v = qEnvironmentVariable(AMinuscule);
        // The lower-case name comes first; the upper-case one is read only if the first is unset
        // or empty.
        return v.isEmpty() && AMajuscule ? qEnvironmentVariable(AMajuscule) : v;
    };
    // libcurl reads no upper-case HTTP_PROXY (a CGI program's header could set it).
    const QString http = HoteEtPort(variable("http_proxy", nullptr));
    const QString https = HoteEtPort(variable("https_proxy", "HTTPS_PROXY"));
    // The default settings stand for "nothing found". The caller recognises a real result by its
    // kind, 3.
    if (http.isEmpty() && https.isEmpty()) return TypeInfoProxyHttp();
    // The environment separates exceptions with commas and the settings with semicolons:
    // "localhost, .lan" becomes "localhost;.lan".
    QStringList exceptions = variable("no_proxy", "NO_PROXY").split(u',', Qt::SkipEmptyParts);
    for (QString &e : exceptions) e = e.trimmed();
    return TypeInfoProxyHttp{3, ListeProxies(http, https), exceptions.join(u';')};
}

// Tries the system settings, no proxy, the environment, each browser profile and finally automatic
// discovery, and stops at the first that gives access. AInfoProxy is written only when the result
// is true. Each attempt is a full access test with its own timeouts, so a failing search can take
// long.
bool ChercherParametresProxy(TypeInfoProxyHttp &AInfoProxy, bool AAttenteApplication,
                             bool ADetectionAutorisee, TCustomTraceur *ATraceur,
                             IProgressable *AProgression) {
    const auto essayer = [&](const TypeInfoProxyHttp &AInfo, const TChaineRessource &ATitre) {
        return EssayerProxy(AInfo, T(ATitre), AAttenteApplication, ATraceur, AProgression,
                            AInfoProxy);
    };
    const auto detecter = [&](const TypeOptionsAutoConfigProxyHttp &AOptions,
                              const TChaineRessource &ATitre) {
        // Detection fills a local value, so AInfoProxy changes only if the settings detected also
        // pass the access test.
        TypeInfoProxyHttp trouve;
        return DetecterProxyAuto(AOptions, trouve, ATraceur) && essayer(trouve, ATitre);
    };
    if (essayer(TypeInfoProxyHttp::GetConfigProxyParDefaut(), AccesInternet_RS_ParametresSysteme))
        return true;
    if (essayer(TypeInfoProxyHttp{1, QString(), QString()}, AccesInternet_RS_ParametresAccesDirect))
        return true;
    const TypeInfoProxyHttp bureau = ConfigProxyEnvironnement();
    // Skipped when the environment names no proxy, as there would be nothing new to test.
    if (bureau.GenreConfig == 3 && essayer(bureau, AccesInternet_RS_ParametresWinInet)) return true;
    for (const QString &fichier : TDirectory::SearchFile(
             QDir::homePath() + QStringLiteral("/.mozilla/firefox/"), QStringLiteral("prefs.js"))) {
        TypeInfoProxyHttp firefox;
        QString pac;
        // A profile with an HTTP proxy is tried with that proxy only. Its configuration address is
        // used when no HTTP proxy is set, and only if the caller allows detection.
        if (LireProxyFirefox(fichier, firefox, pac)) {
            if (essayer(firefox, AccesInternet_RS_ParametresFireFox)) return true;
        } else if (ADetectionAutorisee && !pac.isEmpty() &&
                   detecter({2, 0, pac, true}, AccesInternet_RS_ParametresFireFox)) {
            return true;
        }
    }
    // The last resort, tried without any address; its result is that of the whole search.
    return ADetectionAutorisee &&
           detecter({1, 3, QString(), true}, AccesInternet_RS_ParametresWpad);
}

// The search never calls this: the caller decides whether the settings it found replace those of
// the shared sessions.
void AppliquerParametresProxy(const TypeInfoProxyHttp &AInfoProxy) {
    TSingletonGestionSessionsWinHttp::ConfigurerProxy(AInfoProxy);
}

uint32_t VerifierDroitsCryptSvc() { return 2; }

void CorrigerDroitsCryptSvc() {}
