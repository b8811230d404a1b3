/*
 * Checks how meals and boarding are worked out from a regime's label, then how the table answers
 * questions on stored regimes. The first test needs no table, as CompleterGenreRegime is static
 * and works on the record it is given.
 */
#include "school/eleves/RegimeEleve.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Meals and boarding are decided separately: "Demi interne" boards without any meal, while
// "Interne externe" has two meals and does not board. Case and outer spaces do not matter, but
// accents do: "Interne hébergé" boards and "Interne heberge" does not.
TEST(RegimeEleve, CompleterGenreRegime) {
    const struct {
        QString libelle;
        TypeRepasEleve repas;
        bool internat;
    } cas[] = {
        {u"Demi-pensionnaire"_s, {RepasMidi}, false},
        {u"INTERNE"_s, {RepasMidi, RepasSoir}, true},
        {u" Interne externé "_s, {RepasMidi, RepasSoir}, true},
        {u"Interne externe"_s, {RepasMidi, RepasSoir}, false},
        {u"Interne hébergé"_s, {RepasMidi, RepasSoir}, true},
        {u"Interne heberge"_s, {RepasMidi, RepasSoir}, false},
        {u"Demi interne"_s, {}, true},
        {u"Demi-pensionnaire hors établissement"_s, {}, false},
        {u"Externe"_s, {}, false},
        {u"Demi-pension"_s, {}, false},
        {u"  "_s, {}, false},
    };
    for (const auto &c : cas) {
        TypeRegimeEleve r{};
        r.LibelleLong = c.libelle;
        TXiRegimeEleve::CompleterGenreRegime(r);
        EXPECT_EQ(r.GenreRegime, c.repas) << c.libelle.toStdString();
        EXPECT_EQ(r.Internat, c.internat) << c.libelle.toStdString();
    }
    // Meals already set: nothing changes, whatever the label.
    TypeRegimeEleve r{};
    r.LibelleLong = u"Interne"_s;
    // With no meals set, this label would give both meals and boarding; the evening meal already
    // present blocks both.
    r.GenreRegime = {RepasSoir};
    TXiRegimeEleve::CompleterGenreRegime(r);
    EXPECT_EQ(r.GenreRegime, TypeRepasEleve{RepasSoir});
    EXPECT_FALSE(r.Internat);
}

TEST(RegimeEleve, RepasEtLibelles) {
    TXiRegimeEleve t;
    TypeRegimeEleve r{};
    r.LibelleLong = u"Interne"_s;
    r.GenreRegime = TypeRepasEleve::Plein();
    const uint32_t interne = t.Creer(r);
    r.LibelleLong = u"Externe"_s;
    r.GenreRegime = {};
    const uint32_t externe = t.Creer(r);
    // The record still holds "Externe", so this is a duplicate.
    EXPECT_THROW(t.Creer(r), EExceptionCreationImpossible);

    EXPECT_TRUE(t.PrendRepasSoir(interne));
    EXPECT_TRUE(t.PrendUnRepas(interne));
    // The set is full, yet 8 is not a meal in it and answers false.
    EXPECT_FALSE(t.PrendRepas(interne, 8));
    EXPECT_FALSE(t.PrendUnRepas(externe));
    EXPECT_FALSE(t.PrendRepasMidi(999));
    EXPECT_EQ(t.NumeroParLibelleLong(u"Externe"_s), externe);
    // Sorted by label: "Externe" comes first although it was created second.
    EXPECT_EQ(t.RegimesParLibelle(), (TCardinalDynArray{externe, interne}));

    EXPECT_EQ(t.StrLibellesLong({}), QString());
    EXPECT_EQ(t.StrLibellesLong({interne}), u"Interne"_s);
    // Labels follow the order of the numbers given, not the alphabet, and the unknown 999 leaves
    // no empty place or extra comma.
    EXPECT_EQ(t.StrLibellesLong({interne, 999, externe}), u"Interne, Externe"_s);
}
