#pragma once

#include "core/reseau/InfoProxyHttp.h"

#include <QString>
#include <cstdint>

class TCustomTraceur;
class TSessionWinhttp;
struct IProgressable;

// The connection check: does this computer reach the Internet, and the maker's site, over
// HTTP and HTTPS, and which proxy settings make it so. Every attempt is written into the
// tracer (may be null); each stage's title goes to the progress (may be null). Failures are
// results, never exceptions. AAttenteApplication: every request waits through the
// application's wait service (the extension registry's IAttente), else through a blocking
// wait.
//
// The sites are settings "AccesInternet" "SiteOrlek" (its page "trs.html" is asked),
// "SiteReference1" and "SiteReference2" (their root), of the user, else of the machine: a
// host name, optionally followed by ":" and a port that both schemes then use. The program
// ships none; a site that is not set fails its name resolution.

// The outcome of one request.
struct TypeResultatRequete {
    QString TexteException; // empty when the request completed
    QString StatutReponse;
    QString StrStatutReponse;
};

class TResultatAccesReelSite {
public:
    // Both requests completed with "200".
    bool SiteAccessible() const;
    // "Test protocole http : ..." then CRLF and the same for https.
    QString GetDetails() const;

    TypeResultatRequete ResultatRequeteHttp;
    TypeResultatRequete ResultatRequeteHttps;
};

// The flags of a test.
constexpr uint8_t AccesNomResolu = 1;
constexpr uint8_t AccesNomOrlekResolu = 2;
constexpr uint8_t AccesHttp = 4;
constexpr uint8_t AccesHttpOrlek = 8;
constexpr uint8_t AccesHttps = 16;
constexpr uint8_t AccesHttpsOrlek = 32;
constexpr uint8_t AccesInternetPossible = 64;
constexpr uint8_t AccesOrlekPossible = 128;

// Automatic proxy detection's options: 1 discovery, 2 a PAC address (Options); 1 DHCP, 2 DNS
// (OptionsWpad).
struct TypeOptionsAutoConfigProxyHttp {
    uint32_t Options = 0;
    uint32_t OptionsWpad = 0;
    QString UrlFichierPac;
    bool AuthNtlmAutorisee = false;
};

// "GET" of APath with the check's time-outs; any HTTP status counts as completed.
void TesterRequete(TSessionWinhttp *ASession, bool AAttenteApplication, const QString &AHote,
                   const QString &AChemin, bool AHttps, TypeResultatRequete &AResultat,
                   TCustomTraceur *ATraceur);
// The name, then HTTP and HTTPS in a paragraph each.
uint8_t TesterSite(TSessionWinhttp *ASession, bool AAttenteApplication, const QString &AHote,
                   const QString &AChemin, TCustomTraceur *ATraceur,
                   TResultatAccesReelSite *AResultat);
// The maker's site, then with ASitesReference the reference sites until one reaches the
// Internet.
uint8_t TesterAccesInternet(TSessionWinhttp *ASession, bool AAttenteApplication,
                            TCustomTraceur *ATraceur, IProgressable *AProgression,
                            TResultatAccesReelSite *AResultat, bool ASitesReference);
// On a session of its own with AInfoProxy.
uint8_t TesterAvecProxy(const TypeInfoProxyHttp &AInfoProxy, const QString &ATitre,
                        bool AAttenteApplication, TCustomTraceur *ATraceur,
                        IProgressable *AProgression, TResultatAccesReelSite *AResultat,
                        bool ASitesReference);
// On the process's default session, reference sites included.
uint8_t TesterSessionCourante(bool AAttenteApplication, TCustomTraceur *ATraceur,
                              IProgressable *AProgression);

// Not available on this platform (evaluating a PAC file needs a JavaScript engine, WPAD a
// discovery service): false, and the reason traced after "[DetecterProxyAuto] ".
bool DetecterProxyAuto(const TypeOptionsAutoConfigProxyHttp &AOptions,
                       TypeInfoProxyHttp &AInfoProxy, TCustomTraceur *ATraceur);

// The first settings that reach the Internet, tried in order: the program's default proxy,
// direct access, the desktop's (the environment's http_proxy, https_proxy and no_proxy),
// each Firefox profile's, then (with ADetectionAutorisee) automatic discovery.
bool ChercherParametresProxy(TypeInfoProxyHttp &AInfoProxy, bool AAttenteApplication,
                             bool ADetectionAutorisee, TCustomTraceur *ATraceur,
                             IProgressable *AProgression);
// Settings found by the search become the process's (every session and subscriber).
void AppliquerParametresProxy(const TypeInfoProxyHttp &AInfoProxy);

// The proxy of one Firefox "prefs.js": true with a named proxy when it sets an HTTP proxy
// host; APac receives the PAC address it names.
bool LireProxyFirefox(const QString &AFichier, TypeInfoProxyHttp &AInfoProxy, QString &APac);
// The environment's proxy as a record: access type 3 when it names one, else 0.
TypeInfoProxyHttp ConfigProxyEnvironnement();

// No cryptographic service owns the trust store here: 2 (as expected), and nothing to mend.
uint32_t VerifierDroitsCryptSvc();
void CorrigerDroitsCryptSvc();
