#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The runtime's conversions between numbers and their texts, whatever the locale: decimal
// integers, floating point with "." as decimal separator, Booleans. A text that is not a
// value raises EConvertError with the runtime's French message.

// An optional sign, then decimal digits, nothing else (no blank); false when the value
// does not fit.
bool EssayerTexteEnInt64(QStringView ATexte, int64_t &AValeur);
bool EssayerTexteEnInt32(QStringView ATexte, int32_t &AValeur);
// "'%s' n'est pas une valeur entière correcte".
int64_t TexteEnInt64(const QString &ATexte);
int32_t TexteEnInt32(const QString &ATexte);
// Decimal digits only.
uint64_t TexteEnUInt64(const QString &ATexte);
uint32_t TexteEnUInt32(const QString &ATexte);

// The runtime's general form with up to 15 significant digits: fixed notation from 1E-4
// up to 15 digits before the point, else "1.5E-7", "1E20"; "NAN", "INF", "-INF".
QString DoubleEnTexte(double AValeur);
// Fixed or scientific notation, the words "NAN", "INF" and "INFINITY" in any case; blanks
// around the value are allowed. "'%s' n'est pas une valeur à virgule flottante correcte".
double TexteEnDouble(const QString &ATexte);
// The same two with the program locale's decimal separator in place of "." (the form the
// user sees and types: "3,14159").
QString DoubleEnTexteLocale(double AValeur);
double TexteLocaleEnDouble(const QString &ATexte);

// The runtime's text-to-Boolean conversion: a number is true unless it is 0 ("-1", "0"),
// "True" and "False" in any case. "'%s' n'est pas une valeur booléenne".
bool TexteEnBooleen(const QString &ATexte);
// The same message, for the readers with their own Boolean forms.
[[noreturn]] void LeverBooleenIncorrect(const QString &ATexte);
