#include "core/dates/DateHeure.h"

#include "core/dates/UtilitaireDate.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int64_t MillisecondesParJour = 86400000;

QDate DateOrigine() { return QDate(1899, 12, 30); }

TDateTime MaintenantSysteme() { return QDateTimeEnDateTime(QDateTime::currentDateTime()); }

std::atomic<TSourceMaintenant> GSource{&MaintenantSysteme};

} // namespace

QDateTime DateTimeEnQDateTime(TDateTime AValeur) {
    if (!EstDateDuCalendrier(AValeur)) LeverDateIncorrecte(AValeur);
    const double jours = std::trunc(AValeur);
    const int64_t ms = std::llround(std::abs(AValeur - jours) * MillisecondesParJour);
    const QDate date = DateOrigine().addDays(int64_t(jours) + ms / MillisecondesParJour);
    // The last half millisecond of 9999-12-31 rounds into a year of five digits.
    if (date.year() > 9999) LeverDateIncorrecte(AValeur);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms % MillisecondesParJour)));
}

TDateTime QDateTimeEnDateTime(const QDateTime &ALocale) {
    const int64_t jours = DateOrigine().daysTo(ALocale.date());
    const double fraction = double(ALocale.time().msecsSinceStartOfDay()) / MillisecondesParJour;
    return jours >= 0 ? double(jours) + fraction : double(jours) - fraction;
}

// The offset is written in whole minutes; the time written is the instant's UTC time moved
// by that offset, so that a zone whose offset has seconds (local mean times before 1900)
// still reads back to the same instant.
QString DateTimeEnIso8601(TDateTime AValeur) {
    const QDateTime locale = DateTimeEnQDateTime(AValeur);
    const int decalage = int(std::lround(locale.offsetFromUtc() / 60.0));
    const QDateTime affichee = locale.toUTC().addSecs(int64_t(decalage) * 60);
    const QDate d = affichee.date();
    const QTime t = affichee.time();
    const QString texte =
        QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03d", d.year(), d.month(), d.day(),
                          t.hour(), t.minute(), t.second(), t.msec());
    if (decalage == 0) return texte + u'Z';
    const int absolu = std::abs(decalage);
    return texte +
           QString::asprintf("%c%02d:%02d", decalage < 0 ? '-' : '+', absolu / 60, absolu % 60);
}

bool Iso8601EnDateTime(const QString &ATexte, TDateTime &AValeur) {
    const QDateTime lue = QDateTime::fromString(ATexte, Qt::ISODateWithMs);
    if (!lue.isValid()) return false;
    // An offset can carry a text of year 1 or 9999 out of the calendar, where no text of
    // it could be written back.
    const TDateTime valeur = QDateTimeEnDateTime(lue.toLocalTime());
    if (!EstDateDuCalendrier(valeur)) return false;
    AValeur = valeur;
    return true;
}

TDateTime Maintenant() { return GSource.load(std::memory_order_relaxed)(); }

TSourceMaintenant DefinirSourceMaintenant(TSourceMaintenant ASource) {
    return GSource.exchange(ASource ? ASource : &MaintenantSysteme);
}
