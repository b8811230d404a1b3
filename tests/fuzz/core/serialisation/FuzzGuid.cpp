// GUIDs in the text forms: braced or not, in either case.

#include "core/CibleFuzz.h"
#include "core/serialisation/JetonFuzz.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    const QString texte = QString::fromUtf8(AOctets);
    const auto f = FormateurJetonFuzz(texte);
    const TGUID lu = f->ReadGUID();
    SansRefus("GUID relu", [&] {
        f->WriteGUID(lu);
        const QString ecrit = f->Jeton;
        // Only the two forms are accepted: what was read is what is written, but for the
        // braces and the case.
        const QString entre = texte.startsWith(u'{') ? texte : u'{' + texte + u'}';
        VerifierEgaux("GUID lu tel qu'il est écrit", entre.toUpper(), ecrit);
        Verifier("GUID relu", f->ReadGUID() == lu);
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (const TGUID &g : {TGUID{}, GuidDe("{01020304-0506-0708-090A-0B0C0D0E0F10}"),
                           GuidDe("{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}")}) {
        const auto f = FormateurJetonFuzz();
        f->WriteGUID(g);
        graines.append(f->Jeton.toUtf8());
        graines.append(f->Jeton.mid(1, 36).toLower().toUtf8());
    }
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
