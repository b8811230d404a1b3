/*
 * Checks the levels of the competence tree: how stored codes map to origins, and what a level's
 * origin then decides, from its uniqueness to whether its grid can be changed. Most tests run on a
 * fixture that already holds a cycle 3 level and add their own through its Palier helper. The last
 * one builds a bare base instead, to see the results with no level at all. Numbers that match no
 * level are expected to give neutral answers rather than exceptions.
 */
#include "school/notation/Palier.h"

#include "school/notation/ArbreCompetencesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/OrigineCreationPalier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Codes are compared exactly; "P7" is no level's.
TEST(OrigineCreationPalier, Codes) {
    // The mapping is not one to one: PP, P11 and P12 all read as OCPA_Personnalise. Going back,
    // that origin therefore gives an empty code, as does the user's.
    const struct {
        QString code;
        TypeOrigineCreationPalier origine;
    } cas[] = {
        {u"P1"_s, OCPA_Cycle2},
        {u"p1"_s, OCPA_Utilisateur},
        {u"P2"_s, OCPA_Cycle3},
        {u"P3"_s, OCPA_Cycle4},
        {u"P4"_s, OCPA_Lycee},
        {u"P5"_s, OCPA_Superieur},
        {u"P6"_s, OCPA_BacPro},
        {u"P7"_s, OCPA_Utilisateur},
        {u"P8"_s, OCPA_BacProAdministratif},
        {u"PP"_s, OCPA_Personnalise},
        {u"P11"_s, OCPA_Personnalise},
        {u"P12"_s, OCPA_Personnalise},
        {u""_s, OCPA_Utilisateur},
        {u" P1"_s, OCPA_Utilisateur},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CodeVersOrigineCreationPalier(c.code), c.origine) << qPrintable(c.code);
    EXPECT_EQ(OrigineCreationPalierVersCode(OCPA_Cycle2), u"P1"_s);
    EXPECT_EQ(OrigineCreationPalierVersCode(OCPA_BacProAdministratif), u"P8"_s);
    EXPECT_EQ(OrigineCreationPalierVersCode(OCPA_Personnalise), QString());
    EXPECT_EQ(OrigineCreationPalierVersCode(OCPA_Utilisateur), QString());
}

using PaliersEssai = TArbreCompetencesEssai;

// One level per national origin; the user's and customised ones as many as they come.
TEST_F(PaliersEssai, OrigineUniqueSeulementPourLesPredefinis) {
    // The label is new, but the fixture's own level already has the cycle 3 origin, so creation is
    // refused.
    EXPECT_THROW(Palier(u"Cycle 3 bis"_s, 4, OCPA_Cycle3), EExceptionCreationImpossible);
    const uint32_t u1 = Palier(u"A"_s, 10), u2 = Palier(u"B"_s, 11);
    EXPECT_NE(u1, 0u);
    EXPECT_NE(u2, 0u);
    // Two levels have the user's origin at this point, so the origin singles out neither and the
    // lookup answers 0.
    EXPECT_EQ(Paliers.NumeroPalierDOrigine(OCPA_Utilisateur), 0u);
    EXPECT_EQ(Paliers.NumeroPalierCycle3(), Cycle3);
    EXPECT_TRUE(Paliers.EstPalierCycle3(Cycle3));
    EXPECT_FALSE(Paliers.EstPalierCycle3(0));
    EXPECT_TRUE(Paliers.EstPalierCycle2A4(Cycle3));
    EXPECT_FALSE(Paliers.EstPalierCycle2A4(u1));
    EXPECT_TRUE(Paliers.EstPalierNonPredefini(u1));
    EXPECT_FALSE(Paliers.EstPalierNonPredefini(Cycle3));

    // The customised level is reported just when there is exactly one: 0 with none, p1 after the
    // first, and 0 again once a second makes the answer ambiguous.
    EXPECT_EQ(Paliers.NumeroPalierPersonnalise(), 0u);
    const uint32_t p1 = Palier(u"Perso 1"_s, 12, OCPA_Personnalise);
    EXPECT_EQ(Paliers.NumeroPalierPersonnalise(), p1);
    EXPECT_NE(Palier(u"Perso 2"_s, 13, OCPA_Personnalise), 0u);
    EXPECT_EQ(Paliers.NumeroPalierPersonnalise(), 0u);
    EXPECT_EQ(Paliers.NumeroPalierDOrigine(OCPA_Personnalise), 0u);
}

// A national stage holds a default grid; only cycle 4 ranks its digital sub-items by code.
TEST_F(PaliersEssai, GrilleModifiableEtCodesNumeriques) {
    const struct {
        TypeOrigineCreationPalier origine;
        bool modifiable, codesNumeriques;
    } cas[] = {
        {OCPA_Utilisateur, true, false}, {OCPA_Personnalise, true, false},
        {OCPA_Cycle2, false, false},     {OCPA_Cycle4, false, true},
        {OCPA_Lycee, false, false},      {OCPA_BacPro, false, false},
    };
    // The counter gives each level its own label and order, P20 then P21 and so on, so that the
    // cases differ in nothing else but their origin.
    int32_t ordre = 20;
    for (const auto &c : cas) {
        const uint32_t n = Palier(u"P%1"_s.arg(ordre), ordre, c.origine);
        ++ordre;
        EXPECT_EQ(Paliers.EstGrilleModifiable(n), c.modifiable) << int(c.origine);
        EXPECT_EQ(Paliers.EstPalierAvecCodesNumeriques(n), c.codesNumeriques) << int(c.origine);
    }
    EXPECT_FALSE(Paliers.EstGrilleModifiable(Cycle3));
    EXPECT_FALSE(Paliers.EstGrilleModifiable(0));
    EXPECT_FALSE(Paliers.EstPalierAvecCodesNumeriques(0));
}

TEST_F(PaliersEssai, OrdreEtLibelles) {
    // The levels are created with order 7 first and 2 second, so the expected list c2, Cycle3,
    // lycee can come only from sorting by order, not from creation.
    const uint32_t lycee = Palier(u"Lycée"_s, 7, OCPA_Lycee), c2 = Palier(u"Cycle 2"_s, 2);
    EXPECT_EQ(Paliers.PaliersParOrdre(), (TCardinalDynArray{c2, Cycle3, lycee}));
    EXPECT_EQ(Paliers.OrdreMaximum(), 7);
    EXPECT_EQ(Paliers.NumeroPalierDOrdre(2), c2);
    EXPECT_EQ(Paliers.NumeroPalierDeLibelle(u"Lycée"_s), lycee);
    // Far enough above the last number created to match no level.
    const uint32_t absent = lycee + 40;
    const uint32_t numeros[] = {c2, absent, lycee};
    // A missing level leaves its empty label between two separators.
    EXPECT_EQ(Paliers.StrLibelles(numeros), u"Cycle 2, , Lycée"_s);
    EXPECT_EQ(Paliers.StrLibelles({}), QString());
    // For a missing level the readers return false, 0 or an empty string, so callers cannot tell
    // it from a level that really holds such a value.
    EXPECT_FALSE(Paliers.EstModifiable(absent));
    EXPECT_EQ(Paliers.OrdreDePalier(absent), 0);
    EXPECT_EQ(Paliers.LibellePalier(absent), QString());
}

// The fixture cannot serve here, as its cycle 3 level would make both results non-empty.
TEST(PaliersVides, OrdreMaximumNul) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    EXPECT_EQ(base->XiPalier->OrdreMaximum(), 0);
    EXPECT_TRUE(base->XiPalier->PaliersParOrdre().isEmpty());
}
} // namespace
