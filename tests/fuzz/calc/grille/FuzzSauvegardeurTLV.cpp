// Display settings in their tag-length-value form, as the grid display properties and the
// other saved display settings keep them: a header, a count, then named, tagged records.

#include "core/CibleFuzz.h"

#include "calc/grille/SauvegardeurTLV.h"
#include "core/proprietes/Proprietes.h"
#include "core/serialisation/Flux.h"

#include <limits>

namespace {

// Keeps only the first GetSize() bytes, so that anything the buffer may hold past the stream's
// size stays out of the comparison.
QByteArray Ecrire(const TProprietes &AProprietes) {
    TMemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(AProprietes, flux);
    return flux.Octets().left(flux.GetSize());
}

TProprietes Lire(const QByteArray &AOctets) {
    TBytesStream flux(AOctets);
    TProprietes proprietes;
    TSauvegardeurTLV::LireTLV(proprietes, flux);
    return proprietes;
}

// The first reading stays outside SansRefus, since refusing arbitrary input is a normal outcome.
// Once it succeeds, a refusal becomes a fault. The comparison is between two written forms, not
// with the input, which may encode the same properties differently.
void Essayer(const QByteArray &AOctets) {
    const TProprietes lues = Lire(AOctets);
    SansRefus("propriétés relues", [&] {
        const QByteArray ecrit = Ecrire(lues);
        VerifierEgaux("propriétés écrites, relues, écrites", ecrit, Ecrire(Lire(ecrit)));
    });
}

QList<QByteArray> Graines() {
    TEnsembleOctets ensemble;
    for (const uint8_t m : {0, 1, 8, 200, 255}) ensemble.Inclure(m);
    TProprietes toutes;
    toutes.SetValeur(QStringLiteral("Entier"), TValeurProp::Create(int32_t(-7)));
    // Above 2147483647, so it does not fit a signed 32-bit integer; the Int64 value below likewise
    // lies under the 32-bit minimum.
    toutes.SetValeur(QStringLiteral("Cardinal"), TValeurProp::Create(uint32_t(4000000000u)));
    toutes.SetValeur(QStringLiteral("Int64"), TValeurProp::Create(int64_t(-5000000000)));
    toutes.SetValeur(QStringLiteral("Double"),
                     TValeurProp::Create(std::numeric_limits<double>::infinity()));
    toutes.SetValeur(QStringLiteral("Chaîne"), TValeurProp::Create(QStringLiteral("é ✓")));
    toutes.SetValeur(QStringLiteral("Vrai"), TValeurProp::Create(true));
    toutes.SetValeur(QStringLiteral("Ensemble"), TValeurProp::CreateSet(ensemble));
    // The length is passed explicitly because the first byte is zero and would end a C string.
    toutes.SetValeur(QStringLiteral("Blob"), TValeurProp::CreateBlob("\x00\xFF", 2));
    toutes.SetValeur(QStringLiteral("Date"), TValeurProp::CreateDateTime(37200.5));
    // Copied before Groupe is added, so the group nests the nine properties above and not itself.
    TProprietes imbriquees = toutes;
    toutes.SetValeur(QStringLiteral("Groupe"), TValeurProp::Create(imbriquees));
    return {Ecrire(TProprietes()), Ecrire(toutes)};
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
