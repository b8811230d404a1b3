/*
 * Checks the labels that describe a pupil's attendance over the year, both from a rate and from an
 * enumerated value, and then the unique key of the table of sub-subject averages. The functions
 * and the table are used directly, without a school base.
 */
#include "school/notation/AssiduiteItalienne.h"
#include "school/notation/CalculeMoyenneSousMatiere.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

TEST(AssiduiteItalienne, LibelleSelonTaux) {
    const QString aucune = u"Aucune"_s,
                  troisQuarts = u"A fréquenté l'établissement durant les trois quarts de l'année"_s,
                  moins = u"N'a pas fréquenté l'établissement durant les trois quarts de l'année"_s;
    // The limit of 0.75 is inclusive: 0.75 gives the three-quarters label and 0.7499 the other
    // one. A rate above 1 or a NaN gives "Aucune" and leaves the flag false.
    const struct {
        double taux;
        QString libelle;
        bool moins;
    } cas[] = {
        {0.75, troisQuarts, false}, {1.0, troisQuarts, false},
        {1.01, aucune, false},      {0.7499, moins, true},
        {0.0, moins, true},         {std::numeric_limits<double>::quiet_NaN(), aucune, false},
    };
    for (const auto &c : cas) {
        // Set to the opposite of the expected value, so the check fails if the function leaves its
        // output untouched.
        bool moinsDesTroisQuarts = !c.moins;
        EXPECT_EQ(LibelleAssiduiteSelonTaux(c.taux, moinsDesTroisQuarts), c.libelle) << c.taux;
        EXPECT_EQ(moinsDesTroisQuarts, c.moins) << c.taux;
    }
}

TEST(AssiduiteItalienne, LibellesAllerRetour) {
    // The round trip works only while the four labels stay distinct.
    for (const auto v :
         {taaiNone, taaiAuMoinsles3Quarts, taaiMoinsDes3QuartsAvecDispence, taaiMoinsDes3Quarts})
        EXPECT_EQ(AssiduiteItalienneDeLibelle(LibelleAssiduiteItalienne(v)), v);
    EXPECT_EQ(AssiduiteItalienneDeLibelle(u"aucune"_s), taaiNone);
    // With its trailing blank the text matches no label, and the result falls back to taaiNone.
    EXPECT_EQ(AssiduiteItalienneDeLibelle(u"N'a pas fréquenté l'établissement durant les trois "
                                          u"quarts de l'année "_s),
              taaiNone);
}

TEST(MoyenneSousMatiere, CleUnique) {
    TXiMoyenneSousMatiere t;
    TypeMoyenneSousMatiere r{};
    r.NumeroMatiere = 3;
    r.NumeroSousMatiere = 4;
    r.NumeroGroupe = 0;
    r.NumeroProfesseur = 9;
    r.Notes.AjouterNoteEx(TypeNoteEx{});
    const uint32_t n = t.Creer(r);
    // Stops the test here on failure, because the last check dereferences the row numbered n.
    ASSERT_NE(n, 0u);
    // This table reports a duplicate by returning 0 and does not throw. Subject, sub-subject,
    // group and teacher together form the key, so changing the teacher to 10 is enough for the row
    // to be accepted.
    EXPECT_EQ(t.Creer(r), 0u); // refused by the key
    r.NumeroProfesseur = 10;
    EXPECT_NE(t.Creer(r), 0u);
    EXPECT_EQ(t.NumeroDeCle(3, 4, 0, 9), n);
    EXPECT_EQ(t.NumeroDeCle(3, 4, 1, 9), 0u);
    EXPECT_EQ(t.Get(n)->Notes.Liste().Count(), 1);
}

} // namespace
