// The exception that a peer's reply carries when its call failed: read back by class name,
// then raised again with its own class.

#include "core/CibleFuzz.h"
#include "core/serialisation/ClassesFuzz.h"

#include "core/serialisation/ExceptionSerialisable.h"

#include <stdexcept>

namespace {

// Bytes are read as an exception, which is written, read and written again, comparing class,
// message and bytes; then the first one read is raised to check that it is caught with the same
// class and message. Bytes that give no exception end the input.
void Essayer(const QByteArray &AOctets) {
    const TObjetPossede<EExceptionSerialisable> lue = DeserialiserException(AOctets, {});
    if (!lue) return;
    SansRefus("exception relue", [&] {
        const QByteArray ecrite = SerialiserException(*lue, {});
        const TObjetPossede<EExceptionSerialisable> relue = DeserialiserException(ecrite, {});
        Verifier("l'exception relue existe", bool(relue));
        VerifierEgaux("classe relue", lue->ClassName(), relue->ClassName());
        VerifierEgaux("message relu", lue->Message(), relue->Message());
        VerifierEgaux("exception écrite, relue, écrite", ecrite, SerialiserException(*relue, {}));
        // Raised again, it keeps its class and its message.
        try {
            // Relancer throws, and the catch takes a reference so that ClassName comes from the
            // object raised, not from a copy cut down to the base class.
            lue->Relancer();
        } catch (const EExceptionSerialisable &e) {
            VerifierEgaux("classe relancée", lue->ClassName(), e.ClassName());
            VerifierEgaux("message relancé", lue->Message(), e.Message());
        }
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines{
        SerialiserException(EExceptionSerialisable(QStringLiteral("refusé")), {}),
        SerialiserException(
            EExceptionSerialisableAvecTitre(QStringLiteral("message"), QStringLiteral("titre")),
            {}),
        SerialiserException(EConvertError(QStringLiteral("pas un nombre")), {}),
        SerialiserException(std::runtime_error("hors du système"), {}),
    };
    for (const char16_t *nom : ClassesEnregistreesFuzz) {
        const TObjetPossede<IInterface> o = InstanceEnregistreeFuzz(nom);
        // The list also names classes that are not exceptions, such as TArrayOfString. The cast
        // gives null for those, and for a name without an instance, so both are skipped. e only
        // borrows the object, which o owns.
        if (const auto *e = dynamic_cast<const EExceptionSerialisable *>(o.get()))
            graines.append(SerialiserException(*e, {}));
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
