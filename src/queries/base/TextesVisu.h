#pragma once

// Small writers the display queries share.

#include "core/dates/UtilitaireDate.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/Locale.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/OutilDuree.h"

#include <QString>

#include <cmath>

// A stored date in the locale's short date format; "" for 0 (no date) and for a value that is
// no finite day count, which a damaged row may hold.
inline QString StrDateCourteVisu(double ADate) {
    if (ADate == 0.0 || !std::isfinite(ADate)) return QString();
    return FormaterDate(ParametresLocale().FormatDateCourt, ADate);
}

// Without the leading and trailing characters U+0000 to U+0020.
inline QString ElaguerVisu(const QString &ATexte) {
    qsizetype debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 0x20) ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 0x20) --fin;
    return ATexte.mid(debut, fin - debut);
}

// A duration in the format the user chose, through the base's duration tool; "" without one.
inline QString DureeEnChaineVisu(const TRequetesViVUR &ARequetes, TypeDuree ADuree) {
    TPtr<IOutilDuree> outil;
    if (!ARequetes.DictionnaireExtensions() ||
        !TAccesseurDictionnaireExtensions::TryGet(*ARequetes.DictionnaireExtensions(), outil))
        return QString();
    return outil->DureeEnChaine(ADuree);
}

// A date in a format of FormaterDate; "" for a date not above 0 or outside the calendar, so
// that a damaged row never raises from a display text.
inline QString StrDateFormatVisu(const QString &AFormat, double ADate) {
    if (!(ADate > 0.0) || !EstDateDuCalendrier(ADate)) return QString();
    return FormaterDate(AFormat, ADate);
}

// The short numeric date ("dd/mm", with "/yy" when asked), its time part dropped.
inline QString StrDateCourteNumeriqueVisu(double ADate, bool AAvecAnnee) {
    return StrDateFormatVisu(TUtilitaireDate::GetFormatDateCourt(true, AAvecAnnee), ADate);
}
