/*
 * Runs non-blocking socket I/O as operations that complete one at a time on a single thread, with
 * epoll underneath. The caller files an operation, starts it and keeps the returned code in it;
 * either the start itself or a later readiness event does the I/O and puts a packet in a
 * mutex-guarded queue. Boucler takes packets out, finds the operation by its address, calls
 * Terminer and frees it. Three tables support this: operations filed, operations waiting per
 * descriptor, and datagrams partly handed out. Other threads come in through the packet queue and
 * the eventfd that wakes the loop.
 */
#include "core/communication/SequenceurOperationsOverlapped.h"

#include "core/socle/ExceptionSysteme.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct TCorrespondanceErrno {
    int Errno;
    uint32_t Code;
};
// The first line of a code gives its errno back, for its text.
const TCorrespondanceErrno Correspondances[] = {
    {EBADF, CodeHandleInvalide},
    {EINVAL, CodeParametreInvalide},
    {EPIPE, CodeTubeBrise},
    {ECONNRESET, CodeTubeBrise},
    {ECONNREFUSED, CodeAucunProcessus},
    {ENOTCONN, CodeAucunProcessus},
    {ECANCELED, CodeOperationAnnulee},
    {ETIMEDOUT, CodeDelaiDepasse},
    {EMSGSIZE, CodeDonneesInvalides},
    {ENOENT, 2},
    {EACCES, 5},
    {ENOMEM, 8},
};

const QString ContextePort = QStringLiteral("CreateIoCompletionPort");

} // namespace

// The three "would block" values become CodeEnCours, which Essayer takes as a reason to keep
// waiting rather than as a failure. An errno outside the table keeps its number under
// BitCodeErrno: EIO (5) gives 0x20000005, distinct from the plain 5 that stands for EACCES.
uint32_t CodeDepuisErrno(int AErrno) {
    if (AErrno == 0) return CodeSucces;
    if (AErrno == EAGAIN || AErrno == EWOULDBLOCK || AErrno == EINPROGRESS) return CodeEnCours;
    for (const TCorrespondanceErrno &c : Correspondances)
        if (c.Errno == AErrno) return c.Code;
    return BitCodeErrno | uint32_t(AErrno);
}

// Not an exact inverse: 109 gives EPIPE even when it came from ECONNRESET, and 234 gives 0 because
// no errno stands for it.
int ErrnoDepuisCode(uint32_t ACode) {
    if (ACode & BitCodeErrno) return int(ACode & ~BitCodeErrno);
    if (ACode == CodeEnCours) return EINPROGRESS;
    for (const TCorrespondanceErrno &c : Correspondances)
        if (c.Code == ACode) return c.Errno;
    return 0;
}

QString FormaterErreurCommunication(const QString &AFormat, uint32_t ACode,
                                    const QString &AContexte) {
    const int e = ErrnoDepuisCode(ACode);
    // A non-zero code without an errno gets an empty text, since the text of error 0 would
    // describe a success.
    const QString texte = e != 0 || ACode == 0 ? TexteErreurSysteme(uint32_t(e)) : QString();
    return Format(AFormat, ACode, texte, AContexte);
}

// --- TParamOperationOverlapped ---

TParamOperationOverlapped::TParamOperationOverlapped() : FPtrOverlapped(&FOverlapped) {}

TParamOperationOverlapped::~TParamOperationOverlapped() = default;

// --- TSequenceurOperationsOverlapped ---

TSequenceurOperationsOverlapped::TSequenceurOperationsOverlapped() {
    FEpoll = epoll_create1(EPOLL_CLOEXEC);
    if (FEpoll < 0)
        throw ExceptionErreurSysteme(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            CodeDepuisErrno(errno), ContextePort);
    // Non-blocking, so that neither the write in Poster nor the read in Attendre can stall its
    // thread.
    FReveil = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = FReveil;
    if (FReveil < 0 || epoll_ctl(FEpoll, EPOLL_CTL_ADD, FReveil, &ev) != 0) {
        // errno is saved first because close may change it. Both descriptors are closed by hand,
        // as the destructor does not run for an object whose constructor throws.
        const int e = errno;
        if (FReveil >= 0) close(FReveil);
        close(FEpoll);
        throw Exception(FormaterErreurCommunication(
            ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
            CodeDepuisErrno(e), ContextePort));
    }
}

// Operations still filed are deleted without a call to Terminer, so their owners hear nothing of
// them.
TSequenceurOperationsOverlapped::~TSequenceurOperationsOverlapped() {
    for (TParamOperationOverlapped *p : std::as_const(FDicParamOperations)) delete p;
    close(FReveil);
    close(FEpoll);
}

// To be done before the start: a packet whose address is not in the table goes to
// TraiterOverlappedInconnu instead of completing the operation.
void TSequenceurOperationsOverlapped::AjouterParamOperation(TParamOperationOverlapped *AParam) {
    FDicParamOperations.insert(AParam->FPtrOverlapped, AParam);
}

// Only takes the operation out of the table. It is not freed, and from then on neither the loop
// nor the destructor will free it.
void TSequenceurOperationsOverlapped::EnleverParamOperation(TParamOperationOverlapped *AParam) {
    FDicParamOperations.remove(AParam->FPtrOverlapped);
}

// The packet goes in before the eventfd is written, so a loop woken by the write finds it. The
// lock is released first, so that the woken thread does not run into it.
void TSequenceurOperationsOverlapped::Poster(const TPaquet &APaquet) {
    {
        const std::lock_guard<std::mutex> verrou(FVerrouPaquets);
        FPaquets.push_back(APaquet);
    }
    const uint64_t un = 1;
    // A full counter already wakes the loop.
    [[maybe_unused]] const ssize_t n = write(FReveil, &un, sizeof un);
}

// Boucler uses the address as a key and does not read through it. For a filed operation, this
// packet completes it with code 0 and 0 bytes.
void TSequenceurOperationsOverlapped::SignalerPtrOverlapped(TOverlapped *APtrOverlapped) {
    Poster({APtrOverlapped, CodeSucces, 0});
}

void TSequenceurOperationsOverlapped::SignalerParamOperation(TParamOperationOverlapped *AParam) {
    SignalerPtrOverlapped(AParam->FPtrOverlapped);
}

void TSequenceurOperationsOverlapped::SignalerCommandes() {
    if (FParamCommandes) SignalerParamOperation(FParamCommandes);
}

// With the pointer cleared, a later SignalerCommandes does nothing and a second call here deletes
// null.
void TSequenceurOperationsOverlapped::DetruireParamCommandes() {
    delete FParamCommandes;
    FParamCommandes = nullptr;
}

void TSequenceurOperationsOverlapped::TraiterOverlappedInconnu(TOverlapped *, uint32_t, uint32_t) {}

void TSequenceurOperationsOverlapped::Completer(TParamOperationOverlapped *AParam, uint32_t ACode,
                                                uint32_t ANbOctets) {
    // Unfiled before Terminer runs, so that a handler looking at the table sees only the other
    // operations. The unique_ptr then frees the operation even if Terminer throws, or if
    // FOperationAnnulee skips it.
    EnleverParamOperation(AParam);
    const std::unique_ptr<TParamOperationOverlapped> libere(AParam);
    if (!AParam->FOperationAnnulee) AParam->Terminer(ACode, ANbOctets);
}

// Gives one packet per call and looks at the queue before epoll, so descriptors are polled only
// once the queued packets are used up. With AInfini false, it answers false only after a poll that
// reports nothing and a second look at the queue.
bool TSequenceurOperationsOverlapped::Attendre(bool AInfini, TPaquet &APaquet) {
    for (;;) {
        {
            const std::lock_guard<std::mutex> verrou(FVerrouPaquets);
            if (!FPaquets.empty()) {
                APaquet = FPaquets.front();
                FPaquets.pop_front();
                return true;
            }
        }
        epoll_event evenements[16];
        const int n = epoll_wait(FEpoll, evenements, 16, AInfini ? -1 : 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw Exception(FormaterErreurCommunication(
                ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                CodeDepuisErrno(errno), QStringLiteral("GetQueuedCompletionStatus")));
        }
        for (int i = 0; i < n; ++i) {
            if (evenements[i].data.fd == FReveil) {
                uint64_t compte;
                // One read resets the counter, however many posts raised it. No packet is lost by
                // that, because the loop goes back to the queue before it waits again.
                [[maybe_unused]] const ssize_t lu = read(FReveil, &compte, sizeof compte);
            } else {
                TraiterDisponibilite(evenements[i].data.fd);
            }
        }
        if (n == 0 && !AInfini) {
            // Another thread may have posted between the first look at the queue and the end of
            // the poll.
            const std::lock_guard<std::mutex> verrou(FVerrouPaquets);
            if (FPaquets.empty()) return false;
        }
    }
}

// Ends when the table is empty, even if packets remain queued; the command operation, when not
// filed, does not keep the loop alive.
void TSequenceurOperationsOverlapped::Boucler() {
    while (!FDicParamOperations.isEmpty()) {
        TParamOperationOverlapped *pret = nullptr;
        // Any start code other than CodeEnCours forbids an endless wait, since a failed start has
        // no packet to end it. A start that succeeded at once is picked here too, but its packet
        // is already queued and is taken first.
        for (TParamOperationOverlapped *p : std::as_const(FDicParamOperations))
            if (p->FCodeDebut != CodeEnCours) {
                pret = p;
                break;
            }
        TPaquet paquet{};
        if (Attendre(pret == nullptr, paquet)) {
            if (TParamOperationOverlapped *p = FDicParamOperations.value(paquet.Adresse))
                Completer(p, paquet.Code, paquet.NbOctets);
            else if (FParamCommandes && paquet.Adresse == FParamCommandes->FPtrOverlapped)
                FParamCommandes->Terminer(paquet.Code, paquet.NbOctets);
            else
                TraiterOverlappedInconnu(paquet.Adresse, paquet.Code, paquet.NbOctets);
        } else {
            // No packet was found, so the start code is the result: a read begun on descriptor -1
            // ends here with code 6.
            Completer(pret, pret->FCodeDebut, pret->FNbOctetsDebut);
        }
    }
}

// --- I/O ---

bool TSequenceurOperationsOverlapped::Essayer(TParamOperationOverlapped *AParam, uint32_t &ACode,
                                              uint32_t &ANbOctets) {
    TOverlapped &o = AParam->FOverlapped;
    uint32_t &code = ACode;
    uint32_t &octets = ANbOctets;
    code = CodeSucces;
    octets = 0;
    // False when the descriptor would block.
    const auto recevoir = [&] {
        // A return of 0 counts as a success with 0 bytes; it is up to Terminer to give it a
        // meaning.
        const ssize_t n = recv(o.Descripteur, o.Tampon, o.Taille, 0);
        if (n >= 0) {
            octets = uint32_t(n);
            return true;
        }
        code = CodeDepuisErrno(errno);
        return code != CodeEnCours;
    };
    switch (o.Genre) {
    case TOverlapped::goLecture: return recevoir();
    case TOverlapped::goLectureMessage: {
        // An entry here means that a datagram already left the socket and its rest must be given
        // out before the next one is received. A 40000-byte message read by 16384 gives 16384 and
        // 16384 bytes with CodeDonneesSupplementaires, then 7232 with CodeSucces.
        if (!FMessagesEnCours.contains(o.Descripteur)) {
            // The datagram's size first, so that nothing is allocated for one above the limit.
            const ssize_t taille = recv(o.Descripteur, nullptr, 0, MSG_PEEK | MSG_TRUNC);
            if (taille < 0) {
                code = CodeDepuisErrno(errno);
                if (code == CodeEnCours) return false;
                break;
            }
            if (uint64_t(taille) > FTailleMaximaleMessage) {
                // Taken off the socket unread.
                [[maybe_unused]] const ssize_t n = recv(o.Descripteur, nullptr, 0, MSG_TRUNC);
                code = CodeDonneesInvalides;
                break;
            }
            // A message that fits goes straight into the caller's buffer, without the intermediate
            // copy.
            if (uint64_t(taille) <= o.Taille) return recevoir();
            QByteArray &reste = FMessagesEnCours[o.Descripteur];
            reste.resize(taille);
            const ssize_t n = recv(o.Descripteur, reste.data(), size_t(taille), 0);
            if (n != taille) {
                // The entry must go, or the next read would hand out its buffer as if it were a
                // received message.
                FMessagesEnCours.remove(o.Descripteur);
                code = n < 0 ? CodeDepuisErrno(errno) : CodeTubeBrise;
                if (code == CodeEnCours) return false;
                break;
            }
        }
        QByteArray &reste = FMessagesEnCours[o.Descripteur];
        octets = uint32_t(std::min<qsizetype>(reste.size(), o.Taille));
        memcpy(o.Tampon, reste.constData(), octets);
        reste.remove(0, octets);
        if (!reste.isEmpty())
            code = CodeDonneesSupplementaires;
        else
            FMessagesEnCours.remove(o.Descripteur);
        break;
    }
    case TOverlapped::goEcriture:
        // Fait survives a return of false, so the next try resumes where the socket stopped: with
        // 60000 of 100000 bytes taken, it sends the last 40000. After an error, the count still
        // tells what had been taken. MSG_NOSIGNAL turns a broken connection into EPIPE instead of
        // a SIGPIPE that would end the process by default.
        while (o.Fait < o.Taille) {
            const ssize_t n =
                send(o.Descripteur, o.Tampon + o.Fait, o.Taille - o.Fait, MSG_NOSIGNAL);
            if (n < 0) {
                code = CodeDepuisErrno(errno);
                if (code == CodeEnCours) return false;
                break;
            }
            o.Fait += uint32_t(n);
        }
        octets = o.Fait;
        break;
    case TOverlapped::goConnexion: {
        // SO_ERROR holds the outcome of the connection attempt, 0 meaning connected.
        int erreur = 0;
        socklen_t longueur = sizeof erreur;
        if (getsockopt(o.Descripteur, SOL_SOCKET, SO_ERROR, &erreur, &longueur) != 0)
            erreur = errno;
        code = CodeDepuisErrno(erreur);
        if (code == CodeEnCours) return false;
        break;
    }
    case TOverlapped::goAucun: break;
    }
    return true;
}

// Brings the epoll registration in line with the operations waiting on the descriptor: a read and
// a write together ask for EPOLLIN and EPOLLOUT, and the last one to leave removes the entry. To
// be called after each change to the list.
void TSequenceurOperationsOverlapped::MettreAJourSurveillance(int ADescripteur) {
    const auto s = FSurveillances.find(ADescripteur);
    uint32_t voulus = 0;
    if (s != FSurveillances.end())
        for (const TParamOperationOverlapped *p : std::as_const(s->Operations))
            voulus |= p->FOverlapped.Genre == TOverlapped::goLecture ||
                              p->FOverlapped.Genre == TOverlapped::goLectureMessage
                          ? uint32_t(EPOLLIN)
                          : uint32_t(EPOLLOUT);
    const uint32_t avant = s == FSurveillances.end() ? 0 : s->Evenements;
    if (voulus == avant) {
        if (s != FSurveillances.end() && voulus == 0) FSurveillances.erase(s);
        return;
    }
    epoll_event ev{};
    // Without EPOLLET the watch is level-triggered, so data left unread is reported again at the
    // next wait.
    ev.events = voulus;
    ev.data.fd = ADescripteur;
    // Here the previous mask was non-zero, so the entry exists and s can be erased.
    if (voulus == 0) {
        epoll_ctl(FEpoll, EPOLL_CTL_DEL, ADescripteur, &ev);
        FSurveillances.erase(s);
        return;
    }
    // A descriptor closed and reused leaves the set without this table knowing it.
    if (avant == 0) {
        if (epoll_ctl(FEpoll, EPOLL_CTL_ADD, ADescripteur, &ev) != 0 && errno == EEXIST)
            epoll_ctl(FEpoll, EPOLL_CTL_MOD, ADescripteur, &ev);
    } else if (epoll_ctl(FEpoll, EPOLL_CTL_MOD, ADescripteur, &ev) != 0 && errno == ENOENT) {
        epoll_ctl(FEpoll, EPOLL_CTL_ADD, ADescripteur, &ev);
    }
    s->Evenements = voulus;
}

void TSequenceurOperationsOverlapped::Surveiller(TParamOperationOverlapped *AParam) {
    FSurveillances[AParam->FOverlapped.Descripteur].Operations.append(AParam);
    MettreAJourSurveillance(AParam->FOverlapped.Descripteur);
}

void TSequenceurOperationsOverlapped::TraiterDisponibilite(int ADescripteur) {
    const auto s = FSurveillances.find(ADescripteur);
    // The entry may be gone.
    if (s == FSurveillances.end()) return;
    // A copy, because the loop removes finished operations from the original list. Terminer is not
    // called here but later from Boucler, so no handler can change the tables during the walk.
    const QList<TParamOperationOverlapped *> operations = s->Operations;
    for (TParamOperationOverlapped *p : operations) {
        uint32_t code, octets;
        if (!Essayer(p, code, octets)) continue;
        Poster({p->FPtrOverlapped, code, octets});
        FSurveillances[ADescripteur].Operations.removeOne(p);
    }
    MettreAJourSurveillance(ADescripteur);
}

namespace {
// Fait is reset so that a record used again starts from its first byte. Only the buffer's address
// is kept: the memory must stay valid until the operation completes.
uint32_t Demarrer(TParamOperationOverlapped *AParam, TOverlapped::TGenre AGenre, int ADescripteur,
                  char *ATampon, uint32_t ATaille) {
    TOverlapped &o = AParam->FOverlapped;
    o.Genre = AGenre;
    o.Descripteur = ADescripteur;
    o.Tampon = ATampon;
    o.Taille = ATaille;
    o.Fait = 0;
    return ADescripteur < 0 ? CodeHandleInvalide : CodeSucces;
}
} // namespace

uint32_t TSequenceurOperationsOverlapped::Demarre(TParamOperationOverlapped *AParam, uint32_t ACode,
                                                  uint32_t ANbOctets) {
    // A start that fails at once keeps its own code and queues nothing.
    if (ACode != CodeSucces && ACode != CodeDonneesSupplementaires) return ACode;
    Poster({AParam->FPtrOverlapped, ACode, ANbOctets});
    return ACode;
}

uint32_t TSequenceurOperationsOverlapped::ReadFile(TParamOperationOverlapped *AParam,
                                                   int ADescripteur, char *ATampon,
                                                   uint32_t ATaille, bool AMessage) {
    if (const uint32_t c =
            Demarrer(AParam, AMessage ? TOverlapped::goLectureMessage : TOverlapped::goLecture,
                     ADescripteur, ATampon, ATaille))
        return c;
    // Behind a read that waits, a read waits too; a write waiting does not hold it (the rest
    // of a message being handed out is not on the descriptor any more).
    bool lectureEnAttente = false;
    const auto s = FSurveillances.constFind(ADescripteur);
    if (s != FSurveillances.cend())
        for (const TParamOperationOverlapped *p : s->Operations)
            lectureEnAttente |= p->FOverlapped.Genre != TOverlapped::goEcriture;
    uint32_t code, octets;
    if (!lectureEnAttente && Essayer(AParam, code, octets)) return Demarre(AParam, code, octets);
    Surveiller(AParam);
    return CodeEnCours;
}

uint32_t TSequenceurOperationsOverlapped::WriteFile(TParamOperationOverlapped *AParam,
                                                    int ADescripteur, const char *ADonnees,
                                                    uint32_t ATaille) {
    // The engine never writes through the buffer: the cast only shares the record.
    if (const uint32_t c = Demarrer(AParam, TOverlapped::goEcriture, ADescripteur,
                                    const_cast<char *>(ADonnees), ATaille))
        return c;
    const auto s = FSurveillances.constFind(ADescripteur);
    bool ecritureEnAttente = false;
    if (s != FSurveillances.cend())
        for (const TParamOperationOverlapped *p : s->Operations)
            ecritureEnAttente |= p->FOverlapped.Genre == TOverlapped::goEcriture;
    // Writes keep their order: behind one that waits, a write waits too.
    uint32_t code, octets;
    if (!ecritureEnAttente && Essayer(AParam, code, octets)) return Demarre(AParam, code, octets);
    Surveiller(AParam);
    return CodeEnCours;
}

uint32_t TSequenceurOperationsOverlapped::AttendreConnexion(TParamOperationOverlapped *AParam,
                                                            int ADescripteur) {
    if (const uint32_t c = Demarrer(AParam, TOverlapped::goConnexion, ADescripteur, nullptr, 0))
        return c;
    // Not tried at once: while the connection is still in progress SO_ERROR reads 0, which would
    // pass for success. Writability must come first.
    Surveiller(AParam);
    return CodeEnCours;
}

// Cancelled operations are not freed here; the loop completes them later from their packets. One
// whose I/O is already done has left the list and keeps its own result. Called before the
// descriptor is closed, this also lets epoll drop it properly.
uint32_t TSequenceurOperationsOverlapped::CancelIo(int ADescripteur) {
    if (ADescripteur < 0) return CodeHandleInvalide;
    // The table is keyed by descriptor number, so a leftover would otherwise be given to the next
    // socket that receives the same number.
    FMessagesEnCours.remove(ADescripteur);
    const auto s = FSurveillances.find(ADescripteur);
    if (s == FSurveillances.end()) return CodeSucces;
    for (TParamOperationOverlapped *p : std::as_const(s->Operations))
        Poster({p->FPtrOverlapped, CodeOperationAnnulee, 0});
    s->Operations.clear();
    MettreAJourSurveillance(ADescripteur);
    return CodeSucces;
}
