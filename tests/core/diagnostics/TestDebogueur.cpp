/*
 * Tests the debugger output, the call stack texts and the two developer checks that use both.
 * Exported functions kept out of line give the stack a first frame whose name a test can predict,
 * and a function local to this file gives one without a name. The debugger output and the library
 * options are shared by the whole program, so tests that change them hold a local guard object
 * that puts the old value back when the test ends, even after a failed ASSERT.
 */
#include "core/diagnostics/Assertions.h"
#include "core/diagnostics/Debogueur.h"
#include "core/diagnostics/PileAppels.h"
#include "core/objets/MessagesTest.h"
#include "core/options/OptionsLibrairies.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

// Outside any anonymous namespace, so that the program exports its name.
__attribute__((noinline)) QStringList FonctionDeTestPile(int32_t AProfondeur, int32_t ASauter) {
    // Frame 0 of the result is this function itself, so ASauter = 1 makes the list begin at its
    // caller.
    return PileDAppels(AProfondeur, ASauter);
}

// The signature is part of an expected text, "AppelantDAssertion(QString const&)+0x": renaming
// this function or changing its parameter breaks that test.
__attribute__((noinline)) void AppelantDAssertion(const QString &ATexte) {
    AssertionDeveloppeur(ATexte);
}

__attribute__((noinline)) void AppelantDeControle(bool ACondition, int32_t AProfondeur) {
    ControleDebug(QStringLiteral("contrôle"), ACondition, AProfondeur);
}

namespace {

// Internal linkage keeps this name out of the exported symbols, so its frame can show only the
// module and an offset.
__attribute__((noinline)) QStringList FonctionLocale() { return PileDAppels(1); }

// Debugger output caught for one test.
class TSortieCapturee {
public:
    QStringList Lignes;
    // Lignes is declared before FAncienne and so exists before the output is redirected to it. The
    // lambda keeps this, so the object must stay in place while it is installed.
    TSortieCapturee()
        : FAncienne(DefinirSortieDebogueur([this](const QString &ALigne) { Lignes << ALigne; })) {}
    ~TSortieCapturee() { DefinirSortieDebogueur(FAncienne); }

private:
    TSortieDebogueur FAncienne;
};

// The options changed by a test, given back afterwards.
class TOptionsLibrairiesTemporaires {
public:
    ~TOptionsLibrairiesTemporaires() { OptionsLibrairies = FAnciennes; }

private:
    // The copy is taken on construction, so the guard must be declared before the first change of
    // an option.
    TypeOptionsLibrairies FAnciennes = OptionsLibrairies;
};

TEST(Debogueur, DebogueurAttacheSelonTracerPid) {
    // The number decides: 0 means no debugger, 4242 or 17 means one. Blanks separate as well as a
    // tab, and a missing or unreadable number counts as no debugger.
    const struct {
        const char *statut;
        bool attache;
    } cas[] = {
        {"Name:\ttav\nTracerPid:\t0\nUid:\t1000\n", false},
        {"Name:\ttav\nTracerPid:\t4242\nUid:\t1000\n", true},
        {"TracerPid:    17", true},
        {"Name:\ttav\n", false},
        {"TracerPid:\tx\n", false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(DebogueurAttacheSelonStatut(c.statut), c.attache) << c.statut;
    // The tests do not run under a debugger: a break request changes nothing.
    EXPECT_FALSE(DebogueurAttache());
    PointArretDebogueur();
}

TEST(Debogueur, UneLigneParTrace) {
    TSortieCapturee sortie;
    TraceDebogueur(QStringLiteral("a"));
    TraceDebogueur(QStringLiteral("b\r\n"));
    TraceDebogueur(QStringLiteral("c\n"));
    TraceDebogueur(QStringLiteral("d\n\n"));
    // One line ending at most is removed from each text: "b\r\n" loses both characters, "d\n\n"
    // keeps its first \n.
    EXPECT_EQ(sortie.Lignes, (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                          QStringLiteral("c"), QStringLiteral("d\n")}));
}

TEST(PileAppels, NomsDemanglesProfondeurEtCadresSautes) {
    const QStringList pile = FonctionDeTestPile(-1, 0);
    ASSERT_GE(pile.size(), 3);
    EXPECT_TRUE(pile[0].startsWith(QStringLiteral("FonctionDeTestPile(int, int)+0x")))
        << pile[0].toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\(tav_tests_core\\+0x[0-9a-f]+\\)$"))
                    .match(pile[0])
                    .hasMatch())
        << pile[0].toStdString();
    EXPECT_EQ(FonctionDeTestPile(2, 0).size(), 2);
    // Two calls from different places in this test have different offsets, so only the text before
    // the first '+' can be compared.
    const auto fonction = [](const QString &ACadre) { return ACadre.section(u'+', 0, 0); };
    EXPECT_EQ(fonction(FonctionDeTestPile(1, 1).value(0)), fonction(pile[1]));
    // A function the program does not export: its place in the module only.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tav_tests_core\\+0x[0-9a-f]+$"))
                    .match(FonctionLocale().value(0))
                    .hasMatch())
        << FonctionLocale().value(0).toStdString();
    // Three frames are joined by two line endings, with none after the last.
    EXPECT_EQ(TextePileDAppels(3).count(QStringLiteral("\r\n")), 2);
}

TEST(AssertionDeveloppeur, SelonLOptionDuThread) {
    const TOptionsLibrairiesTemporaires options;
    TMessagesCaptures boites;
    TSortieCapturee sortie;
    auto &assertions = OptionsLibrairies.assertions;

    AppelantDAssertion(QStringLiteral("standard"));
    EXPECT_TRUE(boites.Boites.isEmpty());
    EXPECT_TRUE(sortie.Lignes.isEmpty());

    assertions.OptionAssertThreadPrincipal = cAssertDialogue;
    AppelantDAssertion(QStringLiteral("dialogue"));
    ASSERT_EQ(boites.Boites.size(), 1);
    const TBoiteCapturee boite = boites.Boites[0];
    // The stack begins at the caller of the assertion, without the frames of the assertion code
    // itself, after one empty line.
    EXPECT_TRUE(boite.Message.startsWith(
        QStringLiteral("dialogue\r\n\r\nAppelantDAssertion(QString const&)+0x")))
        << boite.Message.toStdString();
    EXPECT_EQ(boite.Boutons, BoutonMessageOK);
    EXPECT_EQ(sortie.Lignes, QStringList{boite.Message});

    // No debugger: the break is ignored, the text still reaches the debugger output.
    assertions.OptionAssertThreadPrincipal = cAssertAsmInt3;
    AppelantDAssertion(QStringLiteral("point d'arrêt"));
    EXPECT_EQ(boites.Boites.size(), 1);
    EXPECT_EQ(sortie.Lignes.size(), 2);

    // Another thread follows its own option, and shows no box.
    assertions.OptionAssertThreadPrincipal = cAssertStd;
    // The join makes the other thread's work finish before the captured lines are read, since the
    // list has no lock.
    std::thread([] { AppelantDAssertion(QStringLiteral("autre, standard")); }).join();
    EXPECT_EQ(sortie.Lignes.size(), 2);
    assertions.OptionAssertAutreThread = cAssertDialogue;
    std::thread([] { AppelantDAssertion(QStringLiteral("autre")); }).join();
    EXPECT_EQ(boites.Boites.size(), 1);
    ASSERT_EQ(sortie.Lignes.size(), 3);
    EXPECT_TRUE(sortie.Lignes[2].startsWith(QStringLiteral("autre\r\n")));
}

TEST(ControleDebug, BoiteDebugSeulementEnModeDeveloppeur) {
    const TOptionsLibrairiesTemporaires options;
    TMessagesCaptures boites(ReponseMessageAnnuler);
    AppelantDeControle(true, -1);
    EXPECT_TRUE(boites.Boites.isEmpty());
    OptionsLibrairies.debug = true;
    // The box appears when the condition is true, the reverse of an assertion.
    AppelantDeControle(false, -1);
    EXPECT_TRUE(boites.Boites.isEmpty());
    AppelantDeControle(true, 2);
    ASSERT_EQ(boites.Boites.size(), 1);
    const TBoiteCapturee &boite = boites.Boites[0];
    EXPECT_EQ(boite.Titre, QStringLiteral("DEBUG"));
    EXPECT_EQ(boite.Boutons, BoutonMessageOK | BoutonMessageAnnuler);
    const QStringList lignes = boite.Message.split(QStringLiteral("\r\n"));
    // The text, an empty line and the two frames asked for make four lines.
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_EQ(lignes[0], QStringLiteral("contrôle"));
    EXPECT_TRUE(lignes[1].isEmpty());
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("AppelantDeControle(bool, int)+0x")));
    // OK without a debugger goes on.
    boites.Reponse = ReponseMessageOK;
    AppelantDeControle(true, 1);
    EXPECT_EQ(boites.Boites.size(), 2);
}

} // namespace
