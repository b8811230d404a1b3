/*
 * Checks the ordered lists of language identifiers: their text form, their reading from locale
 * names, and the merging of thread, process and user preferences. The user's languages come from
 * environment variables, which the fixture sets for each test. Process and thread languages and
 * the restrictions flag are global state, so the fixture puts them back afterwards.
 */
#include "core/systeme/LanguesPreferees.h"

#include "core/systeme/EnvironnementTemporaire.h"
#include "core/texte/RestrictionsApiWindows.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(LanguesPreferees, FormeTexte) {
    // Each identifier is four hexadecimal digits ended by a null character, and one more null ends
    // the list. An empty list is therefore two nulls.
    const QString mui = ListeVersMui({0x040C, 0x0409});
    EXPECT_EQ(mui,
              QStringLiteral("040C") + QChar(0) + QStringLiteral("0409") + QChar(0) + QChar(0));
    EXPECT_EQ(MuiVersListe(mui, 2), (TListeLangues{0x040C, 0x0409}));
    EXPECT_EQ(ListeVersMui({}), QString(2, QChar(0)));
    EXPECT_TRUE(MuiVersListe(ListeVersMui({}), 0).isEmpty());
    EXPECT_EQ(ListeVersMui({0x0C0A}), QStringLiteral("0C0A") + QChar(0) + QChar(0));
}

TEST(LanguesPreferees, NomsDeLocales) {
    // Encoding and modifier are ignored, and "-" separates as "_" does. A country not known for
    // its language falls back to the language's main identifier: fr_LU gives 0x040C, as fr_FR
    // does. An unknown language gives 0.
    const struct {
        const char *nom;
        uint16_t id;
    } cas[] = {{"fr_FR.UTF-8", 0x040C},
               {"fr_BE", 0x080C},
               {"fr_LU", 0x040C},
               {"de-CH", 0x0807},
               {"it", 0x0410},
               {"en_GB.UTF-8@euro", 0x0809},
               {"C", 0},
               {"", 0},
               {"xx_YY", 0}};
    for (const auto &c : cas) EXPECT_EQ(IdentifiantLangue(QString::fromUtf8(c.nom)), c.id) << c.nom;
}

class LanguesPrefereesEnv : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the flag is saved, so that the value kept for TearDown is the one set here.
        DefinirRestrictionsApiWindows();
        FAvecProcessus = RestrictionsApiWindows.PreferencesLinguistiquesProcessus;
        FVariables.Definir("LANGUAGE", QStringLiteral("it:en_GB"));
        FVariables.Definir("LC_ALL", QString());
        FVariables.Definir("LC_MESSAGES", QString());
        FVariables.Definir("LANG", QStringLiteral("fr_FR.UTF-8"));
    }
    void TearDown() override {
        // Cleared twice, because the flag decides where this call stores its list: with the flag
        // off it goes to the thread, as the last test shows. One call acts under the test's flag,
        // the other under the restored one.
        DefinirLanguesProcessus({});
        DefinirLanguesThread({});
        RestrictionsApiWindows.PreferencesLinguistiquesProcessus = FAvecProcessus;
        DefinirLanguesProcessus({});
    }
    TVariablesTemporaires FVariables;
    bool FAvecProcessus = true;
};

TEST_F(LanguesPrefereesEnv, ThreadProcessusPuisUtilisateur) {
    EXPECT_EQ(LanguesUtilisateur(), (TListeLangues{0x0410, 0x0809, 0x040C}));
    EXPECT_EQ(LangueParDefautUtilisateur(), 0x0410);
    DefinirLanguesProcessus({0x0407, 0x040C});
    DefinirLanguesThread({0x0413});
    EXPECT_EQ(LireLanguesThread(), TListeLangues{0x0413});
    // Thread first, then process, then user. 0x040C is in both the process and user lists and is
    // kept once, at its first place.
    EXPECT_EQ(LanguesPreferees(), (TListeLangues{0x0413, 0x0407, 0x040C, 0x0410, 0x0809}));
    // Another thread has no languages of its own.
    TListeLangues autre;
    std::thread([&] { autre = LanguesPreferees(); }).join();
    EXPECT_EQ(autre, (TListeLangues{0x0407, 0x040C, 0x0410, 0x0809}));
}

TEST_F(LanguesPrefereesEnv, SansLangueConnue) {
    FVariables.Definir("LANGUAGE", QString());
    FVariables.Definir("LANG", QStringLiteral("C.UTF-8"));
    // With no known language anywhere, the result is French, followed by its neutral form: 0x040C
    // without its country bits is 0x000C.
    EXPECT_EQ(LanguesPreferees(), (TListeLangues{0x040C, 0x000C}));
}

TEST_F(LanguesPrefereesEnv, SansReglageDuProcessus) {
    RestrictionsApiWindows.PreferencesLinguistiquesProcessus = false;
    DefinirLanguesProcessus({0x080C, 0x0813});
    EXPECT_EQ(LireLanguesThread(), (TListeLangues{0x080C, 0x0813}));
    // Here each identifier is followed by its neutral form, 0x0813 by 0x0013, and then the two
    // come again without them. Only the first six entries are compared; the user's languages are
    // not.
    EXPECT_EQ(LanguesPreferees().mid(0, 6),
              (TListeLangues{0x080C, 0x000C, 0x0813, 0x0013, 0x080C, 0x0813}));
}

} // namespace
