#include "core/systeme/GestionnaireUnitesSystemd.h"

#include "core/systeme/DossiersXdg.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QVariantMap>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.systemd1");
const QString Chemin = QStringLiteral("/org/freedesktop/systemd1");
const QString Manager = QStringLiteral("org.freedesktop.systemd1.Manager");
constexpr int DelaiAppelMs = 5000;

uint32_t CodeErreur(const QString &ANom) {
    if (ANom.endsWith(QLatin1String("NoSuchUnit")) || ANom.endsWith(QLatin1String("LoadFailed")))
        return 1060;
    if (ANom.endsWith(QLatin1String("AccessDenied")) || ANom.endsWith(QLatin1String("UnitMasked")))
        return 5;
    return 1064; // the service failed while handling the request
}

bool Appeler(const QString &AMethode, const QVariantList &AArguments,
             TErreurGestionnaireUnites &AErreur, QDBusMessage *AReponse = nullptr) {
    QDBusMessage appel = QDBusMessage::createMethodCall(Service, Chemin, Manager, AMethode);
    appel.setArguments(AArguments);
    const QDBusMessage reponse =
        QDBusConnection::sessionBus().call(appel, QDBus::Block, DelaiAppelMs);
    if (reponse.type() != QDBusMessage::ReplyMessage) {
        AErreur.Code = CodeErreur(reponse.errorName());
        AErreur.Texte = reponse.errorMessage();
        return false;
    }
    if (AReponse) *AReponse = reponse;
    return true;
}

} // namespace

QString TGestionnaireUnitesSystemd::DossierUnites() {
    return QDir(DossierConfigurationUtilisateur()).filePath(QStringLiteral("systemd/user"));
}

bool TGestionnaireUnitesSystemd::EstJoignable() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(Service).value();
}

QStringList TGestionnaireUnitesSystemd::ListerFichiers() {
    return QDir(DossierUnites()).entryList({QStringLiteral("*.service")}, QDir::Files);
}

bool TGestionnaireUnitesSystemd::LireFichier(const QString &ANom, QString &AContenu) {
    QFile fichier(QDir(DossierUnites()).filePath(ANom));
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    AContenu = QString::fromUtf8(fichier.readAll());
    return true;
}

bool TGestionnaireUnitesSystemd::EcrireFichier(const QString &ANom, const QString &AContenu,
                                               TErreurGestionnaireUnites &AErreur) {
    QDir().mkpath(DossierUnites());
    const QString chemin = QDir(DossierUnites()).filePath(ANom);
    // ExecStart holds the caller's parameters: the file is the owner's only from its
    // creation, whatever the umask or the mode of the file it replaces. A hidden temporary
    // (mkostemp: O_CREAT | O_EXCL, mode 0600) renamed over the unit, never a unit seen half
    // written.
    QByteArray temporaire = QFile::encodeName(
        QDir(DossierUnites()).filePath(QLatin1Char('.') + ANom + QLatin1String(".XXXXXX")));
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    bool ok = fd >= 0;
    if (ok) {
        const QByteArray octets = AContenu.toUtf8();
        for (qsizetype ecrits = 0; ok && ecrits < octets.size();) {
            const ssize_t n =
                ::write(fd, octets.constData() + ecrits, size_t(octets.size() - ecrits));
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) ecrits += n;
        }
        ok = ok && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temporaire.constData(), QFile::encodeName(chemin).constData()) == 0;
    }
    if (ok) return true;
    const int erreur = errno;
    if (fd >= 0) ::unlink(temporaire.constData());
    AErreur.Code = 5;
    AErreur.Texte = qt_error_string(erreur);
    return false;
}

bool TGestionnaireUnitesSystemd::SupprimerFichier(const QString &ANom,
                                                  TErreurGestionnaireUnites &AErreur) {
    QFile fichier(QDir(DossierUnites()).filePath(ANom));
    if (!fichier.exists() || fichier.remove()) return true;
    AErreur.Code = 5;
    AErreur.Texte = fichier.errorString();
    return false;
}

bool TGestionnaireUnitesSystemd::LireEtat(const QString &ANom, TypeEtatUnite &AEtat) {
    TErreurGestionnaireUnites erreur;
    QDBusMessage reponse;
    if (!Appeler(QStringLiteral("LoadUnit"), {ANom}, erreur, &reponse)) return false;
    const QString objet = reponse.arguments().value(0).value<QDBusObjectPath>().path();
    const auto Proprietes = [&](const QString &AInterface) {
        QDBusMessage appel = QDBusMessage::createMethodCall(
            Service, objet, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        appel << AInterface;
        const QDBusMessage r =
            QDBusConnection::sessionBus().call(appel, QDBus::Block, DelaiAppelMs);
        return r.type() == QDBusMessage::ReplyMessage
                   ? qdbus_cast<QVariantMap>(r.arguments().value(0))
                   : QVariantMap();
    };
    const QVariantMap unite = Proprietes(QStringLiteral("org.freedesktop.systemd1.Unit"));
    if (unite.value(QStringLiteral("LoadState")).toString() == QLatin1String("not-found"))
        return false;
    const QVariantMap service = Proprietes(QStringLiteral("org.freedesktop.systemd1.Service"));
    AEtat.Actif = unite.value(QStringLiteral("ActiveState")).toString();
    AEtat.SousEtat = unite.value(QStringLiteral("SubState")).toString();
    AEtat.EtatFichier = unite.value(QStringLiteral("UnitFileState")).toString();
    AEtat.CodeSortie = uint32_t(service.value(QStringLiteral("ExecMainStatus")).toInt());
    const quint64 delai = service.value(QStringLiteral("TimeoutStartUSec")).toULongLong() / 1000;
    AEtat.DelaiMs = delai > 0xFFFFFFFFull ? 0 : uint32_t(delai);
    return true;
}

bool TGestionnaireUnitesSystemd::Recharger(TErreurGestionnaireUnites &AErreur) {
    return Appeler(QStringLiteral("Reload"), {}, AErreur);
}

bool TGestionnaireUnitesSystemd::Activer(const QString &ANom, TErreurGestionnaireUnites &AErreur) {
    return Appeler(QStringLiteral("EnableUnitFiles"), {QStringList{ANom}, false, true}, AErreur);
}

bool TGestionnaireUnitesSystemd::Desactiver(const QString &ANom,
                                            TErreurGestionnaireUnites &AErreur) {
    return Appeler(QStringLiteral("DisableUnitFiles"), {QStringList{ANom}, false}, AErreur);
}

bool TGestionnaireUnitesSystemd::Demarrer(const QString &ANom, TErreurGestionnaireUnites &AErreur) {
    return Appeler(QStringLiteral("StartUnit"), {ANom, QStringLiteral("replace")}, AErreur);
}

bool TGestionnaireUnitesSystemd::Arreter(const QString &ANom, TErreurGestionnaireUnites &AErreur) {
    return Appeler(QStringLiteral("StopUnit"), {ANom, QStringLiteral("replace")}, AErreur);
}

namespace {
std::unique_ptr<TGestionnaireUnites> GGestionnaire;
}

TGestionnaireUnites &GestionnaireUnites() {
    if (!GGestionnaire) GGestionnaire = std::make_unique<TGestionnaireUnitesSystemd>();
    return *GGestionnaire;
}

void DefinirGestionnaireUnites(std::unique_ptr<TGestionnaireUnites> AGestionnaire) {
    GGestionnaire = std::move(AGestionnaire);
}
