#include "core/application/MessageInterProcessus.h"

#include "core/crypto/Hachage.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"
#include "core/systeme/FichierPrive.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

TAV_RESSOURCE(
    MessageInterProcessus, RS_DossierNonSur_S,
    "Le dossier des messages entre programmes \"%s\" n'appartient pas au seul utilisateur.")

namespace {

// A peer that does not take the message within this time is skipped.
constexpr int DelaiPairMs = 200;

const char *NomOperation(TypeOperationInterProcessus AOperation) {
    switch (AOperation) {
    case OIP_ArretDemande: return "OIP_ArretDemande";
    }
    return "";
}

void VerifierDossierPrive(const QString &AChemin) {
    if (AChemin.isEmpty() || !CreerDossierPrive(AChemin))
        throw Exception(Format(
            ChargerChaineRessourceTraduite(MessageInterProcessus_RS_DossierNonSur_S), AChemin));
}

bool AdresseSocket(const QString &AChemin, sockaddr_un &AAdresse) {
    const QByteArray local = QFile::encodeName(AChemin);
    AAdresse = {};
    AAdresse.sun_family = AF_UNIX;
    if (size_t(local.size()) >= sizeof(AAdresse.sun_path)) return false;
    memcpy(AAdresse.sun_path, local.constData(), size_t(local.size()));
    return true;
}

uint32_t SessionCourante() {
    QFile fichier(QStringLiteral("/proc/self/sessionid"));
    if (fichier.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const uint32_t session = QString::fromLatin1(fichier.readAll().trimmed()).toUInt(&ok);
        if (ok && session != 0xFFFFFFFFu) return session;
    }
    return uint32_t(::getsid(0));
}

// Reads exactly ALongueur bytes within the peer's delay.
bool LireTout(int AFd, char *ATampon, size_t ALongueur) {
    size_t lus = 0;
    while (lus < ALongueur) {
        pollfd attente{AFd, POLLIN, 0};
        if (::poll(&attente, 1, DelaiPairMs) <= 0) return false;
        const ssize_t n = ::read(AFd, ATampon + lus, ALongueur - lus);
        if (n <= 0) return false;
        lus += size_t(n);
    }
    return true;
}

class TEcouteMessages {
public:
    TEcouteMessages() {
        FChemin = QDir(DossierMessagesInterProcessus()).filePath(QString::number(::getpid()));
        sockaddr_un adresse;
        if (!AdresseSocket(FChemin, adresse)) throw Exception(FChemin);
        FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A socket left by an ended process of the same number.
        ::unlink(QFile::encodeName(FChemin).constData());
        if (FSocket < 0 ||
            ::bind(FSocket, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0 ||
            ::listen(FSocket, 16) != 0) {
            const Exception e = ExceptionDerniereErreurSysteme(
                ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                QStringLiteral("bind"));
            if (FSocket >= 0) ::close(FSocket);
            throw e;
        }
        FNotification = std::make_unique<QSocketNotifier>(FSocket, QSocketNotifier::Read);
        QObject::connect(FNotification.get(), &QSocketNotifier::activated, [this] { Accepter(); });
    }
    ~TEcouteMessages() {
        FNotification.reset();
        ::close(FSocket);
        ::unlink(QFile::encodeName(FChemin).constData());
    }

    QHash<uint32_t, TGestionnaireMessageInterProcessus> Gestionnaires;

private:
    void Accepter() {
        const int client = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        ucred pair{};
        socklen_t taille = sizeof pair;
        char octets[8];
        const bool entendu = ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &pair, &taille) == 0 &&
                             pair.uid == ::geteuid() && LireTout(client, octets, sizeof octets);
        ::close(client);
        if (!entendu) return;
        const uint32_t message = qFromLittleEndian<uint32_t>(octets);
        const uint32_t session = qFromLittleEndian<uint32_t>(octets + 4);
        // A copy: the handler may unregister itself.
        const TGestionnaireMessageInterProcessus gestionnaire = Gestionnaires.value(message);
        if (gestionnaire) gestionnaire(message, session);
    }

    QString FChemin;
    int FSocket = -1;
    std::unique_ptr<QSocketNotifier> FNotification;
};

// Made by the first registration, freed with the last one: no static destructor runs it
// after the event loop is gone.
TEcouteMessages *GEcoute = nullptr;

bool Envoyer(const QString &AChemin, const char *AOctets, size_t ALongueur) {
    sockaddr_un adresse;
    if (!AdresseSocket(AChemin, adresse)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool ok = ::connect(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0;
    if (!ok && (errno == EINPROGRESS || errno == EAGAIN)) {
        pollfd attente{fd, POLLOUT, 0};
        int erreur = 0;
        socklen_t taille = sizeof erreur;
        ok = ::poll(&attente, 1, DelaiPairMs) == 1 &&
             ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 && erreur == 0;
    }
    if (ok) ok = ::send(fd, AOctets, ALongueur, MSG_NOSIGNAL) == ssize_t(ALongueur);
    ::close(fd);
    return ok;
}

} // namespace

uint32_t MessageInterProcessus(const QString &ANomExecutable,
                               TypeOperationInterProcessus AOperation) {
    const QString nom = Format(QStringLiteral("%s#%s"), Majuscules(ANomExecutable),
                               QString::fromLatin1(NomOperation(AOperation)));
    const TDigestSHA256 digest = HacherSHA256(nom);
    return qFromBigEndian<uint32_t>(digest.data());
}

QString DossierMessagesInterProcessus() {
    const QString orlek = DossierPriveUtilisateur();
    VerifierDossierPrive(orlek);
    const QString dossier = QDir(orlek).filePath(QStringLiteral("Messages"));
    VerifierDossierPrive(dossier);
    return dossier;
}

void DiffuserMessageInterProcessus(uint32_t AMessage, bool AMemeSession) {
    char octets[8];
    qToLittleEndian<uint32_t>(AMessage, octets);
    qToLittleEndian<uint32_t>(AMemeSession ? SessionCourante() : 0, octets + 4);
    const QDir dossier(DossierMessagesInterProcessus());
    const QString propre = QString::number(::getpid());
    for (const QString &nom : dossier.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (nom == propre) continue;
        Envoyer(dossier.filePath(nom), octets, sizeof octets);
    }
}

void RecevoirMessageInterProcessus(uint32_t AMessage,
                                   TGestionnaireMessageInterProcessus AGestionnaire) {
    if (!GEcoute) GEcoute = new TEcouteMessages;
    GEcoute->Gestionnaires.insert(AMessage, std::move(AGestionnaire));
}

void CesserReceptionMessageInterProcessus(uint32_t AMessage) {
    if (!GEcoute) return;
    GEcoute->Gestionnaires.remove(AMessage);
    if (GEcoute->Gestionnaires.isEmpty()) {
        delete GEcoute;
        GEcoute = nullptr;
    }
}

void AutoriserMessagesFenetre(QObject *, const QList<uint32_t> &) {}
