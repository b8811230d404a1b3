#include "school/lieux/TexteRecherche.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TexteRecherche, Normalisation) {
    const struct {
        QString Texte, Attendu;
    } cas[] = {
        {u"Saint-Denis"_s, u"saint denis"_s},
        {u"ÉVRY Çà"_s, u"evry ca"_s},
        {u"Île-d'Ôléron"_s, u"ile oleron"_s},
        // Short articles and prepositions between blanks become one blank.
        {u"Bourg de la Reine"_s, u"bourg la reine"_s},
        {u"Aix les Bains"_s, u"aix bains"_s},
        {u"1(2)3[4]5{6}7<8>9/0\\1|2@3?4,5&6%7~8*9+0^1$2"_s,
         u"1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2"_s},
    };
    for (const auto &c : cas)
        EXPECT_EQ(NormaliserTexteRecherche(c.Texte), c.Attendu) << c.Texte.toStdString();
}

TEST(TexteRecherche, Similitude) {
    const struct {
        QString A, B;
        double Pourcentage;
        bool Similaires;
    } cas[] = {
        {u"Saint-Denis"_s, u"ST DENIS"_s, 50, true},
        {u"Saint-Denis"_s, u"ST DENIS"_s, 100, false},
        // A word is searched anywhere in the other text: "st" lies inside "test".
        {u"st"_s, u"test"_s, 100, true},
        // An optional plural mark after a word without digits.
        {u"Ardenne"_s, u"Ardennes"_s, 100, true},
        {u"75"_s, u"75s"_s, 100, true},
        {u"Lyon"_s, u"Paris"_s, 50, false},
        {QString(), QString(), 50, false},
        // The second pass, words of B in A.
        {u"Paris centre"_s, u"paris"_s, 100, false},
        {u"Aix Provence Marseille"_s, u"aix"_s, 30, true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TextesSimilaires(c.A, c.B, c.Pourcentage), c.Similaires)
            << c.A.toStdString() << " / " << c.B.toStdString() << " " << c.Pourcentage;
}
