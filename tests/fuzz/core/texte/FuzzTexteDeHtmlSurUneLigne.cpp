// Rich-text contents of the homework book, as users and imports write them: the one-line
// plain text must come out of any markup, closed or not, without raising.
//
// Input: the text, UTF-8.

#include "core/CibleFuzz.h"

#include "core/texte/TexteDeHtmlSurUneLigne.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    const QString html = QString::fromUtf8(AOctets);
    QString texte;
    SansRefus("texte d'un fragment", [&] { texte = TexteDeHtmlSurUneLigne(html); });
    Verifier("une seule ligne", !texte.contains(u'\n') && !texte.contains(u'\r'));
    Verifier("pas plus long que le fragment", texte.size() <= html.size());
}

QList<QByteArray> Graines() {
    return {
        QByteArrayLiteral("<p>a</p><br/>b&amp;c"),
        QByteArrayLiteral("<br><br />  <BR>"),
        QByteArrayLiteral("<p>&nbsp;</p>&#160;&#x41;&eacute;&amp"),
        QByteArrayLiteral("a < b > c <3 <!-- x > y --> fin <div"),
        QByteArrayLiteral("ligne 1\r\nligne\t2<li>trois</li><!--"),
    };
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
