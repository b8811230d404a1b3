/*
 * Writes a pupil's exemption as one French phrase, turning its first and last yearly places into
 * date-times, then splitting each into a day and an hour.
 */
#include "queries/viescolaire/RequetesVisuDispense.h"

#include "core/dates/Times.h"
#include "queries/base/TextesVisu.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuDispense::StrPeriodeDispense(uint32_t ADispense) const {
    const TypeDispense *d = FDispenses.Get(ADispense);
    if (!d) return QString();
    // The flag picks the edge of the place: false for its start, true for its end.
    const TDateTime debut = FPlaces.DateHeureDePlaceAnnuelle(int32_t(d->PlaceDebut), false);
    const TDateTime fin = FPlaces.DateHeureDePlaceAnnuelle(int32_t(d->PlaceFin), true);
    const QString dateDebut = StrDateCourteNumeriqueVisu(std::floor(debut), true);
    const QString heureDebut = TCustomTime::FormatHeure(debut);
    const QString heureFin = TCustomTime::FormatHeure(fin);
    // The whole part is the day: 45000.33 and 45000.5 both floor to 45000 and give the one-day
    // wording.
    if (std::floor(debut) == std::floor(fin))
        return u"le %1 de %2 à %3"_s.arg(dateDebut, heureDebut, heureFin);
    return u"du %1 à %2 au %3 à %4"_s.arg(
        dateDebut, heureDebut, StrDateCourteNumeriqueVisu(std::floor(fin), true), heureFin);
}
