/*
 * Checks which country fields must be unique and how rows are found by code, nationality and name.
 * One table is filled step by step, and the searches then rely on the rows that were accepted.
 */
#include "school/lieux/Pays.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Pays, UnicitesEtRecherches) {
    TXiPays t;
    const uint32_t fr = t.Creer(TypePays{0, u"FR"_s, u"France"_s, u"Française"_s});
    // The same nationality is refused, the same code accepted.
    EXPECT_THROW(t.Creer(TypePays{0, u"FX"_s, u"France métropolitaine"_s, u"Française"_s}),
                 EExceptionCreationImpossible);
    // The name is unique by itself: a new code and a new nationality do not save this row.
    EXPECT_THROW(t.Creer(TypePays{0, u"FX"_s, u"France"_s, u"Autre"_s}),
                 EExceptionCreationImpossible);
    const uint32_t re = t.Creer(TypePays{0, u"FR"_s, u"Réunion"_s, u"Réunionnaise"_s});
    // Two rows now carry "FR"; the search is expected to give the first one created.
    EXPECT_EQ(t.NumeroDeCode(u"FR"_s), fr);
    EXPECT_EQ(t.NumeroDeCode(u"DE"_s), 0u);
    EXPECT_EQ(t.NumeroDeNationalite(u"Réunionnaise"_s), re);

    const struct {
        QString Nom;
        bool SansCasseNiAccents;
        uint32_t Attendu;
    } cas[] = {
        {u"Réunion"_s, false, re},
        {u"REUNION"_s, false, 0},
        {u"REUNION"_s, true, re},
        {u"Allemagne"_s, true, 0},
    };
    // "REUNION" finds "Réunion" only when the flag is set; an absent name gives 0 either way.
    for (const auto &c : cas)
        EXPECT_EQ(t.RechercherPays(c.Nom, c.SansCasseNiAccents), c.Attendu)
            << c.Nom.toStdString() << " " << c.SansCasseNiAccents;
    EXPECT_EQ(t.NumeroDeNom(u"France"_s), fr);
    EXPECT_EQ(t.GetNom(re), u"Réunion"_s);
    EXPECT_EQ(t.GetCode(re), u"FR"_s);
    EXPECT_EQ(t.GetNom(99), QString());
}
