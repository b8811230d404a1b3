#include "calc/contrats/CrochetsAffichage.h"

#include <gtest/gtest.h>

// Empty hooks answer as a headless run needs; the current list refreshes (with False) only
// when its kind's option is on and a display is there; the pump calls its hooks around it.
TEST(CrochetsAffichage, SansEtAvecInterface) {
    const TypeCrochetsAffichage avant = CrochetsAffichage();
    CrochetsAffichage() = TypeCrochetsAffichage();
    EXPECT_TRUE(ChangeModeExclusif(true, QStringLiteral("Placement")));
    TraiterMessagesEnAttente();
    GenreListeCourante = 3;
    OptionsParGenreListe.fill(false);
    EXPECT_FALSE(RafraichirListeCourante());

    QStringList appels;
    CrochetsAffichage().AvantMessages = [&] { appels << QStringLiteral("avant"); };
    CrochetsAffichage().PompeMessages = [&] { appels << QStringLiteral("pompe"); };
    CrochetsAffichage().ApresMessages = [&] { appels << QStringLiteral("après"); };
    CrochetsAffichage().RafraichirAffichageListe = [&](bool AArgument) {
        appels << (AArgument ? QStringLiteral("vrai") : QStringLiteral("faux"));
        return true;
    };
    TraiterMessagesEnAttente();
    EXPECT_FALSE(RafraichirListeCourante());
    OptionsParGenreListe[3] = true;
    EXPECT_TRUE(RafraichirListeCourante());
    EXPECT_EQ(appels, QStringList({QStringLiteral("avant"), QStringLiteral("pompe"),
                                   QStringLiteral("après"), QStringLiteral("faux")}));
    GenreListeCourante = 11;
    EXPECT_FALSE(RafraichirListeCourante());
    OptionsParGenreListe.fill(false);
    GenreListeCourante = 0;
    CrochetsAffichage() = avant;
}
