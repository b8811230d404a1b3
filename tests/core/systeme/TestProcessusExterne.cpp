/*
 * Checks how external programs and documents are launched, judging by the files they leave in
 * temporary folders. Small shell scripts play the programs: one named xdg-open, placed first on
 * PATH, records its argument in "ouvert", while others leave an empty "lance" if they run.
 * Launches are not waited on by the call, so the tests poll for the expected file before they
 * assert that an unwanted one is absent. PATH belongs to the whole process, so the fixture saves
 * it before the change and puts it back afterwards.
 */
#include "core/systeme/ProcessusExterne.h"

#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Returns void because ASSERT_TRUE contains a bare return. A failed open leaves this helper only;
// the calling test goes on with the failure recorded. The execute right is given after the file is
// closed.
void EcrireScript(const QString &AChemin, const QByteArray &ACorps) {
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + ACorps + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Polls 200 times at 10 ms, so it gives up after about two seconds, and returns early as soon as
// the file exists. The last check decides the result, which covers a file that appears during the
// final sleep.
bool AttendreFichier(const QString &AChemin) {
    for (int i = 0; i < 200 && !QFile::exists(AChemin); ++i) QThread::msleep(10);
    return QFile::exists(AChemin);
}

// A desktop opener of our own first on PATH: it writes what it was asked to open to
// "ouvert"; the scripts "lance" writes "lance" when it is run.
class ProcessusExterneOuvreur : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_TRUE(QDir(FDossier.path()).mkpath(QStringLiteral("bin")));
        EcrireScript(Chemin("bin/xdg-open"),
                     "printf '%s' \"$1\" > '" + QFile::encodeName(Chemin("ouvert")) + "'");
        FPathAvant = qgetenv("PATH");
        // The former PATH stays behind our folder, so other commands are still found while
        // xdg-open resolves to the script.
        qputenv("PATH", QFile::encodeName(Chemin("bin")) + ':' + FPathAvant);
    }
    void TearDown() override { qputenv("PATH", FPathAvant); }

    QString Chemin(const QString &ANom) const { return FDossier.filePath(ANom); }
    void EcrireLance(const QString &AChemin) {
        // The ":" command does nothing and the redirection creates an empty file, so its mere
        // existence is the proof of a run.
        EcrireScript(AChemin, ": > '" + QFile::encodeName(Chemin("lance")) + "'");
    }
    // A missing file gives a null string, so a comparison with a real address fails rather than
    // stops the test.
    QString Ouvert() const {
        QFile f(Chemin(QStringLiteral("ouvert")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The folder and its contents are removed with the fixture. GoogleTest builds a new fixture
    // for each test, so no "ouvert" or "lance" survives from one test to the next.
    QTemporaryDir FDossier;
    QByteArray FPathAvant;
};

struct CasLigne {
    const char *ligne;
    QStringList arguments;
};

} // namespace

TEST(ProcessusExterne, DecoupageSelonLesReglesDeWindows) {
    // Backslashes are special only before a quote. In a\\"b c" two of them give one backslash and
    // the quote opens a group, hence a\b c; in a\\\"b the third escapes the quote, hence a\"b. In
    // a\\b they stay as they are. A doubled quote inside a group gives one quote, and an unclosed
    // group runs to the end of the line.
    const CasLigne cas[] = {
        {"", {}},
        {"  a   b\t c ", {"a", "b", "c"}},
        {R"("a b" c\"d)", {"a b", "c\"d"}},
        {R"("")", {""}},
        {R"(a\\b c\\\\)", {"a\\\\b", "c\\\\\\\\"}},
        {R"(a\\"b c" d)", {"a\\b c", "d"}},
        {R"(a\\\"b)", {"a\\\"b"}},
        {R"("x ""y"" z")", {"x \"y\" z"}},
        {R"(pre"fixe"suite)", {"prefixesuite"}},
        {R"("non fermé)", {"non fermé"}},
    };
    for (const CasLigne &c : cas)
        EXPECT_EQ(DecouperLigneDeCommande(QString::fromUtf8(c.ligne)), c.arguments) << c.ligne;
}

// The arguments reach the program as the rules split them, in the working folder given.
TEST(ProcessusExterne, ArgumentsEtDossierDuProgramme) {
    QTemporaryDir dossier;
    // The env program runs touch, which creates one file per argument it receives, relative to its
    // working folder. The file names therefore show both the split and the folder.
    ASSERT_TRUE(ExecuterProcessusExterne(QStringLiteral("/usr/bin/env"),
                                         QStringLiteral(R"(touch "a b" c\"d)"), dossier.path(),
                                         QString(), true, 1, true, nullptr));
    const QDir d(dossier.path());
    for (int i = 0; i < 200 && !(d.exists("a b") && d.exists("c\"d")); ++i) QThread::msleep(10);
    EXPECT_TRUE(d.exists(QStringLiteral("a b")));
    EXPECT_TRUE(d.exists(QStringLiteral("c\"d")));
    // The exact count excludes stray pieces: a split at the space inside the quotes would leave
    // "a" and "b" instead of "a b".
    EXPECT_EQ(d.entryList(QDir::Files).size(), 2);
}

TEST(ProcessusExterne, EchecDuLancement) {
    const QString absent = QStringLiteral("/nonexistent/programme-absent");
    EXPECT_FALSE(ExecuterProcessusExterne(absent, QString(), QString(), QString(), false, 1, false,
                                          nullptr));
    try {
        // With the seventh argument true the failure comes as an exception; the call above passes
        // false and gets a false result. Error 22 is EINVAL.
        ExecuterProcessusExterne(QStringLiteral("/usr/bin/env"), QString(), QString(),
                                 QStringLiteral("print"), false, 1, true, nullptr);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible de lancer /usr/bin/env (22 - Argument invalide)."));
    }
}

// A document with the execute right, opened without parameters, is shown, never run.
TEST_F(ProcessusExterneOuvreur, DocumentExecutableOuvertSansEtreLance) {
    const QString document = Chemin(QStringLiteral("document.txt"));
    // The document is itself a runnable script, so a launch by mistake would leave "lance" behind.
    EcrireLance(document);
    const std::function<void()> ouvertures[] = {
        [&] {
            EXPECT_TRUE(ExecuterProcessusExterne(document, QString(), QString(),
                                                 QStringLiteral("open"), false, 1, true, nullptr));
        },
        [&] { OuvrirAdresse(document); },
    };
    for (const std::function<void()> &ouvrir : ouvertures) {
        // Without this removal the second way of opening would pass on the file left by the first.
        QFile::remove(Chemin(QStringLiteral("ouvert")));
        ouvrir();
        ASSERT_TRUE(AttendreFichier(Chemin(QStringLiteral("ouvert"))));
        EXPECT_EQ(Ouvert(), document);
        EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("lance"))));
    }
}

// An address goes to the opener even when the working folder holds a program at the path it
// reads as; a relative folder of PATH is not searched.
TEST_F(ProcessusExterneOuvreur, AdresseEtPathRelatif) {
    const QString adresse = QStringLiteral("https://exemple/programme");
    // Read as a path, the double slash of the address collapses to one, so the trap must sit under
    // a folder named "https:".
    ASSERT_TRUE(QDir(FDossier.path()).mkpath(QStringLiteral("https:/exemple")));
    EcrireLance(Chemin(QStringLiteral("https:/exemple/programme")));
    EXPECT_TRUE(ExecuterProcessusExterne(adresse, QString(), FDossier.path(), QString(), true, 1,
                                         true, nullptr));
    ASSERT_TRUE(AttendreFichier(Chemin(QStringLiteral("ouvert"))));
    EXPECT_EQ(Ouvert(), adresse);
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("lance"))));

    ASSERT_TRUE(QDir(FDossier.path()).mkpath(QStringLiteral("relatif")));
    EcrireLance(Chemin(QStringLiteral("relatif/programme-essai")));
    // The entry is computed from the current folder, so it does lead to the script if a search
    // follows it. TearDown restores PATH.
    qputenv("PATH", QFile::encodeName(QDir::current().relativeFilePath(Chemin("relatif"))) + ':' +
                        QFile::encodeName(Chemin("bin")));
    EXPECT_FALSE(ExecuterProcessusExterne(QStringLiteral("programme-essai"), QString(), QString(),
                                          QString(), true, 1, false, nullptr));
    // An absence cannot be polled for; the pause gives a script started by mistake time to leave
    // its mark.
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(Chemin(QStringLiteral("lance"))));
}
