// The annex block a peer sends with every remote call: read, written, read again.

#include "core/CibleFuzz.h"
#include "core/socle/Exceptions.h"
#include "users/annexes/GestionDonneesAnnexesBaseXi.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    TypeDonneesAnnexesBaseXi lu;
    try {
        lu = DecoderDonneesAnnexes(AOctets);
    } catch (const Exception &) {
        // Arbitrary bytes may well be refused, so a refusal by Exception ends the run without a
        // failure.
        return;
    }
    SansRefus("bloc relu", [&] {
        const QByteArray ecrit = EncoderDonneesAnnexes(lu);
        // Equality with the input demands one encoding per block: bytes that decode well but would
        // be written otherwise fail here, even when the values read again agree.
        VerifierEgaux("bloc écrit", AOctets, ecrit);
        const TypeDonneesAnnexesBaseXi relu = DecoderDonneesAnnexes(ecrit);
        Verifier("bloc relu", relu.EnSimulation == lu.EnSimulation && relu.Jeton == lu.Jeton &&
                                  relu.Langues == lu.Langues);
    });
}

QList<QByteArray> Graines() {
    return {EncoderDonneesAnnexes({}), EncoderDonneesAnnexes({true, 42, {0x040C}}),
            EncoderDonneesAnnexes({false, 0xFFFFFFFFu, TListeLangues(16, 0x0409)})};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
