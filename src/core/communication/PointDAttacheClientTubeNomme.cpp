/*
 * Connects to a local socket as a client and gives out its descriptor as the channel handle.
 * OuvrirCanal either connects at once or leaves the wait to the sequencer; ValiderCanal then
 * checks who the peer is and cuts the directions not asked for, and FermerCanal closes the
 * descriptor. FCanalOuvert limits this to one attempt per Initialiser.
 */
#include "core/communication/PointDAttacheClientTubeNomme.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The system caps it (net.core.wmem_max).
constexpr int TailleTamponEnvoiMessages = 4 << 20;
} // namespace

TPointDAttacheClientTubeNomme::TPointDAttacheClientTubeNomme(const QString &AChemin,
                                                             uint32_t AAccesDesire,
                                                             uint32_t AModeLecture)
    : TObjetInterfacable(true), FChemin(AChemin), FAccesDesire(AAccesDesire),
      FModeLecture(AModeLecture) {}

uint32_t TPointDAttacheClientTubeNomme::Initialiser(TSequenceurOperationsOverlapped *) {
    FCanalOuvert = false;
    return CodeSucces;
}

uint32_t TPointDAttacheClientTubeNomme::OuvrirCanal(TSequenceurOperationsOverlapped *APort,
                                                    TParamOperationOverlapped *AParam, QByteArray &,
                                                    THandleCanal &ACanal) {
    ACanal = CanalAucun;
    if (FCanalOuvert) return CodeSucces;
    // Set before the attempt, so a failed one counts as well: the next call answers success
    // without a channel.
    FCanalOuvert = true;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray chemin = FChemin.toLocal8Bit();
    // The path must leave room for its final zero, already there from the zeroed structure; with
    // Linux's 108-byte sun_path, 107 bytes is the longest. An embedded zero would cut the path
    // short.
    if (chemin.isEmpty() || size_t(chemin.size()) >= sizeof adresse.sun_path ||
        chemin.contains('\0'))
        return CodeParametreInvalide;
    memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
    const int genre = EstModeMessage() ? SOCK_SEQPACKET : SOCK_STREAM;
    const int fd = socket(AF_UNIX, genre | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return CodeDepuisErrno(errno);
    // A message goes whole or not at all: as large a send buffer as the system allows.
    if (EstModeMessage()) {
        const int taille = TailleTamponEnvoiMessages;
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &taille, sizeof taille);
    }
    if (connect(fd, reinterpret_cast<const sockaddr *>(&adresse), sizeof adresse) != 0) {
        // Copied at once, because close may change errno.
        const int e = errno;
        if (e != EINPROGRESS) {
            close(fd);
            // A full listener: the pipe is busy.
            return e == EAGAIN ? CodeTubeOccupe : CodeDepuisErrno(e);
        }
        // Given out while the connection is still under way, so that the caller can already track
        // and close it.
        ACanal = THandleCanal(fd);
        return APort->AttendreConnexion(AParam, fd);
    }
    ACanal = THandleCanal(fd);
    return CodeSucces;
}

bool TPointDAttacheClientTubeNomme::UtilisateurAccepte(uid_t AUtilisateur) {
    return AUtilisateur == 0 || AUtilisateur == geteuid();
}

bool TPointDAttacheClientTubeNomme::ValiderCanal(THandleCanal ACanal, const QByteArray &) {
    // These credentials come from the system, not from what the peer says; when they cannot be
    // read, the channel is refused.
    ucred pair{};
    socklen_t longueur = sizeof pair;
    const int fd = int(ACanal);
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &longueur) != 0 ||
        !UtilisateurAccepte(pair.uid))
        return false;
    if (!(FAccesDesire & AccesLectureCanal)) shutdown(fd, SHUT_RD);
    if (!(FAccesDesire & AccesEcritureCanal)) shutdown(fd, SHUT_WR);
    return true;
}

uint32_t TPointDAttacheClientTubeNomme::FermerCanal(THandleCanal ACanal) {
    if (ACanal == CanalAucun) return CodeSucces;
    return close(int(ACanal)) == 0 ? CodeSucces : CodeDepuisErrno(errno);
}
