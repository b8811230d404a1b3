/*
 * Turns numbers and Booleans into texts and back, with the same result whatever the system locale.
 * The integer readers all end in LireChiffres, which bounds the magnitude, while the signs are
 * handled by their callers. The floating-point readers all end in TexteEnDouble, and the locale
 * forms only swap the decimal separator before or after the plain conversion. The "Essayer"
 * functions report failure by returning false and leave the output untouched; the others raise
 * EConvertError quoting a text.
 */
#include "core/texte/Conversions.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/socle/Locale.h"

#include <charconv>
#include <cmath>
#include <limits>

TAV_RESSOURCE(Conversions, RS_EntierIncorrect, "'%s' n'est pas une valeur entière correcte")
TAV_RESSOURCE(Conversions, RS_FlottantIncorrect,
              "'%s' n'est pas une valeur à virgule flottante correcte")
TAV_RESSOURCE(Conversions, RS_BooleenIncorrect, "'%s' n'est pas une valeur booléenne")

namespace {

[[noreturn]] void LeverEntierIncorrect(const QString &ATexte) {
    throw EConvertError(
        Format(ChargerChaineRessourceTraduite(Conversions_RS_EntierIncorrect), ATexte));
}

[[noreturn]] void LeverFlottantIncorrect(const QString &ATexte) {
    throw EConvertError(
        Format(ChargerChaineRessourceTraduite(Conversions_RS_FlottantIncorrect), ATexte));
}

// Digits of other scripts are refused, so subtracting "0" from an accepted character gives 0 to 9.
bool EstChiffreAscii(QChar C) { return C >= u'0' && C <= u'9'; }

// The magnitude of the digits of ATexte (which holds at least one, and only digits), or
// false beyond AMaximum.
bool LireChiffres(QStringView ATexte, uint64_t AMaximum, uint64_t &AValeur) {
    // A lone "-" or "+" arrives here empty, its sign already removed.
    if (ATexte.isEmpty()) return false;
    uint64_t v = 0;
    for (const QChar c : ATexte) {
        if (!EstChiffreAscii(c)) return false;
        const auto chiffre = uint64_t(c.unicode() - u'0');
        // Tested before multiplying, since v * 10 could wrap around. With a maximum of 4294967295
        // and v = 429496729, the digit 5 gives a limit of 429496729 and passes; the digit 6 gives
        // 429496728 and is refused.
        if (v > (AMaximum - chiffre) / 10) return false;
        v = v * 10 + chiffre;
    }
    AValeur = v;
    return true;
}

bool EstBlanc(char16_t C) { return C <= u' '; }

} // namespace

bool EssayerTexteEnInt64(QStringView ATexte, int64_t &AValeur) {
    const bool negatif = ATexte.startsWith(u'-');
    if (negatif || ATexte.startsWith(u'+')) ATexte = ATexte.sliced(1);
    constexpr uint64_t maximum = uint64_t(std::numeric_limits<int64_t>::max());
    uint64_t v;
    // The negative range reaches one further than the positive one, so "-9223372036854775808" is
    // read while the same digits without a sign are refused.
    if (!LireChiffres(ATexte, negatif ? maximum + 1 : maximum, v)) return false;
    // Negated while still unsigned: 2^63 has no positive int64_t, so negating after the cast would
    // overflow.
    AValeur = negatif ? int64_t(0 - v) : int64_t(v);
    return true;
}

bool EssayerTexteEnInt32(QStringView ATexte, int32_t &AValeur) {
    int64_t v;
    // v is compared only after a successful read, as a failed one leaves it unset.
    if (!EssayerTexteEnInt64(ATexte, v) || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return false;
    AValeur = int32_t(v);
    return true;
}

int64_t TexteEnInt64(const QString &ATexte) {
    int64_t v;
    if (!EssayerTexteEnInt64(ATexte, v)) LeverEntierIncorrect(ATexte);
    return v;
}

int32_t TexteEnInt32(const QString &ATexte) {
    int32_t v;
    if (!EssayerTexteEnInt32(ATexte, v)) LeverEntierIncorrect(ATexte);
    return v;
}

uint64_t TexteEnUInt64(const QString &ATexte) {
    uint64_t v;
    if (!LireChiffres(ATexte, std::numeric_limits<uint64_t>::max(), v))
        LeverEntierIncorrect(ATexte);
    return v;
}

uint32_t TexteEnUInt32(const QString &ATexte) {
    uint64_t v;
    if (!LireChiffres(ATexte, std::numeric_limits<uint32_t>::max(), v))
        LeverEntierIncorrect(ATexte);
    return uint32_t(v);
}

QString DoubleEnTexte(double AValeur) {
    // Taken first because to_chars would write these values in lower case.
    if (std::isnan(AValeur)) return QStringLiteral("NAN");
    if (std::isinf(AValeur)) return AValeur > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The thresholds of the general form are those of printf's %.15g; only the exponent
    // is written the runtime's way: "E", a sign only when negative, no leading zeros.
    char tampon[64];
    const auto r =
        std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::general, 15);
    QString texte = QString::fromLatin1(tampon, r.ptr - tampon);
    const qsizetype e = texte.indexOf(u'e');
    if (e < 0) return texte;
    // "1.5e-07" has its "e" at 3; the sign and one zero are skipped, leaving "7" and giving
    // "1.5E-7". The loop stops before the last character so that at least one exponent digit
    // remains.
    qsizetype p = e + 1;
    const bool negatif = texte[p] == u'-';
    if (texte[p] == u'-' || texte[p] == u'+') ++p;
    while (p < texte.size() - 1 && texte[p] == u'0') ++p;
    return texte.left(e) + (negatif ? QStringLiteral("E-") : QStringLiteral("E")) + texte.mid(p);
}

QString DoubleEnTexteLocale(double AValeur) {
    return DoubleEnTexte(AValeur).replace(u'.', ParametresLocale().SeparateurDecimal);
}

double TexteLocaleEnDouble(const QString &ATexte) {
    const QChar separateur = ParametresLocale().SeparateurDecimal;
    // A text without the locale's separator is read as it stands, so "3.5" is accepted even where
    // the separator is a comma.
    if (separateur == u'.' || !ATexte.contains(separateur)) return TexteEnDouble(ATexte);
    // A "." beside the locale's separator is not a number of the user's form.
    if (ATexte.contains(u'.')) LeverFlottantIncorrect(ATexte);
    return TexteEnDouble(QString(ATexte).replace(separateur, u'.'));
}

double TexteEnDouble(const QString &ATexte) {
    QStringView t(ATexte);
    while (!t.isEmpty() && EstBlanc(t.front().unicode())) t = t.sliced(1);
    while (!t.isEmpty() && EstBlanc(t.back().unicode())) t = t.chopped(1);
    const bool plus = t.startsWith(u'+');
    if (plus) t = t.sliced(1);
    // from_chars takes only ASCII, without a leading "+", nor a second sign after "+".
    QByteArray octets;
    octets.reserve(t.size());
    for (const QChar c : t) {
        // Checked before the cast to char, which would drop the high byte and turn U+0131 into the
        // digit "1". The "-" is refused only right after the "+", so "+1E-5" remains valid.
        if (c.unicode() > 0x7F || (plus && c == u'-' && octets.isEmpty()))
            LeverFlottantIncorrect(ATexte);
        octets += char(c.unicode());
    }
    double v = 0;
    const char *debut = octets.constData();
    const char *fin = debut + octets.size();
    const auto r = std::from_chars(debut, fin, v, std::chars_format::general);
    // from_chars stops at the first character it can't use, so "12abc" is caught by the end
    // position. This comes before the range test, so "1E999x" is refused too.
    if (octets.isEmpty() || r.ptr != fin || r.ec == std::errc::invalid_argument)
        LeverFlottantIncorrect(ATexte);
    // Out of range: from_chars leaves v as it was; the runtime overflows to the infinities
    // and underflows to zero.
    if (r.ec == std::errc::result_out_of_range) {
        const qsizetype e = octets.toLower().indexOf('e');
        const bool petit = e >= 0 && octets.indexOf('-', e) > e;
        const bool negatif = octets.startsWith('-');
        if (petit) return negatif ? -0.0 : 0.0;
        return negatif ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    }
    return v;
}

void LeverBooleenIncorrect(const QString &ATexte) {
    throw EConvertError(
        Format(ChargerChaineRessourceTraduite(Conversions_RS_BooleenIncorrect), ATexte));
}

bool TexteEnBooleen(const QString &ATexte) {
    if (ATexte.compare(u"true", Qt::CaseInsensitive) == 0) return true;
    if (ATexte.compare(u"false", Qt::CaseInsensitive) == 0) return false;
    try {
        // NaN differs from 0 and so counts as true. Blanks are accepted around a number but not
        // around the two words, which are compared whole.
        return TexteEnDouble(ATexte) != 0;
    } catch (const EConvertError &) {
        LeverBooleenIncorrect(ATexte);
    }
}
