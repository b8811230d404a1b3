#pragma once

#include "core/dates/Times.h"

#include <QDateTime>
#include <QString>

// The day count as the local date and time it stands for, to the millisecond. Before the
// origin the integer part counts the days back and the fraction still runs forward from
// midnight. A value that is not a day count of the calendar (years 1 to 9999), or not a
// number, raises EConvertError.
QDateTime DateTimeEnQDateTime(TDateTime AValeur);
// A date and time read on the local clock as a day count.
TDateTime QDateTimeEnDateTime(const QDateTime &ALocale);

// ISO 8601 with milliseconds and the local offset ("Z" for 0), the XML date-time form;
// EConvertError as DateTimeEnQDateTime.
QString DateTimeEnIso8601(TDateTime AValeur);
// False when the text is not such a date; a text without offset reads as local time.
bool Iso8601EnDateTime(const QString &ATexte, TDateTime &AValeur);

// The present moment on the local clock. Its source can be replaced (tests drive a clock
// of their own); nullptr gives back the system's clock. Answers the source it replaced.
TDateTime Maintenant();
using TSourceMaintenant = TDateTime (*)();
TSourceMaintenant DefinirSourceMaintenant(TSourceMaintenant ASource);
