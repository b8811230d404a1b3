/*
 * Holds the process's HTTP sessions, its proxy record and the engine of their transfers, behind a
 * singleton made on first use. A proxy change goes to the manager's record, then to the sessions
 * already made, then to the subscribers; a session made later starts from that record. Each
 * session locks its own proxy copy, and call_once guards the engine's creation; the rest of the
 * manager takes no lock.
 */
#include "core/reseau/SessionWinhttp.h"

#include "core/conteneurs/Version.h"
#include "core/reseau/MoteurHttp.h"
#include "core/socle/Format.h"
#include "core/systeme/Path.h"
#include "core/systeme/SystemeExploitation.h"
#include "core/texte/RestrictionsApiWindows.h"

#include <QFileInfo>

#include <curl/curl.h>

// The proxy record is stored twice: ConfigurerProxy replaces FInfoProxy, while FProxyDeLAuthProxy
// keeps the one given here, so that comparing them shows whether the credentials still match the
// proxy.
TSessionWinhttp::TSessionWinhttp(const QString &AUserAgent, const TypeInfoProxyHttp &AInfoProxy,
                                 const TypeInfoAuthHttp &AInfoAuthProxy, bool AVersionsTLSDuSysteme)
    : FInfoAuthProxy(AInfoAuthProxy), FProxyDeLAuthProxy(AInfoProxy), FUserAgent(AUserAgent),
      FVersionsTLSDuSysteme(AVersionsTLSDuSysteme), FInfoProxy(AInfoProxy) {}

void TSessionWinhttp::ConfigurerProxy(const TypeInfoProxyHttp &AInfoProxy) {
    const std::lock_guard<std::mutex> verrou(FVerrou);
    FInfoProxy = AInfoProxy;
}

TypeInfoProxyHttp TSessionWinhttp::InfoProxy() const {
    const std::lock_guard<std::mutex> verrou(FVerrou);
    // A copy made under the lock; a reference would let the caller read the strings while
    // ConfigurerProxy replaces them.
    return FInfoProxy;
}

// The subscribers to proxy changes, called as a multi-cast invoker calls them. The
// invokers of the service runtime stand above this folder, hence a list of its own.
class TInvocateurConfigProxyHttp : public TObjetInterfacable, public IAbonneConfigProxyHttp {
    TAV_INTERFACES(TInvocateurConfigProxyHttp, TObjetInterfacable, IAbonneConfigProxyHttp)
public:
    TInvocateurConfigProxyHttp() : TObjetInterfacable(true) {}

    void Abonner(const TPtr<IAbonneConfigProxyHttp> &AAbonne) {
        // Null and repeated subscribers are ignored, so one Desabonner ends a subscription however
        // often it was asked for.
        if (AAbonne && !FAbonnes.contains(AAbonne)) FAbonnes.append(AAbonne);
    }
    void Desabonner(const TPtr<IAbonneConfigProxyHttp> &AAbonne) { FAbonnes.removeOne(AAbonne); }
    int32_t NombreAbonnes() const { return int32_t(FAbonnes.size()); }

    void SurChangementConfigProxy() override {
        // A subscriber may unsubscribe, or drop the manager's last reference to this list.
        const TPtr<IInterface> garde(CommeInterface());
        // Iterating over a copy keeps the loop valid when the list changes; a subscriber removed
        // during the round is still called in it.
        const QList<TPtr<IAbonneConfigProxyHttp>> abonnes = FAbonnes;
        for (const auto &a : abonnes) a->SurChangementConfigProxy();
    }

private:
    QList<TPtr<IAbonneConfigProxyHttp>> FAbonnes;
};

TGestionSessionsWinHttp::TGestionSessionsWinHttp()
    : FUtiliserVersionsTLSDuSysteme(RestrictionsApiWindows.UtiliserVersionsTLSDuSysteme),
      FUserAgent(UserAgentHttp()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

TGestionSessionsWinHttp::~TGestionSessionsWinHttp() {
    // An explicit stop, because requests share the engine: dropping this reference alone might
    // leave its thread running.
    if (FMoteur) FMoteur->Arreter();
    FMoteur.reset();
    curl_global_cleanup();
}

TSessionWinhttp *TGestionSessionsWinHttp::GetSession(bool AVersionsTLSDuSysteme) {
    // A reference to the member itself, so the session made below stays there and its pointer
    // holds until the manager's end. It copies the credentials as they are now; later changes to
    // the manager's do not reach it.
    std::unique_ptr<TSessionWinhttp> &s =
        AVersionsTLSDuSysteme ? FSessionVersionsTLSDuSysteme : FSessionVersionsTLSFiables;
    if (!s)
        s = std::make_unique<TSessionWinhttp>(FUserAgent, FInfoProxy, FInfoAuthProxy,
                                              AVersionsTLSDuSysteme);
    return s.get();
}

void TGestionSessionsWinHttp::ConfigurerProxy(const TypeInfoProxyHttp &AInfoProxy) {
    // Stored first, so a subscriber that reads InfoProxy or opens a session when told finds the
    // new record.
    FInfoProxy = AInfoProxy;
    // The list holds addresses because a unique_ptr cannot be copied into it.
    for (const auto *s : {&FSessionVersionsTLSFiables, &FSessionVersionsTLSDuSysteme})
        if (*s) (*s)->ConfigurerProxy(AInfoProxy);
    if (FNotif) FNotif->SurChangementConfigProxy();
}

void TGestionSessionsWinHttp::AbonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne) {
    if (!FNotif) FNotif = Creer<TInvocateurConfigProxyHttp>();
    FNotif->Abonner(AAbonne);
}

void TGestionSessionsWinHttp::DesabonnerConfigProxy(const TPtr<IAbonneConfigProxyHttp> &AAbonne) {
    if (!FNotif) return;
    FNotif->Desabonner(AAbonne);
    if (FNotif->NombreAbonnes() == 0) FNotif = nullptr;
}

TPtr<IAbonneConfigProxyHttp> TGestionSessionsWinHttp::InvocateurConfigProxy() const {
    return TPtr<IAbonneConfigProxyHttp>(FNotif.get());
}

std::shared_ptr<TMoteurHttp> TGestionSessionsWinHttp::Moteur() {
    // Two first requests on two threads would otherwise both make one, the second freeing
    // the first under a live transfer.
    std::call_once(FMoteurCree, [this] { FMoteur = std::make_shared<TMoteurHttp>(); });
    return FMoteur;
}

QString UserAgentHttp() {
    static const char *const plateformes[] = {"32bit", "64bit"};
    // completeBaseName drops only the last suffix: "outil.v2.bin" gives "outil.v2".
    QString r =
        Format(QStringLiteral("%s %s-%s"), QFileInfo(TPath::CheminExecutable()).completeBaseName(),
               VersionApplication().EnChaine(),
               QString::fromLatin1(plateformes[PlateformeApplication() ? 1 : 0]));
    const QString systeme = DescriptionSystemeExploitation();
    if (!systeme.isEmpty()) r += Format(QStringLiteral(" (%s)"), systeme);
    return r;
}

namespace {
TGestionSessionsWinHttp *GGestion = nullptr;
}

TGestionSessionsWinHttp &TSingletonGestionSessionsWinHttp::Gestion() {
    // A call after Finaliser comes here too and makes a new manager.
    if (!GGestion) Initialiser();
    return *GGestion;
}

bool TSingletonGestionSessionsWinHttp::Existe() { return GGestion != nullptr; }

void TSingletonGestionSessionsWinHttp::DesabonnerConfigProxy(
    const TPtr<IAbonneConfigProxyHttp> &AAbonne) {
    // Tests GGestion rather than calling Gestion, which would create a manager just to unsubscribe
    // from it.
    if (GGestion) GGestion->DesabonnerConfigProxy(AAbonne);
}

void TSingletonGestionSessionsWinHttp::Initialiser() {
    if (GGestion) return;
    GGestion = new TGestionSessionsWinHttp();
    EnregistrerClasse<TSingletonGestionSessionsWinHttp>();
}

void TSingletonGestionSessionsWinHttp::Finaliser() {
    // Deleting null does nothing, so this may run without a manager.
    delete GGestion;
    GGestion = nullptr;
}
