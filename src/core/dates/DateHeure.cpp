#include "core/dates/DateHeure.h"

#include "core/dates/UtilitaireDate.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

constexpr int64_t MillisecondesParJour = 86400000;

QDate DateOrigine() { return QDate(1899, 12, 30); }

// Local time costs the C library a look at the zone file on every call, and the headcount
// queries ask for the date once per count. An offset only changes on a whole second or with
// the process's zone, so it is kept per thread for that second and that TZ value.
TDateTime MaintenantSysteme() {
    struct TDecalage {
        int64_t Seconde = std::numeric_limits<int64_t>::min();
        bool AvecFuseau = false;
        std::string Fuseau;
        int64_t Millisecondes = 0;
    };
    thread_local TDecalage cache;
    const int64_t utc = QDateTime::currentMSecsSinceEpoch();
    const int64_t seconde = utc >= 0 ? utc / 1000 : (utc - 999) / 1000;
    const char *fuseau = std::getenv("TZ");
    if (seconde != cache.Seconde || (fuseau != nullptr) != cache.AvecFuseau ||
        (fuseau != nullptr && cache.Fuseau != fuseau)) {
        const QDateTime locale = QDateTime::fromMSecsSinceEpoch(seconde * 1000);
        cache = {seconde, fuseau != nullptr, fuseau ? fuseau : "",
                 int64_t(locale.offsetFromUtc()) * 1000};
    }
    const int64_t local = utc + cache.Millisecondes;
    int64_t jours = local / MillisecondesParJour;
    int64_t reste = local % MillisecondesParJour;
    if (reste < 0) {
        --jours;
        reste += MillisecondesParJour;
    }
    // 1970-01-01 is day 25569 of the day count.
    return double(jours + 25569) + double(reste) / MillisecondesParJour;
}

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
