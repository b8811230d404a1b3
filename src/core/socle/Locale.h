#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// The locale of the program: comparison order, separators, date formats and day names.
// It is the program's own setting (French by default), not the machine's, so that the
// indexes and sorted lists of a base come out the same on every machine. It is changed on
// the main thread only, while no other thread compares texts.
struct TParametresLocale {
    // ICU locale identifier of the comparisons ("fr_FR").
    QString LocaleComparaison;
    QChar SeparateurDecimal;
    QChar SeparateurMilliers;
    QChar SeparateurDate;
    QChar SeparateurHeure;
    // Date and time formats in the runtime's notation (d, dd, ddd, dddd, M, MM, yyyy...).
    QString FormatDateCourt;
    QString FormatDateLong;
    QString FormatHeureCourt;
    QString FormatHeureLong;
    // Element 0 is Sunday, as in the runtime's day numbering (1 = Sunday).
    std::array<QString, 7> NomsJoursCourts;
    std::array<QString, 7> NomsJoursLongs;

    static TParametresLocale Francais();
    bool operator==(const TParametresLocale &) const = default;
};

const TParametresLocale &ParametresLocale();
// Replaces the settings; a change of LocaleComparaison drops the cached collators.
void DefinirParametresLocale(const TParametresLocale &AParametres);

// Options of ComparerTexteLocale (the platform's comparison flags keep their values, as
// callers store and pass them as numbers).
constexpr uint32_t OptionComparaisonSansCasse = 0x1;
constexpr uint32_t OptionComparaisonSansAccents = 0x2;
// String sort: hyphen and apostrophe sort as symbols, before the letters. Without it
// (word sort) they weigh nothing unless two texts differ by them only.
constexpr uint32_t OptionComparaisonTriChaines = 0x1000;

// Three-way comparison (-1, 0, 1) in the order of the program's locale. Other bits of
// AOptions are ignored.
int32_t ComparerTexteLocale(QStringView A, QStringView B, uint32_t AOptions);
// ComparerTexteLocale with case and accents ignored (options 3).
int32_t ComparerTexteSansCasseNiAccents(QStringView A, QStringView B);

// Simple per-character case mappings, independent of the locale: the length never
// changes (ß stays ß), so that positions found in a mapped text hold in the original. A
// surrogate pair is mapped as one character when its mapping is a pair too.
QChar MajusculeCaractere(QChar ACaractere);
QString Majuscules(QStringView ATexte);
// The invariant locale's lower case.
QString Minuscules(QStringView ATexte);
