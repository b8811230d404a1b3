/*
 * Checks that a page statistics row is unique by tab, space and day taken together, and that the
 * run-time description of the tab enumeration keeps each name at the index equal to its value. The
 * first test writes rows into a fresh base, while the second reads type information only and needs
 * no base.
 */
#include "school/communication/StatsPageInternet.h"

#include "school/BaseEcoleEssai.h"

#include "core/serialisation/InfoType.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/types/GenreEspace.h"
#include "school/types/GenreOngletInternet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(StatsPageInternet, UneLigneParPageEspaceEtJour) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiStatsPageInternet &s = *base->XiStatsPageInternet;
    const auto stats = [&](TypeGenreOngletInternet AOnglet, TypeGenreEspace AEspace, double ADate) {
        return s.Creer(TypeStatsPageInternet{0, AOnglet, AEspace, ADate, 3, 2, 0.01});
    };
    // Sets the reference key. The next three calls each change one part of it and are accepted;
    // the last repeats all three parts and is refused.
    stats(Onglet_Menus, Espace_Parent, 46000);
    EXPECT_NE(stats(Onglet_Menus, Espace_Eleve, 46000), 0u);
    EXPECT_NE(stats(Onglet_Menus, Espace_Parent, 46001), 0u);
    EXPECT_NE(stats(Onglet_Agenda, Espace_Parent, 46000), 0u);
    EXPECT_THROW(stats(Onglet_Menus, Espace_Parent, 46000), EExceptionCreationImpossible);
}

TEST(StatsPageInternet, NomsDesOnglets) {
    const TInfoType *info = InfoType<TypeGenreOngletInternet>();
    ASSERT_EQ(info->NomsValeurs.size(), 229);
    // Names are indexed from 0, so a maximum of 228 goes with 229 entries.
    EXPECT_EQ(info->Maximum, 228);
    const struct {
        int Numero;
        const char16_t *Nom;
    } cas[] = {{0, u"Onglet_General_Racine"},
               {10, u"Onglet_Menus"},
               {1, u"Onglet_1"},
               {227, u"Onglet_BulletinAnneesPrec_Note"},
               {228, u"Onglet_BulletinAnneesPrec_Competence"}};
    for (const auto &c : cas) EXPECT_EQ(info->NomsValeurs[c.Numero], QString::fromUtf16(c.Nom));
}
