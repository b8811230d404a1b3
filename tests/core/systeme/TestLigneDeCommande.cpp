/*
 * Checks the reading of switches and values from the command line. The arguments are held by the
 * class itself, not by an object, so each test installs its own list before asking anything.
 */
#include "core/systeme/LigneDeCommande.h"

#include <gtest/gtest.h>

namespace {
// Puts a program path in front, as index 0, which ParamCount leaves out.
QStringList Arguments(std::initializer_list<const char *> AArguments) {
    QStringList l{QStringLiteral("/opt/tav/tav")};
    for (const char *a : AArguments) l << QString::fromUtf8(a);
    return l;
}
} // namespace

TEST(LigneDeCommande, LesArgumentsApresDoubleTiretSontInvisibles) {
    TLigneDeCommande::DefinirArguments(Arguments({"-Base", "x", "--", "-Base", "y"}));
    // "--" and what follows it are not counted: two arguments remain of the five, and index 3
    // gives an empty string.
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 2);
    QString v;
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(QStringLiteral("Base"), v));
    EXPECT_EQ(v, QStringLiteral("x"));
    EXPECT_EQ(TLigneDeCommande::ParamStr(0), QStringLiteral("/opt/tav/tav"));
    EXPECT_TRUE(TLigneDeCommande::ParamStr(3).isEmpty());
}

TEST(LigneDeCommande, InterrupteursEtValeurs) {
    // Both "/" and "-" introduce a name. The name must match whole and in the same case, so
    // neither "forcer" nor "Force" finds it.
    TLigneDeCommande::DefinirArguments(Arguments({"/Forcer", "-Contexte", "-Locale", "-Base"}));
    EXPECT_TRUE(TLigneDeCommande::ParametrePresent(QStringLiteral("Forcer")));
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(QStringLiteral("forcer")));
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(QStringLiteral("Force")));

    QString v = QStringLiteral("inchangé");
    // A value is the next argument even when it starts with "-".
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(QStringLiteral("Contexte"), v));
    EXPECT_EQ(v, QStringLiteral("-Locale"));
    // The last usable argument: present, with an empty value.
    EXPECT_TRUE(TLigneDeCommande::ValeurParam(QStringLiteral("Base"), v));
    EXPECT_TRUE(v.isEmpty());
    v = QStringLiteral("inchangé");
    EXPECT_FALSE(TLigneDeCommande::ValeurParam(QStringLiteral("Absent"), v));
    // When the parameter is absent the variable is left alone, so a caller can put a default in it
    // beforehand.
    EXPECT_EQ(v, QStringLiteral("inchangé"));

    // A new list replaces the former one entirely.
    TLigneDeCommande::DefinirArguments(Arguments({}));
    EXPECT_EQ(TLigneDeCommande::ParamCount(), 0);
    EXPECT_FALSE(TLigneDeCommande::ParametrePresent(QStringLiteral("Base")));
}
