#pragma once

#include "core/objets/Interface.h"

#include <QByteArray>

#include <cstdint>

// The messages two interlocutors exchange on a channel, one per channel message, written by
// a UTF-8 binary formatter:
//   call:  byte 1, exchange identifier (32-bit), service GUID, method position (32-bit),
//          authorisations (32-bit unsigned), asynchronous (Boolean), annex data (bytes),
//          request (bytes);
//   reply: byte 2, the call's exchange identifier, exception (Boolean), then the reply bytes,
//          or the serialised exception when it is set.
// Bytes are a 32-bit count followed by the bytes. Nothing follows a message.
struct TMessageInterlocuteur {
    enum TGenre : uint8_t { miAppel = 1, miReponse = 2 };
    TGenre Genre = miAppel;
    int32_t IdEchange = 0;
    TGUID GuidService;
    int32_t IndiceMethode = 0;
    uint32_t Autorisations = 0;
    bool Asynchrone = false;
    QByteArray DonneesAnnexes;
    bool Exception = false;
    // The request of a call, the reply (or exception) of a reply.
    QByteArray Octets;

    QByteArray Encoder() const;
    // Raises the formatter's exceptions, or Exception ("Message du correspondant incorrect.")
    // for an unknown kind or bytes left after the message.
    static TMessageInterlocuteur Decoder(const QByteArray &AOctets);
};
