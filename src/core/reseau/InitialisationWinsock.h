#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

// The process's socket set-up, once: on this platform a write to a socket the peer has
// closed must answer EPIPE rather than end the process, so SIGPIPE is ignored. Called by
// TIPAddress's start-up, before other threads exist; the finalisation gives the previous
// disposition back.
class TSingletonInitialisationWinsock : public TClasseFinalisable {
public:
    // A failure raises "Erreur au chargement du module de communication (WSAStartup, %0:d) :
    // %1:s" with errno and its text.
    static void Initialiser();
    static void Finaliser();
};

// One socket address of any family, in the system's 128-byte sockaddr_storage.
using TypeAdresseSocket = std::array<uint8_t, 128>;

// The addresses of a host (getaddrinfo with these hints), in the resolver's order, each
// copied with its own length into a zeroed slot. A failure raises
// "Échec de la résolution DNS du nom "%0:s" (GetAddrInfoW, %1:d) : %2:s" with the resolver's
// code and its text.
QList<TypeAdresseSocket> ResoudreNom(const QString &ANomHote, const QString &ANomService,
                                     int32_t AFlags, int32_t AFamille, int32_t ATypeSocket,
                                     int32_t AProtocole);
