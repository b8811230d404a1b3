/*
 * Builds date formats and writes dates with them. The GetFormat methods return texts in the
 * notation that FormaterDate reads, taking the date separator from the locale. FormaterDate first
 * turns the day count into a QDate, which raises EConvertError outside the calendar, then walks
 * the format once from left to right.
 */
#include "core/dates/UtilitaireDate.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Locale.h"

#include <QDate>
#include <QLocale>

#include <cmath>

TAV_RESSOURCE(UtilitaireDate, RS_DateIncorrecte, "La valeur %1 n'est pas une date.")

// Days are counted from 1899-12-30; the day of a negative value is its integer part towards
// zero, its fraction being the time of day.
bool EstDateDuCalendrier(TDateTime ADate) { return ADate > -693594.0 && ADate < 2958466.0; }

// The raw day count goes into the message, as such a value has no date to show.
void LeverDateIncorrecte(TDateTime ADate) {
    throw EConvertError(
        ChargerChaineRessourceTraduite(UtilitaireDate_RS_DateIncorrecte).arg(ADate));
}

QString TUtilitaireDate::GetFormatDateCourt(bool ANumerique, bool AAvecAnnee) {
    // The separator is written as itself, not as "/". FormaterDate copies it like other plain
    // characters.
    const QString separateur = ParametresLocale().SeparateurDate;
    QString r = ANumerique ? QStringLiteral("dd") + separateur + QStringLiteral("mm")
                           : QStringLiteral("dd mmm");
    if (AAvecAnnee) r += (ANumerique ? separateur : QStringLiteral(" ")) + QStringLiteral("yy");
    return r;
}

QString TUtilitaireDate::GetFormatDateCourtEtAnnee(bool ANumerique) {
    // Starts from the format without year, since the other one already ends in "yy".
    return GetFormatDateCourt(ANumerique, false) +
           (ANumerique ? QString(ParametresLocale().SeparateurDate) : QStringLiteral(" ")) +
           QStringLiteral("yyyy");
}

QString TUtilitaireDate::GetFormatDateLong(bool AAvecAnnee) {
    // FormaterDate gives the long month name to a run of more than three m, so five work like
    // four.
    return AAvecAnnee ? QStringLiteral("dd mmmmm yyyy") : QStringLiteral("dd mmmmm");
}

namespace {

QString DeuxChiffres(int AValeur) {
    return QStringLiteral("%1").arg(AValeur, 2, 10, QLatin1Char('0'));
}

QDate DateDuJour(TDateTime ADate) {
    // The range test precedes the conversion to an integer; not-a-number fails both comparisons
    // and raises too. Truncation goes towards zero, so -1.25 is 1899-12-29.
    if (!EstDateDuCalendrier(ADate)) LeverDateIncorrecte(ADate);
    return QDate(1899, 12, 30).addDays(qint64(std::trunc(ADate)));
}

} // namespace

QString FormaterDate(const QString &AFormat, TDateTime ADate) {
    const QDate date = DateDuJour(ADate);
    const TParametresLocale &parametres = ParametresLocale();
    const QLocale locale(parametres.LocaleComparaison);
    QString r;
    qsizetype i = 0;
    const qsizetype n = AFormat.size();
    while (i < n) {
        const QChar c = AFormat[i];
        const char16_t minuscule = c.toLower().unicode();
        if (c == u'"' || c == u'\'') {
            const qsizetype fin = AFormat.indexOf(c, i + 1);
            // An opening quote without its partner takes the rest of the format as plain text. The
            // other kind of quote inside is copied, and two quotes in a row write nothing.
            const qsizetype bout = fin < 0 ? n : fin;
            r += QStringView(AFormat).mid(i + 1, bout - i - 1);
            i = fin < 0 ? n : fin + 1;
            continue;
        }
        if (c == u'/') {
            r += parametres.SeparateurDate;
            ++i;
            continue;
        }
        // Letters such as h pass through unchanged, while a literal d, m or y has to be quoted.
        if (minuscule != u'd' && minuscule != u'm' && minuscule != u'y') {
            r += c;
            ++i;
            continue;
        }
        qsizetype longueur = 1;
        // The length of the run picks the form, and case does not matter: "dD" counts as two.
        while (i + longueur < n && AFormat[i + longueur].toLower().unicode() == minuscule)
            ++longueur;
        i += longueur;
        switch (minuscule) {
        case u'd':
            if (longueur == 1)
                r += QString::number(date.day());
            else if (longueur == 2)
                r += DeuxChiffres(date.day());
            else {
                const auto &noms =
                    longueur == 3 ? parametres.NomsJoursCourts : parametres.NomsJoursLongs;
                // Qt numbers Monday 1 to Sunday 7; the modulo brings Sunday to 0, so the name
                // tables must start with Sunday. Day 45000, 2023-03-15, is a Wednesday and takes
                // index 3.
                r += noms[size_t(date.dayOfWeek() % 7)];
            }
            break;
        case u'm':
            if (longueur == 1)
                r += QString::number(date.month());
            else if (longueur == 2)
                r += DeuxChiffres(date.month());
            else
                r += locale.monthName(date.month(),
                                      longueur == 3 ? QLocale::ShortFormat : QLocale::LongFormat);
            break;
        default:
            // One or two y give two digits, so 2005 is written 05; three or more give at least
            // four.
            r += longueur <= 2 ? DeuxChiffres(date.year() % 100)
                               : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        }
    }
    return r;
}
