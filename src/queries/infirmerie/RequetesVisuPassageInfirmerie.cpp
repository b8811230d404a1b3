/*
 * Writes one infirmary visit as a short French sentence, from a single record; an unknown number
 * gives an empty text.
 */
#include "queries/infirmerie/RequetesVisuPassageInfirmerie.h"

#include "core/dates/Times.h"
#include "queries/base/TextesVisu.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuPassageInfirmerie::StrPassage(uint32_t APassage) const {
    const TypePassageInfirmerie *p = FPassages.Get(APassage);
    if (!p) return QString();
    // floor drops the time of day, so 45000.75 is formatted as day 45000. Only the leaving day is
    // written, even if the return falls on another.
    return u"Le %1 de %2 à %3"_s.arg(StrDateFormatVisu(u"dd/mm"_s, std::floor(p->HeureDepart)),
                                     TCustomTime::FormatHeure(p->HeureDepart),
                                     TCustomTime::FormatHeure(p->HeureRetour));
}
