/*
 * Formats the date of a sanction request without its time of day, or gives an empty text when the
 * row is absent.
 */
#include "queries/viescolaire/RequetesVisuSanction.h"

#include "queries/base/TextesVisu.h"

#include <cmath>

QString TRequetesVisuSanction::StrDateDemande(uint32_t ASanction) const {
    const TypeSanction *s = FSanctions.Get(ASanction);
    return s ? StrDateFormatVisu(ParametresLocale().FormatDateCourt, std::floor(s->DateDemande))
             : QString();
}
