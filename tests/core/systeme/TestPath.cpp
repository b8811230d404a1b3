/*
 * Checks the joining of paths, the refusal of names that would leave their folder, the replacement
 * of environment variables and the recognition of a development output folder. Most tests run a
 * table through one static method. Make and Combine let an absolute part win, whereas
 * CombinerNomExterne, meant for names from outside, throws on one.
 */
#include "core/systeme/Path.h"

#include "core/systeme/EnvironnementTemporaire.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

struct CasMake {
    const char *dossier, *nom;
    const char *attendu;
};

TEST(Path, Make) {
    const CasMake cas[] = {
        {"/A", "x.txt", "/A/x.txt"},
        {"/A/", "x.txt", "/A/x.txt"},
        // A name with its own root is kept as it is.
        {"/A", "/D/x.txt", "/D/x.txt"},
        {"", "x.txt", "x.txt"},
    };
    for (const CasMake &c : cas)
        EXPECT_EQ(TPath::Make(QString::fromUtf8(c.dossier), QString::fromUtf8(c.nom)),
                  QString::fromUtf8(c.attendu));
    // With true the result is also normalised: "/A/B/../C/./x" becomes "/A/C/x". A final slash
    // survives this, and a relative result is completed from the current folder.
    EXPECT_EQ(TPath::Make(QStringLiteral("/A/B"), QStringLiteral("../C/./x"), true),
              QStringLiteral("/A/C/x"));
    EXPECT_EQ(TPath::Make(QStringLiteral("/A"), QStringLiteral("B/"), true),
              QStringLiteral("/A/B/"));
    EXPECT_EQ(TPath::Make(QString(), QStringLiteral("x"), true),
              QDir::current().filePath(QStringLiteral("x")));
}

struct CasCombine {
    QStringList parties;
    const char *attendu;
};

TEST(Path, Combine) {
    // Empty parts are skipped, and a slash is added only where the part before does not already
    // end with one.
    const CasCombine cas[] = {
        {{"/A", "", "B/", "c.txt"}, "/A/B/c.txt"},
        // An absolute part restarts the result.
        {{"/A", "/B", "c"}, "/B/c"},
        {{"", ""}, ""},
        {{"a", "b"}, "a/b"},
    };
    for (const CasCombine &c : cas)
        EXPECT_EQ(TPath::Combine(c.parties), QString::fromUtf8(c.attendu));
    for (const char *interdit : {"a\"b", "a<b", "a>b", "a|b", "a\tb"}) {
        try {
            // Reaching the next line means nothing was thrown, which counts as a failure. The
            // message must quote the faulty part alone, not the whole path.
            TPath::Combine({QStringLiteral("/A"), QString::fromUtf8(interdit)});
            ADD_FAILURE() << interdit;
        } catch (const EArgumentException &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(interdit) +
                                       QStringLiteral(" contient des caractères interdits."));
        }
    }
}

TEST(Path, NomsVenusDeLExterieur) {
    EXPECT_EQ(TPath::CombinerNomExterne(QStringLiteral("/base"), QStringLiteral("photo.jpg")),
              QStringLiteral("/base/photo.jpg"));
    // Only a part that is exactly ".." climbs; "..b" is an ordinary name.
    EXPECT_EQ(TPath::CombinerNomExterne(QStringLiteral("/base/"), QStringLiteral("a/..b/c.txt")),
              QStringLiteral("/base/a/..b/c.txt"));
    // "a/../../x" is refused because it ends above the base. Backslashes are treated as separators
    // and "C:" as a root, so names in Windows form are refused as well. An empty name is refused
    // too, as it would designate the base itself.
    for (const char *refuse :
         {"", "../x", "a/../../x", "..", "a\\..\\x", "/etc/passwd", "\\x", "C:x", "a|b"}) {
        SCOPED_TRACE(refuse);
        EXPECT_THROW(TPath::CombinerNomExterne(QStringLiteral("/base"), QString::fromUtf8(refuse)),
                     EArgumentException);
    }
}

TEST(Path, VariablesEtDossiers) {
    TVariablesTemporaires v;
    v.Definir("TAV_ESSAI", QStringLiteral("valeur"));
    // A null value leaves the variable undefined, and its %...% text then stays in the result
    // unchanged.
    v.Definir("TAV_ABSENTE", QString());
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(
                  QStringLiteral("%TAV_ESSAI%/x/%TAV_ABSENTE%/%TAV_ESSAI%")),
              QStringLiteral("valeur/x/%TAV_ABSENTE%/valeur"));
    // A percent sign without a partner is ordinary text.
    EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(QStringLiteral("100%")),
              QStringLiteral("100%"));
    // 301 characters, beyond the classic Windows limit of 260: on this system no prefix is added
    // even so.
    const QString long_ = QStringLiteral("/") + QString(300, u'a');
    EXPECT_EQ(TPath::AjouterExtendedPrefix(long_), long_);
    EXPECT_TRUE(TPath::GetDossierTemporaire().endsWith(u'/'));
    EXPECT_TRUE(TPath::Exists(TPath::GetDossierTemporaire()));
    EXPECT_FALSE(TPath::Exists(QString()));
    EXPECT_EQ(TPath::GetRepertoireModule(true), QFileInfo(TPath::CheminExecutable()).path() + u'/');
    // The flag makes no difference here: both calls give the executable's folder.
    EXPECT_EQ(TPath::GetRepertoireModule(false), TPath::GetRepertoireModule(true));
}

TEST(Path, DossierBinDeDeveloppement) {
    // The expected layout is bin, then configuration, then platform. For "/P/BIN/Debug/Win64/" the
    // folder two levels up is "BIN", accepted in any case and returned as written, while the
    // platform is put in lower case. Otherwise the folder itself is returned with a final slash,
    // and the platform is empty.
    const struct {
        const char *dossier, *nom, *plateforme;
    } cas[] = {
        {"/P/bin/Release/win64", "/P/bin/", "win64"},
        {"/P/BIN/Debug/Win64/", "/P/BIN/", "win64"},
        // The folder two levels above is not a bin folder.
        {"/P/win64", "/P/win64/", ""},
        {"/opt/tav", "/opt/tav/", ""},
    };
    for (const auto &c : cas) {
        TypeNomEtPlateformeDossierBin d;
        d.InitDepuisDossier(QString::fromUtf8(c.dossier));
        EXPECT_EQ(d.Nom, QString::fromUtf8(c.nom));
        EXPECT_EQ(d.Plateforme, QString::fromUtf8(c.plateforme));
    }
}

} // namespace
