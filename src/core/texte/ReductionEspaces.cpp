/*
 * Trims both ends by moving two indexes, then copies what lies between them in one pass.
 */
#include "core/texte/ReductionEspaces.h"

QString ReduireEspacesMultiples(const QString &ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() <= u' ') ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() <= u' ') --fin;
    QString r;
    r.reserve(fin - debut);
    for (qsizetype i = debut; i < fin; ++i) {
        const QChar c = ATexte.at(i);
        // Testing the result's last character drops every further space of a run: "a", three
        // spaces, "b" gives "a b".
        if (c == u' ' && !r.isEmpty() && r.back() == u' ') continue;
        r.append(c);
    }
    return r;
}
