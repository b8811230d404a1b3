// Bytes in the text forms: Base64 in lines of 76 characters, line breaks and blanks that
// may have changed on the way.

#include "core/CibleFuzz.h"
#include "core/serialisation/JetonFuzz.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    const auto f = FormateurJetonFuzz(QString::fromUtf8(AOctets));
    const QByteArray lus = f->ReadBytes();
    SansRefus("octets relus", [&] {
        f->WriteBytes(lus);
        const QString ecrit = f->Jeton;
        VerifierEgaux("octets relus", lus, f->ReadBytes());
        f->WriteBytes(f->ReadBytes());
        VerifierEgaux("octets écrits, relus, écrits", ecrit, f->Jeton);
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (const QByteArray &octets :
         {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray::fromHex("00FF10EE"),
          QByteArray(57, 'x'), QByteArray(58, 'y'), QByteArray(200, char(0xC3))}) {
        const auto f = FormateurJetonFuzz();
        f->WriteBytes(octets);
        graines.append(f->Jeton.toUtf8());
    }
    // A document that went through a conversion of its line breaks.
    graines.append(QString(graines.last()).replace(u"\r\n"_qs, u"\n"_qs).toUtf8());
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
