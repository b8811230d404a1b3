/*
 * Checks the text dump of a table: one description per column, then one string per cell, with the
 * rows laid end to end in a flat list.
 */
#include "data/tables/coeur/DbgXi.h"
#include "data/tables/coeur/TablesEssai.h"

#include <gtest/gtest.h>

TEST(DbgXi, ColonnesEtLignes) {
    TXiJourDeCycle t;
    TypeJourDeCycle j{};
    j.Ident = 7;
    j.Indice = -2;
    j.ConcerneParDemiPension = true;
    j.NomAffiche = QStringLiteral("Lundi");
    const uint32_t n = t.Ajouter(j);

    const QStringList colonnes = TDbgXi::DescriptionsChamps(t);
    ASSERT_EQ(colonnes.size(), 7);
    EXPECT_EQ(colonnes[0], QStringLiteral("Numero @0 : tkInteger"));
    EXPECT_EQ(colonnes[1], QStringLiteral("Ident @0 : tkInteger"));
    EXPECT_EQ(colonnes[2], QStringLiteral("Indice @4 : tkInteger"));
    EXPECT_TRUE(colonnes[6].startsWith(QStringLiteral("NomAffiche @16 : ")))
        << colonnes[6].toStdString();

    // Seven strings per row, the row number first: n gives 1, 7, -2 and so on, while 0 and n + 1
    // hold no row, so each gives its number followed by six "<>".
    const QStringList lignes = TDbgXi::ValeursArticles(t, {n, 0, n + 1});
    ASSERT_EQ(lignes.size(), 3 * 7);
    EXPECT_EQ(lignes.mid(0, 3),
              (QStringList{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("-2")}));
    EXPECT_EQ(lignes[6], QStringLiteral("Lundi"));
    EXPECT_EQ(lignes.mid(7),
              (QStringList{QStringLiteral("0")} + QStringList(6, QStringLiteral("<>")) +
               QStringList{QStringLiteral("2")} + QStringList(6, QStringLiteral("<>"))));
}
