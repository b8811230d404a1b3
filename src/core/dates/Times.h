#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

// Days since 1899-12-30, the fraction being the time of day.
using TDateTime = double;

// Durations and times of day in the two notations of the timetable: hours and minutes
// ("1h30") and hundredths of an hour (100 = one hour, "1,50").
class TCustomTime {
public:
    TCustomTime() = delete;

    // The module settings, read once from the locale at start-up: hour separator "h",
    // hundredths separator the locale's decimal separator, suffixes "mn" and "s".
    static void Initialiser();
    static QChar SeparateurHeure() { return FSeparateurHeure; }
    static QChar SeparateurCentiemes() { return FSeparateurCentiemes; }
    static QString SuffixeMinute() { return FSuffixeMinute; }
    static QChar SuffixeSeconde() { return FSuffixeSeconde; }

    // 90 gives 1h30, -5 gives -0h05; hours grouped by thousands when asked (2 083h20).
    static QString MinuteToString(int32_t AMinutes, bool AGrouperMilliers);
    // Minutes rounded to the nearest hundredth, halves up (1 minute gives 2).
    static int32_t MinuteToCentihour(int32_t AMinutes);
    // 150 gives 1,50, or 1,5 dropping useless zeros; 100 gives 1,00 or 1.
    static QString CentihourToString(int32_t ACentiemes, bool ASansZerosInutiles);
    // Hundredths as hours and hundredths, or as hours and minutes; ASeparateur is emptied
    // without separator, else set to the hundredths separator in hundredths mode, or to the
    // hour separator in minutes mode when it was empty.
    static QString HeureEnChaine(int32_t ACentiemes, bool AEnCentiemes, bool AAvecSeparateur,
                                 QString &ASeparateur);
    // h:m:00, or one whole day from 24 hours; minutes must be below 60 (EConvertError).
    static TDateTime EncoderHeures(uint32_t AHeures, uint32_t AMinutes);
    static TDateTime MinutesEnDateTime(uint32_t AMinutes);
    // Minutes since midnight of the time part, seconds ignored.
    static int32_t DateTimeEnMinutes(TDateTime ADateHeure);
    // "hh:nn" with the hour separator (08h05).
    static QString FormatHeure(TDateTime AHeure);
    // Hundredths of a second between two date-times, in 32 bits (wraps after ~497 days).
    static uint32_t DifferenceDateTimeMS(TDateTime A, TDateTime B);

private:
    static inline QChar FSeparateurHeure = u'h';
    static inline QChar FSeparateurCentiemes = u',';
    static inline QString FSuffixeMinute;
    static inline QChar FSuffixeSeconde = u's';
};

// "hh:nn" with the locale's time separator.
QString FormatHeureLocale(TDateTime AHeure);
// The hours and minutes of a text read with the locale's time separator, else with ":";
// 0 for an empty or unreadable text.
TDateTime TexteEnHeure(const QString &ATexte);
// Decimal digits in groups of three separated by one space (1 234 567).
QString EntierAvecSeparateurMilliers(int64_t AValeur);
// Display format, edit mask and empty text of a date field, from the locale's short date
// format and date separator.
void MasquesSaisieDate(QString &AFormatAffichage, QString &AMasqueSaisie, QString &ATexteVide);
