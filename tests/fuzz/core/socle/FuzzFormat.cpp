// Message templates: %[index:][-][width][.precision]type with "*" widths, and %%.
//
// Input: one control byte choosing the arguments, then the template.

#include "core/CibleFuzz.h"

#include "core/socle/Format.h"

#include <QChar>
#include <QVariantList>

#include <limits>

namespace {

const QVariantList &Arguments(uint8_t AControle) {
    static const QVariantList listes[] = {
        {},
        {-42, QStringLiteral("é"), 3.5},
        {5, 3, QStringLiteral("abcdef"), 4000000000u, qlonglong(-5000000000), 1e300, QChar(u'x'),
         -1, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.0,
         qulonglong(18446744073709551615ull), QString()},
    };
    // Any control byte is accepted: with four lists, 6 selects list 2. List 0 is empty, so there
    // every conversion lacks its argument.
    return listes[AControle % std::size(listes)];
}

// The template that writes ATexte as it is.
QString Echapper(const QString &ATexte) {
    return QString(ATexte).replace(QStringLiteral("%"), QStringLiteral("%%"));
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    // Invalid UTF-8 becomes replacement characters here, before the comparison, so both sides
    // start from the same decoded text.
    const QString modele = QString::fromUtf8(AOctets.mid(1));
    SansRefus("texte sans argument", [&] {
        VerifierEgaux("texte écrit tel qu'il est", modele, Format(Echapper(modele), {}));
    });
    // Outside SansRefus because an arbitrary template may be refused, for instance "%d" with no
    // argument. The text produced is not checked.
    Format(modele, Arguments(uint8_t(AOctets[0])));
}

QList<QByteArray> Graines() {
    // Templates of the kinds the program's messages use.
    const char *const modeles[] = {
        "%d",
        "%s",
        "%-8s|",
        "%8.3f",
        "%.2n",
        "%e",
        "%x",
        "%.8x",
        "%u",
        "%p",
        "%%",
        "%1:s %0:d",
        "%*d",
        "%-*.*f",
        "%.*s",
        "%10.4e",
        "Le type %s n'est pas une classe",
        "%d%%",
        "%0:s%0:s",
    };
    QList<QByteArray> graines;
    // The bound matches the four lists of Arguments, so each of the 19 templates is tried with
    // each list, giving 76 seeds; a fifth list would need a higher bound.
    for (char c = 0; c < 4; ++c)
        for (const char *m : modeles) graines.append(c + QByteArray(m));
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
