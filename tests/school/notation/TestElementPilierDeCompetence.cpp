/*
 * Checks the table of elements, each placed under a referential (a kind and a number) at a level
 * and given an order there. The shared fixture's Element helper creates the rows; a 0 passed for
 * the level or the referential falls back on the fixture's own. The tests then go through the
 * unique key, the checks on references, and the searches by label, which may be exact, approached
 * or limited to one origin.
 */
#include "school/notation/ElementPilierDeCompetence.h"

#include "school/notation/ArbreCompetencesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/notation/GenreReferentiel.h"
#include "school/notation/OrigineCreationCompetence.h"
#include "school/notation/OrigineCreationPalier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
using ElementsEssai = TArbreCompetencesEssai;

TEST_F(ElementsEssai, OrdreParReferentielEtPalier) {
    // DernierOrdre gives the highest order in use, and 0 when there is none, so adding 1 gives a
    // free order in both cases.
    EXPECT_EQ(Elements.DernierOrdre(GR_PilierDeCompetence, Pilier, Cycle3), 0);
    // Declarators are initialised from left to right: b, of order 2, is created before a, of order
    // 1. The list {a, b} expected below therefore follows the order field and not creation.
    const uint32_t b = Element(u"Lire"_s, 2), a = Element(u"Écrire"_s, 1);
    // Another referential kind with the same number and order is another key.
    const uint32_t m = Element(u"Lire"_s, 2, 0, GR_Metamatiere);
    // Order 2 is already held by b under the same kind, referential and level; a different label
    // does not help.
    EXPECT_THROW(Element(u"Parler"_s, 2), EExceptionCreationImpossible);
    EXPECT_EQ(Elements.ElementsDePilierEtPalier(Pilier, Cycle3), (TCardinalDynArray{a, b}));
    EXPECT_EQ(Elements.DernierOrdre(GR_PilierDeCompetence, Pilier, Cycle3), 2);
    EXPECT_EQ(Elements.NumeroElementDOrdre(GR_Metamatiere, Meta, Cycle3, 2), m);
    // The level counts elements of both kinds: a, b and m. The refused creation left no row.
    EXPECT_EQ(Elements.ElementsDePalier(Cycle3).size(), 3);
    EXPECT_EQ(Elements.ReferentielDElement(m), TypeReferentiel::Create(GR_Metamatiere, Meta));
    EXPECT_EQ(Elements.ReferentielEtenduDElement(a),
              TypeReferentielEtendu::Create(Cycle3, GR_PilierDeCompetence, Pilier));
    EXPECT_EQ(Elements.ReferentielDElement(999), TypeReferentiel{});
    EXPECT_TRUE(Elements.EstSupprimable(a));
    EXPECT_FALSE(Elements.EstModifiable(999));
}

// The referential is checked in the table of its kind; level and referential are required.
TEST_F(ElementsEssai, References) {
    EXPECT_THROW(Element(u"X"_s, 1, 0, GR_Metamatiere, Pilier + 50),
                 EExceptionReferencementInvalide);
    TypeElementPilierDeCompetence r;
    Elements.ValeursParDefautDe(r);
    // The row names an existing referential but is given no level, and that is enough for the
    // refusal.
    r.NumeroReferentiel = Pilier;
    EXPECT_THROW(Elements.Creer(r), EExceptionReferencementInvalide);
}

TEST_F(ElementsEssai, LibelleApproche) {
    const uint32_t lire = Element(u"Lire"_s, 1);
    // Starts as true so that the exact match has to clear it.
    bool approche = true;
    EXPECT_EQ(
        Elements.NumeroElementDeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"Lire"_s, approche),
        lire);
    EXPECT_FALSE(approche);
    // One element differing by case: found, approached.
    EXPECT_EQ(
        Elements.NumeroElementDeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"LIRE"_s, approche),
        lire);
    EXPECT_TRUE(approche);
    // Two: the first, not approached.
    Element(u"lire"_s, 2);
    // "LiRe" differs only by case from both "Lire" and "lire". The match is ambiguous, so the flag
    // drops although the element of order 1 is still returned; a caller cannot read false as
    // "exact".
    EXPECT_EQ(
        Elements.NumeroElementDeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"LiRe"_s, approche),
        lire);
    EXPECT_FALSE(approche);
    EXPECT_EQ(
        Elements.NumeroElementDeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"Dire"_s, approche),
        0u);
    EXPECT_FALSE(approche);
    // With false as last argument the case must match: "lire", of order 2, is left out.
    EXPECT_EQ(Elements.ElementsDeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"Lire"_s, false),
              (TCardinalDynArray{lire}));
}

TEST_F(ElementsEssai, LibelleDuBulletinOfficiel) {
    Element(u"Lire"_s, 1);
    const uint32_t bo = Element(u"Lire"_s, 2, 0, GR_PilierDeCompetence, 0, OCCOM_BO);
    // Two elements share the label, and the one of order 2 is returned because only it has the
    // origin OCCOM_BO. Level 0 is no wildcard: the next check finds nothing with it.
    EXPECT_EQ(Elements.NumeroElementBODeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u"Lire"_s),
              bo);
    EXPECT_EQ(Elements.NumeroElementBODeLibelle(GR_PilierDeCompetence, Pilier, 0, u"Lire"_s), 0u);
    EXPECT_EQ(Elements.NumeroElementBODeLibelle(GR_PilierDeCompetence, Pilier, Cycle3, u""_s), 0u);
}

// By level, then label ignoring case and accents.
TEST_F(ElementsEssai, ElementsDeReferentiel) {
    const uint32_t c2 = Palier(u"Cycle 2"_s, 2, OCPA_Cycle2);
    const uint32_t z = Element(u"Zoo"_s, 1), e = Element(u"écrire"_s, 2),
                   b = Element(u"Bas"_s, 1, c2);
    // Levels are sorted by their row number, not by their label, so the expected list depends on
    // which of the two levels received the lower number.
    EXPECT_EQ(Elements.ElementsDeReferentiel(Pilier, GR_PilierDeCompetence),
              ((c2 < Cycle3) ? TCardinalDynArray{b, e, z} : TCardinalDynArray{e, z, b}));
}
} // namespace
