/*
 * Turns an assignment number into display text, looking the record up on each call; a number
 * without a record gives an empty date but a full sentence in the diagnostic line.
 */
#include "queries/cahierdetextes/RequetesVisuDevoir.h"

#include "queries/base/TextesVisu.h"
#include "queries/notation/RequetesVisuServiceNotation.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuDevoir::StrDateDevoir(uint32_t ADevoir) const {
    const TypeDevoir *d = FDevoirs.Get(ADevoir);
    // The floor drops the time of day: 45000.75 is formatted as day 45000.
    return d ? StrDateFormatVisu(u"dd/mm/yy"_s, std::floor(d->DateDevoir)) : QString();
}

QString TRequetesVisuDevoir::StrInfosDevoir(uint32_t ADevoir) const {
    const TypeDevoir *d = FDevoirs.Get(ADevoir);
    if (!d) return u"Le devoir numéro %1 n'existe plus"_s.arg(ADevoir);
    return u"Ident = %1 > Service = %2 > Créé le = %3"_s.arg(d->Ident).arg(
        FServices.StrService(d->NumeroService), StrDateDevoir(ADevoir));
}
