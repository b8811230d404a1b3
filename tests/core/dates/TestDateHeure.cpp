#include "core/dates/DateHeure.h"
#include "core/dates/UtilitaireDate.h"
#include "core/socle/Exceptions.h"

#include "core/dates/FuseauHoraireTemporaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The text of a date reads back to it at both ends of the calendar; a value outside it, or
// not a number, has no text.
TEST(DateHeure, TexteIso8601DansLeCalendrier) {
    TFuseauHoraireTemporaire fuseau("UTC0");
    const struct {
        TDateTime date;
        const char *texte;
    } dates[] = {
        {-693593.0, "0001-01-01T00:00:00.000Z"},
        {-693593.75, "0001-01-01T18:00:00.000Z"},
        {2958465.5, "9999-12-31T12:00:00.000Z"},
    };
    for (const auto &c : dates) {
        const QString texte = DateTimeEnIso8601(c.date);
        EXPECT_EQ(texte, QLatin1String(c.texte)) << c.date;
        TDateTime relue = 0;
        EXPECT_TRUE(Iso8601EnDateTime(texte, relue)) << c.texte;
        EXPECT_EQ(relue, c.date) << c.texte;
    }

    constexpr double infini = std::numeric_limits<double>::infinity();
    const TDateTime horsCalendrier[] = {
        std::numeric_limits<double>::quiet_NaN(),
        infini,
        -infini,
        1e300,
        -1e300,
        DateFinOuverte,
        2958466.0,
        -693594.0,
        // The last half millisecond of 9999 rounds into the year 10000.
        std::nextafter(2958466.0, 0.0),
    };
    for (const TDateTime date : horsCalendrier)
        EXPECT_THROW((void)DateTimeEnIso8601(date), EConvertError) << date;

    // Texts of the calendar's first and last days whose offset carries them out of it.
    for (const char *texte : {"0001-01-01T00:00:00.000+14:00", "9999-12-31T23:59:59.999-14:00"}) {
        TDateTime relue = 12345;
        EXPECT_FALSE(Iso8601EnDateTime(QString::fromLatin1(texte), relue)) << texte;
        EXPECT_EQ(relue, 12345) << texte;
    }
}

// The clock keeps its zone offset for a second: a change of the process's zone within that
// second must still show at once, in every zone the same time as Qt's own local clock.
TEST(DateHeure, MaintenantSuitLeFuseauDuProcessus) {
    constexpr double UneSeconde = 1.0 / 86400;
    for (const char *zone : {"UTC0", "Asia/Tokyo", "America/New_York", "Australia/Lord_Howe",
                             "Asia/Kathmandu", "UTC0"}) {
        const TFuseauHoraireTemporaire fuseau(zone);
        const TDateTime avant = QDateTimeEnDateTime(QDateTime::currentDateTime());
        const TDateTime maintenant = Maintenant();
        const TDateTime apres = QDateTimeEnDateTime(QDateTime::currentDateTime());
        EXPECT_GE(maintenant, avant - UneSeconde) << zone;
        EXPECT_LE(maintenant, apres + UneSeconde) << zone;
    }
}
