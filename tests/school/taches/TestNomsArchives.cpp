#include "school/taches/NomsArchives.h"

#include "core/dates/DateHeure.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TDateTime Moment(int AAnnee, int AMois, int AJour, int AHeure, int AMinute) {
    return QDateTimeEnDateTime(QDateTime(QDate(AAnnee, AMois, AJour), QTime(AHeure, AMinute)));
}

TEST(NomsArchives, NomArchive) {
    EXPECT_EQ(NomArchive(QStringLiteral("/bases/College.tav"), Moment(2018, 7, 4, 14, 5)),
              QStringLiteral("/bases/College_20180704_14h05.arch.zip"));
    EXPECT_EQ(NomArchive(QStringLiteral("/bases.v2/College"), Moment(2018, 12, 31, 0, 0)),
              QStringLiteral("/bases.v2/College_20181231_00h00.arch.zip"));
}

TEST(NomsArchives, DecomposerNomArchive) {
    struct Cas {
        const char *nom;
        bool ok;
        const char *prefixe;
    };
    const Cas cas[] = {
        {"College_20180704_14h05.arch.zip", true, "College"},
        {"College_20180704_14h05.ARCH.ZIP", true, "College"},
        {"Mon_college_20180704_14h05.arch.zip", true, "Mon_college"},
        {"College_2018074_14h05.arch.zip", false, nullptr}, // seven date digits
        {"College_20181304_14h05.arch.zip", false,
         nullptr}, // month 13: the pattern passes, the date does not
        {"College_20180231_14h05.arch.zip", false, nullptr},
        {"College_20180704_24h05.arch.zip", false, nullptr},
        {"_20180704_14h05.arch.zip", false, nullptr}, // 15 characters only
        {"College_20180704_14h05.zip", false, nullptr},
        {"College_20180704-14h05.arch.zip", false, nullptr},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        QString prefixe, suffixe;
        TDateTime date = 0;
        ASSERT_EQ(DecomposerNomArchive(QString::fromLatin1(c.nom), prefixe, suffixe, date), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(prefixe, QString::fromLatin1(c.prefixe));
        EXPECT_EQ(suffixe, QStringLiteral("_20180704_14h05"));
        EXPECT_DOUBLE_EQ(date, Moment(2018, 7, 4, 14, 5));
    }
    EXPECT_TRUE(EstNomArchive(QStringLiteral("x.Arch.Zip")));
    EXPECT_FALSE(EstNomArchive(QStringLiteral("x.arch.zip.old")));
}

} // namespace
