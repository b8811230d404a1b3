/*
 * Covers scholarships and the shares pupils hold in them: one table is keyed by code, the other by
 * the pair of scholarship and pupil. Rows are created, refused when duplicated or badly
 * referenced, then read back.
 */
#include "school/familles/Bourse.h"
#include "school/familles/RelationBourseEleve.h"

#include "school/familles/FamillesEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(Bourses, CodesEtParts) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiBourse &B = *Base->XiBourse;
    TXiRelationBourseEleve &R = *Base->XiRelationBourseEleve;
    const uint32_t nationale =
        B.Creer(TypeBourse{0, u"BN"_s, u"Nationale"_s, u"Bourse nationale"_s, true});
    const uint32_t locale = B.Creer(TypeBourse{0, u"BL"_s, u"Locale"_s, u"Bourse locale"_s, false});
    // Everything but the code differs, so the code alone makes this a duplicate.
    EXPECT_THROW(B.Creer(TypeBourse{0, u"BN"_s, u"Autre"_s, u"Autre"_s, false}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(B.NumeroDeCode(u"BL"_s), locale);
    EXPECT_EQ(B.GetLibelleLong(nationale), u"Bourse nationale"_s);
    EXPECT_EQ(B.GetCode(99), QString());
    EXPECT_TRUE(B.EstModifiable(nationale) && B.EstSupprimable(nationale));
    EXPECT_FALSE(B.EstModifiable(0) || B.EstSupprimable(0));

    const uint32_t eleve = CreerEleveEssai(*Base, u"Durand"_s);
    const uint32_t lien = R.Creer(TypeRelationBourseEleve{0, nationale, eleve, 2.5});
    // The share isn't part of the key: 1.0 instead of 2.5 is still the same pair.
    EXPECT_THROW(R.Creer(TypeRelationBourseEleve{0, nationale, eleve, 1.0}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(R.NombreDeParts(eleve, nationale), 2.5);
    // Must run before the next creation: without a relation the share reads 0.0.
    EXPECT_EQ(R.NombreDeParts(eleve, locale), 0.0);
    R.Creer(TypeRelationBourseEleve{0, locale, eleve, 1.0});
    EXPECT_EQ(R.BoursesDEleve(eleve), TableauCardinal({nationale, locale}));
    // The two lookups take the same pair in opposite order, and both values are plain uint32_t, so
    // the compiler won't catch a swap.
    EXPECT_EQ(R.NumeroDeRelation(nationale, eleve), lien);
    EXPECT_EQ(R.NumeroDeRelationDEleve(eleve, nationale), lien);
    EXPECT_EQ(R.GetNumeroBourse(lien), nationale);
    EXPECT_EQ(R.GetNumeroBourse(99), 0u);
    EXPECT_THROW(R.Creer(TypeRelationBourseEleve{0, 99, eleve, 1.0}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(B.Supprimer(TCardinalDynArray{locale}),
                 EExceptionReferencementArticleSurSuppression);
}
