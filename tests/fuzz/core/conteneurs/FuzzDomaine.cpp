// Week domains in their text form, "[1..3,5]", as imports and typed entries give them.

#include "core/CibleFuzz.h"

#include "core/conteneurs/Domaine.h"

namespace {

// Text that parses must give a valid domain, whose own text reads back to an equal domain and the
// same text. The input's spelling is not compared.
void Essayer(const QByteArray &AOctets) {
    TypeDomaine lu;
    if (!lu.FromString(QString::fromUtf8(AOctets))) return;
    Verifier("un domaine lu est valide", lu.EstValide());
    const QString ecrit = lu.ToString();
    TypeDomaine relu;
    Verifier("le texte écrit se relit", relu.FromString(ecrit));
    Verifier("domaine relu", relu == lu);
    VerifierEgaux("domaine écrit, relu, écrit", ecrit, relu.ToString());
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines{"[]", "[1..62]", "[1..3,5]", "[3..1]", "[2,4,6..8,]"};
    TypeDomaine d;
    // d keeps the cycles of earlier passes: the first seed holds 1, the second 1 and 2, the last
    // all ten.
    for (const uint32_t c : {1u, 2u, 3u, 10u, 30u, 31u, 32u, 33u, 61u, 62u}) {
        d.AjouterCycle(c);
        graines.append(d.ToString().toUtf8());
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
