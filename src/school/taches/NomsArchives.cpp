/*
 * Turns a base path and a moment into an archive path, and reads prefix and moment back from such
 * a name. The two directions share one layout: the format string in NomArchive and the pattern,
 * offsets and length in DecomposerNomArchive describe the same characters, so a change to one
 * needs the same change in the others.
 */
#include "school/taches/NomsArchives.h"

#include "core/dates/DateHeure.h"
#include "core/socle/Format.h"
#include "core/texte/ExpressionReguliere.h"

#include <QDateTime>

namespace {

const QString ExtensionArchive = QStringLiteral(".arch.zip");
// Length of a stamp such as "_20240305_14h07": 1 + 8 + 1 + 5 characters.
constexpr int LongueurSuffixe = 15;

} // namespace

QString NomArchive(const QString &ACheminBase, TDateTime AMoment) {
    // A dot counts only after the last slash: "/a.b/ecole" keeps its whole path, "/a.b/ecole.tav"
    // loses ".tav". With neither sign both searches give -1 and the path stays whole.
    const qsizetype point = ACheminBase.lastIndexOf(u'.');
    const QString sansExtension =
        point > ACheminBase.lastIndexOf(u'/') ? ACheminBase.left(point) : ACheminBase;
    const QDateTime moment = DateTimeEnQDateTime(AMoment);
    const QDate d = moment.date();
    const QTime t = moment.time();
    return Format(QStringLiteral("%0:s_%1:.4d%2:.2d%3:.2d_%4:.2d%5:s%6:.2d%7:s"), sansExtension,
                  d.year(), d.month(), d.day(), t.hour(), QStringLiteral("h"), t.minute(),
                  ExtensionArchive);
}

QString NomArchive(const QString &ACheminBase) { return NomArchive(ACheminBase, Maintenant()); }

bool EstNomArchive(const QString &ANom) {
    return ANom.endsWith(ExtensionArchive, Qt::CaseInsensitive);
}

bool DecomposerNomArchive(const QString &ANom, QString &APrefixe, QString &ASuffixe,
                          TDateTime &ADate) {
    if (!EstNomArchive(ANom)) return false;
    const QString reste = ANom.left(ANom.size() - ExtensionArchive.size());
    // "<=" also refuses a name made of the stamp alone, so an accepted prefix is never empty.
    if (reste.size() <= LongueurSuffixe) return false;
    const QString suffixe = reste.right(LongueurSuffixe);
    static const TExpressionReguliere motif(
        QStringLiteral("^_[1-9][0-9][0-9][0-9][0-1][0-9][0-3][0-9]_[0-2][0-9]h[0-5][0-9]$"));
    if (!motif.Correspond(suffixe)) return false;
    const QDate date(suffixe.mid(1, 4).toInt(), suffixe.mid(5, 2).toInt(),
                     suffixe.mid(7, 2).toInt());
    const QTime heure(suffixe.mid(10, 2).toInt(), suffixe.mid(13, 2).toInt());
    // The pattern still lets through month 19, 31 February or 29h, which only these checks refuse.
    // The output parameters are written after them, so a false result leaves the caller's values
    // untouched.
    if (!date.isValid() || !heure.isValid()) return false;
    APrefixe = reste.left(reste.size() - LongueurSuffixe);
    ASuffixe = suffixe;
    ADate = QDateTimeEnDateTime(QDateTime(date, heure));
    return true;
}
