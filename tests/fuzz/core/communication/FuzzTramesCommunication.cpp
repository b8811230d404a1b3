// The byte stream of a framed channel, as a peer sends it: frames cut from the front of
// what was received, with a limit on what one may announce.
//
// Input: the received bytes.

#include "core/CibleFuzz.h"

#include "core/communication/SequenceurCommunication.h"

namespace {

// Small, so that the fuzzer meets announced lengths above it.
constexpr uint32_t Limite = 1u << 16;

void Essayer(const QByteArray &AOctets) {
    QByteArray donnees = AOctets;
    uint32_t suivante = TailleLectureCanal;
    QByteArray message;
    bool incorrecte = false;
    QByteArray recompose;
    while (TSequenceurCommunication::Decapsuler(donnees, suivante, message, incorrecte, Limite)) {
        Verifier("un message coupé tient dans la limite", uint32_t(message.size()) <= Limite);
        Verifier("la lecture suivante reprend à 16384", suivante == TailleLectureCanal);
        QByteArray trame = message;
        TSequenceurCommunication::Encapsuler(trame);
        recompose += trame;
    }
    Verifier("la lecture demandée est un multiple de 16384",
             suivante > 0 && suivante % TailleLectureCanal == 0);
    // What was cut, framed again, is the front of the input.
    VerifierEgaux("trames coupées puis réécrites", AOctets.left(recompose.size()), recompose);
    VerifierEgaux("le reste suit ce qui a été coupé", AOctets.mid(recompose.size()), donnees);
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (const QByteArray &charge : {QByteArray(), QByteArray("x"), QByteArray(100, 'a')}) {
        QByteArray t = charge;
        TSequenceurCommunication::Encapsuler(t);
        graines.append(t);
        graines.append(t + t + "suite");
        graines.append(t.left(20));
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
