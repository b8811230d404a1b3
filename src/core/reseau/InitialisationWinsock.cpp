/*
 * Makes the process ignore SIGPIPE, puts the earlier disposition back at the end, and turns host
 * and service names into socket addresses. ResoudreNom calls Initialiser itself, so a resolution
 * needs no earlier set-up. GInitialise links the two halves: Finaliser restores a disposition only
 * when Initialiser has saved one.
 */
#include "core/reseau/InitialisationWinsock.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/ExceptionSysteme.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

TAV_RESSOURCE(InitialisationWinsock, RS_EchecWSACleanup_DS,
              "Erreur au déchargement du module de communication (WSACleanup, %0:d) : %1:s")
TAV_RESSOURCE(InitialisationWinsock, RS_EchecWSAStartup_DS,
              "Erreur au chargement du module de communication (WSAStartup, %0:d) : %1:s")
TAV_RESSOURCE(InitialisationWinsock, RS_EchecGetAddrInfo_SDS,
              "Échec de la résolution DNS du nom \"%0:s\" (GetAddrInfoW, %1:d) : %2:s")

static_assert(sizeof(sockaddr_storage) == sizeof(TypeAdresseSocket));

namespace {
// Read by socket threads after the start-up has set it.
std::atomic<bool> GInitialise{false};
// Filled by Initialiser's sigaction and meaningful only while GInitialise is true.
struct sigaction GAncienneDisposition {};

[[noreturn]] void LeverErreurSignal(const TChaineRessource &AMessage) {
    throw ExceptionDerniereErreurSysteme(ChargerChaineRessourceTraduite(AMessage), QString());
}
} // namespace

void TSingletonInitialisationWinsock::Initialiser() {
    if (GInitialise.load()) return;
    struct sigaction ignorer {};
    ignorer.sa_handler = SIG_IGN;
    sigemptyset(&ignorer.sa_mask);
    if (::sigaction(SIGPIPE, &ignorer, &GAncienneDisposition) != 0)
        LeverErreurSignal(InitialisationWinsock_RS_EchecWSAStartup_DS);
    // Set only after sigaction succeeded: a failed start leaves it false, and the next call tries
    // again.
    GInitialise = true;
    EnregistrerClasse<TSingletonInitialisationWinsock>();
}

void TSingletonInitialisationWinsock::Finaliser() {
    // The exchange tests and clears the flag in one step, so a second call restores nothing.
    if (!GInitialise.exchange(false)) return;
    if (::sigaction(SIGPIPE, &GAncienneDisposition, nullptr) != 0)
        LeverErreurSignal(InitialisationWinsock_RS_EchecWSACleanup_DS);
}

QList<TypeAdresseSocket> ResoudreNom(const QString &ANomHote, const QString &ANomService,
                                     int32_t AFlags, int32_t AFamille, int32_t ATypeSocket,
                                     int32_t AProtocole) {
    TSingletonInitialisationWinsock::Initialiser();
    addrinfo indices{};
    indices.ai_flags = AFlags;
    indices.ai_family = AFamille;
    indices.ai_socktype = ATypeSocket;
    indices.ai_protocol = AProtocole;
    // Named arrays, since getaddrinfo reads their bytes through bare pointers. A null QString
    // passes a null pointer, an empty one passes "".
    const QByteArray hote = ANomHote.toUtf8(), service = ANomService.toUtf8();
    addrinfo *liste = nullptr;
    const int code =
        ::getaddrinfo(ANomHote.isNull() ? nullptr : hote.constData(),
                      ANomService.isNull() ? nullptr : service.constData(), &indices, &liste);
    if (code != 0) {
        // EAI_SYSTEM leaves the cause in errno, which gai_strerror does not tell.
        const QString texte = code == EAI_SYSTEM ? TexteErreurSysteme(uint32_t(errno))
                                                 : QString::fromLocal8Bit(::gai_strerror(code));
        throw Exception(
            Format(ChargerChaineRessourceTraduite(InitialisationWinsock_RS_EchecGetAddrInfo_SDS),
                   ANomHote, code, texte));
    }
    QList<TypeAdresseSocket> r;
    // One entry for each node, repeats included: with ATypeSocket 0 the resolver may list the same
    // address once per socket type.
    for (const addrinfo *a = liste; a; a = a->ai_next) {
        TypeAdresseSocket &emplacement = r.emplaceBack();
        emplacement.fill(0);
        // The min keeps the copy within the slot's 128 bytes. An IPv4 address fills 16 of them and
        // the other 112 stay zero.
        std::memcpy(emplacement.data(), a->ai_addr,
                    std::min<size_t>(a->ai_addrlen, emplacement.size()));
    }
    ::freeaddrinfo(liste);
    return r;
}
