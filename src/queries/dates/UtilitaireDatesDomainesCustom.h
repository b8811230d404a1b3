#pragma once

#include "core/dates/DateHeure.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

#include <cstdint>

// One date or a pair of dates written after a small layout: an optional keyword first
// ("duau", "au", "entrele", "tiret"), then runs of date letters, weekday (j), day (d), month
// (m) and year (y, or "fyy" for a year written only when the two dates' years differ).
// Layouts come from program texts and settings: a keyword or a letter this reader does not
// know is copied as text, and nothing is read past a layout's end.
class TUtilitaireDatesDomainesCustom : public TClasseNonInstanciable {
public:
    struct TypeFormatDate {
        int32_t J = 0, D = 0, M = 0, Y = 0;
        bool AnneeFlexible = false;
        // What the letters left unread, written after the date.
        QString Reste;
    };

    // A start and an end bounded by [ABorneInf, ABorneSup] (each moved to the whole day of
    // its bound): "le" and the date, or "du ... au ...", "entre le ... et le ...", "... - ...".
    static QString ToStrDate(TDateTime ADebut, TDateTime AFin, TDateTime ABorneInf,
                             TDateTime ABorneSup, const QString &AFormat);
    // The later of ADate and APlancher; a layout holding "le" starts with "le".
    static QString ToStrDatePremierCycle(TDateTime ADate, TDateTime APlancher,
                                         const QString &AFormat);
    // AFormat is the date layout alone, already lowered.
    static TypeFormatDate AnalyserFormat(const QString &AFormat);
    static QString FormaterDate(TDateTime ADate, int32_t AJ, int32_t AD, int32_t AM, int32_t AY);
};
