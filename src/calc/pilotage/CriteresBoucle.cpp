/*
 * Counts the turns a criterion takes over its range, and holds the table of criteria, built with
 * its labels at the first call and then shared, and open to change, by whoever asks for the
 * reference.
 */
#include "calc/pilotage/CriteresBoucle.h"

using namespace Qt::StringLiterals;

int32_t TypeCritere::GetNbIterations() const {
    const int32_t minimum = Bornes[0], maximum = Bornes[1], pas = Bornes[2];
    if (pas == 0) return 1;
    // Truncation would count one turn for a range shorter than the step the wrong way.
    if ((pas > 0 && maximum < minimum) || (pas < 0 && maximum > minimum)) return 0;
    // Both ends count: 0 to 10 by 5 gives 3 turns, and 0 to 10 by 4 also gives 3 (0, 4, 8).
    return int32_t((int64_t(maximum) - minimum) / pas + 1);
}

TypeTableauCriteres &CriteresBoucle() {
    static TypeTableauCriteres criteres = [] {
        TypeTableauCriteres r;
        const QString libelles[NombreCriteresBoucle] = {
            u"Favoriser les 1/2 journées libres"_s,  u"Pénaliser les trous (professeur)"_s,
            u"Pénaliser les trous (classe)"_s,       u"Laisser les trous d'1/2 heure"_s,
            u"Favoriser les journées libres"_s,      u"Favoriser les voeux ressource"_s,
            u"Favoriser les voeux cours"_s,          u"Répartir les matières"_s,
            u"Favoriser les cours en 1/2 séquence"_s};
        for (int i = 0; i < NombreCriteresBoucle; ++i) r[size_t(i)].Libelle = libelles[i];
        return r;
    }();
    return criteres;
}
