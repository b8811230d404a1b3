/*
 * Puts already formatted dates and hours into a French phrase, choosing among four wordings by
 * same day and by hours.
 */
#include "queries/viescolaire/PeriodeAbsenceVisu.h"

using namespace Qt::StringLiterals;

QString StrPeriodeAbsenceVisu(const TBornesAbsenceVisu &ABornes, bool AAvecHeures) {
    // The flag alone decides; the two dates are not compared, and DateFin is ignored here.
    if (ABornes.MemeJour) {
        QString r = u"le %1"_s.arg(ABornes.DateDebut);
        if (AAvecHeures) r += u" de %1 à %2"_s.arg(ABornes.HeureDebut, ABornes.HeureFin);
        return r;
    }
    if (AAvecHeures)
        return u"du %1 à %2 au %3 à %4"_s.arg(ABornes.DateDebut, ABornes.HeureDebut,
                                              ABornes.DateFin, ABornes.HeureFin);
    return u"du %1 au %2"_s.arg(ABornes.DateDebut, ABornes.DateFin);
}
