/*
 * Trims the characters below 33 from the start, the end or both ends of a text; those inside stay,
 * and a text made only of them comes out empty.
 */
#pragma once

#include <QString>

// The blanks the patches take off texts: the characters below 33.
inline bool EstBlancPatch(QChar AChar) { return AChar.unicode() < 33; }

inline QString SansBlancsDevant(const QString &ATexte) {
    qsizetype i = 0;
    while (i < ATexte.size() && EstBlancPatch(ATexte[i])) ++i;
    return ATexte.mid(i);
}

inline QString SansBlancsDerriere(const QString &ATexte) {
    qsizetype n = ATexte.size();
    while (n > 0 && EstBlancPatch(ATexte[n - 1])) --n;
    return ATexte.left(n);
}

inline QString SansBlancs(const QString &ATexte) {
    return SansBlancsDerriere(SansBlancsDevant(ATexte));
}
