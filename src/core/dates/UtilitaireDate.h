#pragma once

#include "core/dates/Times.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

// Bounds of a period that stand for no limit: the null date at the start, 2 to the power
// 63 at the end. Code that widens or shifts bounds leaves these two as they are.
inline constexpr TDateTime DateDebutOuverte = 0.0;
inline constexpr TDateTime DateFinOuverte = 9223372036854775808.0;

// A finite day count of the calendar, 0001-01-01 to 9999-12-31 (any time of those days).
bool EstDateDuCalendrier(TDateTime ADate);
// EConvertError "La valeur %1 n'est pas une date.".
[[noreturn]] void LeverDateIncorrecte(TDateTime ADate);

class TUtilitaireDate : public TClasseNonInstanciable {
public:
    // A short date format in the notation of FormaterDate: "dd" + the locale's date
    // separator + "mm" when numeric, else "dd mmm"; with the year, the separator (or a
    // blank) + "yy" after it.
    static QString GetFormatDateCourt(bool ANumerique, bool AAvecAnnee);
    // The same with a four-digit year ("yyyy").
    static QString GetFormatDateCourtEtAnnee(bool ANumerique);
    // "dd mmmmm", with " yyyy" after it when AAvecAnnee.
    static QString GetFormatDateLong(bool AAvecAnnee);
};

// A date written in a format of the runtime's notation: d and dd the day (dd on two
// digits), ddd and dddd the short and long day names, m and mm the month, mmm and mmmm the
// short and long month names, yy and yyyy the year on two or four digits; "/" is the
// locale's date separator; text between quotes (double or single) and any other character
// are written as they are. The time of day is ignored. A date that is not a finite day
// count of the calendar raises EConvertError.
QString FormaterDate(const QString &AFormat, TDateTime ADate);
