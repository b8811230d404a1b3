/*
 * Compiles the string list once and joins such lists into one text, the comma form delegating to
 * the general one.
 */
#include "core/conteneurs/ListeString.h"

template class TypeListe<QString>;

QString ListeStringEnTexte(const TypeListeString &AListe, const QString &ASeparateur) {
    QString r;
    for (const QString &s : AListe) {
        if (!r.isEmpty()) r += ASeparateur;
        r += s;
    }
    return r;
}

QString ListeStringEnTexteVirgule(const TypeListeString &AListe) {
    return ListeStringEnTexte(AListe, QStringLiteral(", "));
}
