/*
 * Copies the number of each pair in span order, keeping duplicates; an empty span gives an empty
 * list.
 */
#include "core/conteneurs/CardinalDomaine.h"

QList<uint32_t> NumerosDesCardinalDomaine(std::span<const TypeCardinalDomaine> APaires) {
    QList<uint32_t> r;
    r.reserve(qsizetype(APaires.size()));
    for (const TypeCardinalDomaine &p : APaires) r.append(p.Numero);
    return r;
}
