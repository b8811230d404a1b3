/*
 * Carries small numbered messages between the running programs of one user through local sockets,
 * one per listening process, in a private folder. A sender packs a message number and a session
 * value into 8 bytes and offers them to the sockets it finds there. The listener accepts peers
 * from the event loop, checks their user, gathers the 8 bytes, closes the connection and then
 * calls the handler registered for that number. One global listener holds the handlers and the
 * open connections; no lock guards it.
 */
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
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

TAV_RESSOURCE(
    MessageInterProcessus, RS_DossierNonSur_S,
    "Le dossier des messages entre programmes \"%s\" n'appartient pas au seul utilisateur.")

namespace {

// A peer that does not take the message within this time is skipped.
constexpr int DelaiPairMs = 200;

// The text goes into the hash made by MessageInterProcessus: changing it changes the number, and
// programs built with different texts no longer understand each other.
const char *NomOperation(TypeOperationInterProcessus AOperation) {
    switch (AOperation) {
    case OIP_ArretDemande: return "OIP_ArretDemande";
    }
    return "";
}

// An empty path counts as a failure, like a folder that cannot be made private.
void VerifierDossierPrive(const QString &AChemin) {
    if (AChemin.isEmpty() || !CreerDossierPrive(AChemin))
        throw Exception(Format(
            ChargerChaineRessourceTraduite(MessageInterProcessus_RS_DossierNonSur_S), AChemin));
}

// False when the path does not fit with its ending zero: sun_path holds 108 bytes on Linux, so 107
// encoded bytes pass and 108 are refused. Clearing the structure first supplies that zero.
bool AdresseSocket(const QString &AChemin, sockaddr_un &AAdresse) {
    const QByteArray local = QFile::encodeName(AChemin);
    AAdresse = {};
    AAdresse.sun_family = AF_UNIX;
    if (size_t(local.size()) >= sizeof(AAdresse.sun_path)) return false;
    memcpy(AAdresse.sun_path, local.constData(), size_t(local.size()));
    return true;
}

// The login session number kept by the kernel; when it cannot be read or is all ones, the POSIX
// session of this process stands in for it.
uint32_t SessionCourante() {
    QFile fichier(QStringLiteral("/proc/self/sessionid"));
    if (fichier.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const uint32_t session = QString::fromLatin1(fichier.readAll().trimmed()).toUInt(&ok);
        if (ok && session != 0xFFFFFFFFu) return session;
    }
    return uint32_t(::getsid(0));
}

// A connection's message must be whole within this time; a slow or silent peer is dropped
// then, and never read on the main thread with waiting.
constexpr int DelaiMessageMs = 1000;
// Connections whose message is not whole yet, beyond which new ones are refused.
constexpr size_t ConnexionsEnCoursMax = 16;
// Message number at offset 0, session at offset 4, both little-endian.
// DiffuserMessageInterProcessus fills a buffer of the same layout, so the two must change
// together.
constexpr size_t TailleMessage = 8;

// One accepted peer, read as its bytes come.
struct TConnexionEntrante {
    // A plain descriptor that the struct's destruction does not close; Fermer does.
    int Fd = -1;
    char Octets[TailleMessage];
    // Bytes received so far, also the offset in Octets where the next read writes.
    size_t Lus = 0;
    std::unique_ptr<QSocketNotifier> Notification;
    std::unique_ptr<QTimer> Delai;
};

class TEcouteMessages {
public:
    TEcouteMessages() {
        FChemin = QDir(DossierMessagesInterProcessus()).filePath(QString::number(::getpid()));
        sockaddr_un adresse;
        if (!AdresseSocket(FChemin, adresse)) throw Exception(FChemin);
        // Non-blocking, so that an accept finding no peer returns at once instead of holding up
        // the main thread.
        FSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        // A socket left by an ended process of the same number.
        ::unlink(QFile::encodeName(FChemin).constData());
        if (FSocket < 0 ||
            ::bind(FSocket, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0 ||
            ::listen(FSocket, 16) != 0) {
            const Exception e = ExceptionDerniereErreurSysteme(
                ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                QStringLiteral("bind"));
            // The destructor does not run when the constructor throws, so the socket is closed
            // here.
            if (FSocket >= 0) ::close(FSocket);
            throw e;
        }
        FNotification = std::make_unique<QSocketNotifier>(FSocket, QSocketNotifier::Read);
        QObject::connect(FNotification.get(), &QSocketNotifier::activated, [this] { Accepter(); });
    }
    ~TEcouteMessages() {
        while (!FConnexions.empty()) Fermer(FConnexions.back().get());
        FNotification.reset();
        ::close(FSocket);
        ::unlink(QFile::encodeName(FChemin).constData());
    }

    QHash<uint32_t, TGestionnaireMessageInterProcessus> Gestionnaires;

private:
    // Takes one peer per activation; others still waiting activate the notifier again. The user is
    // checked with the credentials the kernel reports, before a byte is read. With 16 unfinished
    // connections, the next one is closed at once.
    void Accepter() {
        const int client = ::accept4(FSocket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) return;
        ucred pair{};
        socklen_t taille = sizeof pair;
        if (FConnexions.size() >= ConnexionsEnCoursMax ||
            ::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 ||
            pair.uid != ::geteuid()) {
            ::close(client);
            return;
        }
        auto connexion = std::make_unique<TConnexionEntrante>();
        // The lambdas below keep this address. It stays valid when the unique_ptr moves into the
        // vector, or when the vector grows, because the object itself does not move.
        TConnexionEntrante *c = connexion.get();
        c->Fd = client;
        c->Notification = std::make_unique<QSocketNotifier>(client, QSocketNotifier::Read);
        QObject::connect(c->Notification.get(), &QSocketNotifier::activated,
                         [this, c] { Lire(c); });
        c->Delai = std::make_unique<QTimer>();
        c->Delai->setSingleShot(true);
        QObject::connect(c->Delai.get(), &QTimer::timeout, [this, c] { Fermer(c); });
        c->Delai->start(DelaiMessageMs);
        FConnexions.push_back(std::move(connexion));
        // The bytes are often there already.
        Lire(c);
    }

    // Reads what has arrived, without waiting. After a first read of 3 bytes, the next asks for at
    // most 5 and stores them at offset 3. AConnexion may be freed on return, so callers must not
    // use it afterwards.
    void Lire(TConnexionEntrante *AConnexion) {
        const ssize_t n = ::read(AConnexion->Fd, AConnexion->Octets + AConnexion->Lus,
                                 TailleMessage - AConnexion->Lus);
        // Nothing to read for now: the connection stays open until its next bytes or the end of
        // its delay.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (n <= 0) {
            Fermer(AConnexion);
            return;
        }
        AConnexion->Lus += size_t(n);
        if (AConnexion->Lus < TailleMessage) return;
        // Both numbers are decoded before Fermer, which frees the buffer they come from.
        const uint32_t message = qFromLittleEndian<uint32_t>(AConnexion->Octets);
        const uint32_t session = qFromLittleEndian<uint32_t>(AConnexion->Octets + 4);
        Fermer(AConnexion);
        // A copy: the handler may unregister itself, and this object with it.
        const TGestionnaireMessageInterProcessus gestionnaire = Gestionnaires.value(message);
        // A number without a handler yields an empty function, and the message is dropped.
        if (gestionnaire) gestionnaire(message, session);
    }

    // Ends a connection, whether complete, failed or too slow, and frees AConnexion. The notifier
    // is disabled before the descriptor is closed: the system may give the same descriptor number
    // to the next peer, which an active notifier would then watch.
    void Fermer(TConnexionEntrante *AConnexion) {
        for (auto i = FConnexions.begin(); i != FConnexions.end(); ++i)
            if (i->get() == AConnexion) {
                // Either may be the sender of the running signal: silenced now, freed later.
                AConnexion->Notification->setEnabled(false);
                for (QObject *objet : {static_cast<QObject *>(AConnexion->Notification.release()),
                                       static_cast<QObject *>(AConnexion->Delai.release())}) {
                    QObject::disconnect(objet, nullptr, nullptr, nullptr);
                    objet->deleteLater();
                }
                ::close(AConnexion->Fd);
                FConnexions.erase(i);
                return;
            }
    }

    QString FChemin;
    int FSocket = -1;
    std::unique_ptr<QSocketNotifier> FNotification;
    std::vector<std::unique_ptr<TConnexionEntrante>> FConnexions;
};

// Made by the first registration, freed with the last one: no static destructor runs it
// after the event loop is gone.
TEcouteMessages *GEcoute = nullptr;

// True when the socket took all the bytes in one send, which does not tell whether the peer read
// or obeyed them.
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
    // MSG_NOSIGNAL turns a peer that has already closed into an error; otherwise SIGPIPE could end
    // this process.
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
    // Digest bytes 01 02 03 04 give 0x01020304 on any processor.
    return qFromBigEndian<uint32_t>(digest.data());
}

QString DossierMessagesInterProcessus() {
    const QString orlek = DossierPriveUtilisateur();
    // The parent is checked first, so the message folder is not made inside one that failed the
    // check.
    VerifierDossierPrive(orlek);
    const QString dossier = QDir(orlek).filePath(QStringLiteral("Messages"));
    VerifierDossierPrive(dossier);
    return dossier;
}

// Raises when the message folder is refused, but a peer that cannot be reached does not stop the
// loop: the result of Envoyer is ignored.
void DiffuserMessageInterProcessus(uint32_t AMessage, bool AMemeSession) {
    char octets[8];
    qToLittleEndian<uint32_t>(AMessage, octets);
    // The session does not narrow the list of receivers; it travels with the message, and each
    // handler gets it to compare or ignore.
    qToLittleEndian<uint32_t>(AMemeSession ? SessionCourante() : 0, octets + 4);
    const QDir dossier(DossierMessagesInterProcessus());
    const QString propre = QString::number(::getpid());
    // Sockets count as system entries, which the listing leaves out without QDir::System.
    for (const QString &nom : dossier.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (nom == propre) continue;
        Envoyer(dossier.filePath(nom), octets, sizeof octets);
    }
}

void RecevoirMessageInterProcessus(uint32_t AMessage,
                                   TGestionnaireMessageInterProcessus AGestionnaire) {
    // If the constructor throws, GEcoute stays null and the next registration tries again.
    if (!GEcoute) GEcoute = new TEcouteMessages;
    GEcoute->Gestionnaires.insert(AMessage, std::move(AGestionnaire));
}

void CesserReceptionMessageInterProcessus(uint32_t AMessage) {
    if (!GEcoute) return;
    GEcoute->Gestionnaires.remove(AMessage);
    // Removing an unknown number is harmless; deleting the listener also drops the connections
    // still being read and removes the socket file.
    if (GEcoute->Gestionnaires.isEmpty()) {
        delete GEcoute;
        GEcoute = nullptr;
    }
}

void AutoriserMessagesFenetre(QObject *, const QList<uint32_t> &) {}
