/*
 * Checks the table of first languages and the table that links them to establishments, on one base
 * used from start to end. Languages and establishments are created before the links, because a
 * link is refused when one of its two numbers names no row.
 */
#include "school/eleves/LV1.h"
#include "school/eleves/RelationEtablissementLV1.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Languages are unique by name; an establishment's languages come by language number
// whatever the order of the links; a link is unique and names live rows only.
TEST(LV1, LanguesEtEtablissements) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiLV1 &L = *base->XiLV1;
    TXiRelationEtablissementLV1 &R = *base->XiRelationEtablissementLV1;
    const uint32_t anglais = L.Creer({0, u"Anglais"_s});
    const uint32_t allemand = L.Creer({0, u"Allemand"_s});
    const uint32_t espagnol = L.Creer({0, u"Espagnol"_s});
    EXPECT_THROW(L.Creer({0, u"Anglais"_s}), EExceptionCreationImpossible);
    EXPECT_EQ(L.GetLibelle(allemand), u"Allemand"_s);
    // A missing language gives an empty label here, while Lire raises for the same number.
    EXPECT_EQ(L.GetLibelle(999), QString());
    EXPECT_EQ(L.Lire(espagnol).Libelle, u"Espagnol"_s);
    EXPECT_THROW(L.Lire(999), EExceptionArticleInexistant);

    TypeEtablissement e{};
    e.Nom = u"Lycée"_s;
    const uint32_t lycee = base->XiEtablissement->Creer(e);
    e.Nom = u"Collège"_s;
    const uint32_t college = base->XiEtablissement->Creer(e);
    // Spanish is linked first on purpose: creation order would give Spanish, English, German, but
    // the lists below expect English, German, Spanish.
    const uint32_t r3 = R.Creer({0, lycee, espagnol});
    const uint32_t r1 = R.Creer({0, lycee, anglais});
    const uint32_t r2 = R.Creer({0, lycee, allemand});
    const uint32_t r4 = R.Creer({0, college, anglais});
    EXPECT_THROW(R.Creer({0, lycee, anglais}), EExceptionCreationImpossible);
    EXPECT_THROW(R.Creer({0, lycee, 999}), EExceptionReferencementInvalide);
    EXPECT_THROW(R.Creer({0, 0, anglais}), EExceptionReferencementInvalide);
    EXPECT_EQ(R.LV1DEtablissement(lycee).Items(), (QList<uint32_t>{anglais, allemand, espagnol}));
    // This list holds link numbers, yet it follows the languages too: r3, created first, comes
    // last.
    EXPECT_EQ(R.NumerosDEtablissement(lycee), (TCardinalDynArray{r1, r2, r3}));
    EXPECT_EQ(R.NumerosDeLV1(anglais), (TCardinalDynArray{r1, r4}));
    EXPECT_EQ(R.LV1DEtablissement(999).Count(), 0);
}
