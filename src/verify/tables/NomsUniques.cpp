/*
 * Trims names and searches for a free numbered variant through the caller's predicate, keeping no
 * state.
 */
#include "verify/tables/NomsUniques.h"

QString SansBlancsAutour(const QString &ANom) {
    qsizetype debut = 0, fin = ANom.size();
    while (debut < fin && ANom.at(debut).unicode() <= u' ') ++debut;
    while (fin > debut && ANom.at(fin - 1).unicode() <= u' ') --fin;
    return ANom.mid(debut, fin - debut);
}

QString NomLibreApresTrim(const QString &ANom, const std::function<bool(const QString &)> &APris,
                          int32_t ABorne) {
    if (!APris(ANom)) return ANom;
    // With ABorne 3, a taken "Salle" leads to "Salle_1" then "Salle_2"; at 1 or less no suffix is
    // tried.
    for (int32_t k = 1; k < ABorne; ++k) {
        const QString candidat = ANom + u'_' + QString::number(k);
        if (!APris(candidat)) return candidat;
    }
    return QString();
}
