// Dates in the text forms: ISO 8601 with or without milliseconds and offset, "0" for the
// origin.

#include "core/CibleFuzz.h"
#include "core/serialisation/JetonFuzz.h"

#include <bit>
#include <cmath>

namespace {

// One millisecond, in days.
constexpr double Milliseconde = 1.0 / 86400000.0;

void Essayer(const QByteArray &AOctets) {
    const auto f = FormateurJetonFuzz(QString::fromUtf8(AOctets));
    const double lue = f->ReadDateTime();
    Verifier("une date lue est un nombre fini", std::isfinite(lue));
    SansRefus("date relue", [&] {
        f->WriteDateTime(lue);
        const QString ecrite = f->Jeton;
        const double relue = f->ReadDateTime();
        // The text keeps milliseconds: the day count comes back to within one of them.
        Verifier("date relue à la milliseconde", std::fabs(relue - lue) <= Milliseconde);
        f->WriteDateTime(relue);
        VerifierEgaux("date écrite, relue, écrite", ecrite, f->Jeton);
    });
}

QList<QByteArray> Graines() {
    QList<QByteArray> graines;
    for (const double d : {0.0, 1.0, 45000.75, -1.25, 2.0 / 3.0, 2958465.99999, -693593.0}) {
        const auto f = FormateurJetonFuzz();
        f->WriteDateTime(d);
        graines.append(f->Jeton.toUtf8());
        // The same date as written in the time zones farthest from this one.
        const QString date = f->Jeton.left(23);
        if (date.size() == 23)
            for (const char16_t *decalage : {u"+14:00", u"-14:00", u"Z"})
                graines.append((date + QString::fromUtf16(decalage)).toUtf8());
    }
    for (const char *texte : {"2017-09-04T08:30:00.000+02:00", "2017-09-04T06:30:00Z",
                              "2017-09-04T08:30:00", "2017-09-04"})
        graines.append(texte);
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
