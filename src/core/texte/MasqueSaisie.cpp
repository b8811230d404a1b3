/*
 * Reads an edit mask into a list of positions and literals, then walks that list once to merge the
 * value in. The two passes are needed because "!" aligns the value according to the total number
 * of positions, known only when the mask has been read.
 */
#include "core/texte/MasqueSaisie.h"

#include <QList>

namespace {

bool EstPosition(QChar ACaractere) {
    switch (ACaractere.unicode()) {
    case u'0':
    case u'9':
    case u'#':
    case u'L':
    case u'l':
    case u'A':
    case u'a':
    case u'C':
    case u'c': return true;
    default: return false;
    }
}

// One element of the mask: a position to fill, or a literal character.
struct TElementMasque {
    bool Position;
    QChar Literal;
};

} // namespace

QString FormaterTexteMasque(const QString &AMasque, const QString &AValeur) {
    QList<TElementMasque> elements;
    bool aDroite = false;
    qsizetype positions = 0;
    for (qsizetype i = 0; i < AMasque.size(); ++i) {
        const QChar c = AMasque[i];
        if (c == u';') break;
        if (c == u'\\') {
            // The escaped character is a literal even when it is "9", "!" or ";"; a backslash
            // ending the mask adds nothing.
            if (++i < AMasque.size()) elements.append({false, AMasque[i]});
        } else if (c == u'!') {
            aDroite = true;
        } else if (EstPosition(c)) {
            elements.append({true, QChar()});
            ++positions;
        } else {
            elements.append({false, c});
        }
    }
    const qsizetype longueur = AValeur.size();
    // The value's characters that fill positions, and the first position they fill.
    const qsizetype debutValeur = aDroite && longueur > positions ? longueur - positions : 0;
    // With the mask "!99 99" there are 4 positions: "123" gives premiere 1 and the text "1 23",
    // and "12345" gives debutValeur 1 and "23 45".
    const qsizetype premiere = aDroite && longueur < positions ? positions - longueur : 0;
    QString r;
    qsizetype position = 0;
    for (const TElementMasque &e : std::as_const(elements)) {
        if (!e.Position) {
            r += e.Literal;
            continue;
        }
        const qsizetype indice = debutValeur + position - premiere;
        if (position >= premiere && indice < longueur) r += AValeur[indice];
        ++position;
    }
    return r;
}
