// Texts with SGML and XML character references, named or numeric, as imported documents
// and HTML fragments carry them.
//
// Input: one control byte (bit 0: characters below 128 kept as references; bit 1: double
// quotes escaped too), then the text.

#include "core/CibleFuzz.h"

#include "core/texte/EntiteSgml.h"
#include "core/texte/FragmentSgml.h"

namespace {

// Checks that the entity of ANom, when there is one, reads back from both its forms.
void VerifierEntite(const TEntitesSgml &ATable, const QString &ANom) {
    TPtr<IEntiteSgml> e;
    if (!ATable.TryChercherEntiteParNom(ANom, e)) return;
    const uint32_t code = e->GetCodePoint();
    Verifier("une entité est un caractère", code <= 0x10FFFF);
    Verifier("entité par son caractère",
             ATable.ChercherEntiteParCaractere(code)->GetCodePoint() == code);
    for (const QString &forme : {e->GetEntite(), e->GetFormeNumerique()}) {
        TPtr<IEntiteSgml> relue;
        Verifier("forme d'une entité entre & et ;", forme.startsWith(u'&') && forme.endsWith(u';'));
        Verifier("entité relue de sa forme",
                 ATable.TryChercherEntiteParNom(forme.mid(1, forme.size() - 2), relue) &&
                     relue->GetCodePoint() == code);
    }
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    const bool garderAscii = controle & 1, guillemets = controle & 2;
    const QString texte = QString::fromUtf8(AOctets.mid(1));
    static const TEntitesXml table;
    if (texte.size() < 16) VerifierEntite(table, texte);
    SansRefus("texte encodé", [&] {
        VerifierEgaux("texte encodé puis décodé", texte,
                      DecoderEntitesSgml(EncoderEntitesSgml(texte, guillemets), guillemets));
    });
    const QString decode = DecoderEntites(texte, table, garderAscii);
    if (garderAscii) return;
    SansRefus("texte décodé", [&] {
        VerifierEgaux("texte décodé, encodé, décodé", decode,
                      DecoderEntites(EncoderEntitesSgml(decode, guillemets), table, false));
    });
}

QList<QByteArray> Graines() {
    const QString textes[] = {
        QStringLiteral("a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;"),
        QStringLiteral("&#233;&#xE9;&#XE9;&#$E9;&#128512;&#x1F600;"),
        QStringLiteral("&amp;lt; n'est pas &lt;"),
        QStringLiteral("amp"),
        QStringLiteral("#65"),
        QStringLiteral("#x10FFFF"),
        EncoderEntitesSgml(QStringLiteral("<é & \"x\">"), true),
        TexteEnHtml(QStringLiteral("ligne 1\r\nligne <2>")),
    };
    QList<QByteArray> graines;
    for (char c = 0; c < 4; ++c)
        for (const QString &t : textes) graines.append(c + t.toUtf8());
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
