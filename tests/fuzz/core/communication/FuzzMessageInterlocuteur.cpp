// The messages a peer sends an interlocutor on its channel: calls and replies.
//
// Input: one channel message.

#include "core/CibleFuzz.h"

#include "core/communication/IntfSvcMaj.h"
#include "core/communication/MessageInterlocuteur.h"
#include "core/socle/Exceptions.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    TMessageInterlocuteur lu;
    try {
        lu = TMessageInterlocuteur::Decoder(AOctets);
    } catch (const Exception &) {
        return;
    }
    const QByteArray ecrit = SansRefus("écriture", [&] { return lu.Encoder(); });
    // Only a Boolean's byte other than 0 and 1 can differ from the input.
    Verifier("message lu puis écrit", ecrit.size() == AOctets.size());
    const TMessageInterlocuteur relu =
        SansRefus("relecture", [&] { return TMessageInterlocuteur::Decoder(ecrit); });
    VerifierEgaux("message relu puis écrit", ecrit, relu.Encoder());
}

QList<QByteArray> Graines() {
    TMessageInterlocuteur appel;
    appel.IdEchange = 7;
    appel.GuidService = IServiceServeurSvcMaj::IID;
    appel.IndiceMethode = 12;
    appel.Autorisations = 0x8180;
    appel.Octets = "\x05\x00\x00\x00HIST\x00";
    TMessageInterlocuteur reponse;
    reponse.Genre = TMessageInterlocuteur::miReponse;
    reponse.IdEchange = 7;
    reponse.Exception = true;
    reponse.Octets = "erreur";
    return {appel.Encoder(), reponse.Encoder()};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
