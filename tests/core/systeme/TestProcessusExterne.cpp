#include "core/systeme/ProcessusExterne.h"

#include "core/socle/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct CasLigne {
    const char *ligne;
    QStringList arguments;
};

} // namespace

TEST(ProcessusExterne, DecoupageSelonLesReglesDeWindows) {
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
    ASSERT_TRUE(ExecuterProcessusExterne(QStringLiteral("/usr/bin/env"),
                                         QStringLiteral(R"(touch "a b" c\"d)"), dossier.path(),
                                         QString(), true, 1, true, nullptr));
    const QDir d(dossier.path());
    for (int i = 0; i < 200 && !(d.exists("a b") && d.exists("c\"d")); ++i) QThread::msleep(10);
    EXPECT_TRUE(d.exists(QStringLiteral("a b")));
    EXPECT_TRUE(d.exists(QStringLiteral("c\"d")));
    EXPECT_EQ(d.entryList(QDir::Files).size(), 2);
}

TEST(ProcessusExterne, EchecDuLancement) {
    const QString absent = QStringLiteral("/nonexistent/programme-absent");
    EXPECT_FALSE(ExecuterProcessusExterne(absent, QString(), QString(), QString(), false, 1, false,
                                          nullptr));
    try {
        ExecuterProcessusExterne(QStringLiteral("/usr/bin/env"), QString(), QString(),
                                 QStringLiteral("print"), false, 1, true, nullptr);
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Impossible de lancer /usr/bin/env (22 - Argument invalide)."));
    }
}
