/*
 * Checks the helpers around dynamic arrays: filling, conversion to text, reference counting,
 * mapping and the joining of labels. The arrays share their storage when copied, which the
 * counting and release helpers make visible.
 */
#include "core/conteneurs/TableauxDynamiques.h"

#include <gtest/gtest.h>

TEST(TableauxDynamiques, AidesEtTextes) {
    TCardinalDynArray c;
    RemplirTableauCardinal(c, TableauCardinal({3, 1, 2}));
    EXPECT_EQ(c, (TCardinalDynArray{3, 1, 2}));
    EXPECT_EQ(CardinalsEnTexte(c), QStringLiteral("3, 1, 2"));
    EXPECT_EQ(IntegersEnTexte(TableauInteger({-1, 4})), QStringLiteral("-1, 4"));
    EXPECT_EQ(TableauIdentite(4), (TIntegerDynArray{0, 1, 2, 3}));
    EXPECT_TRUE(TableauIdentite(0).isEmpty());

    // An array without storage counts 0 references. Copying c below duplicates no element; it only
    // raises the count of the shared storage from 1 to 2.
    EXPECT_EQ(CompteurReferencesTableau(TCardinalDynArray()), 0);
    EXPECT_EQ(CompteurReferencesTableau(c), 1);
    const TCardinalDynArray copie = c;
    EXPECT_EQ(CompteurReferencesTableau(c), 2);

    const auto doubles =
        TDynArray::Map<uint32_t, uint64_t>(c, [](uint32_t v) { return uint64_t(v) * 2; });
    EXPECT_EQ(doubles, (QList<uint64_t>{6, 2, 4}));
    uint32_t somme = 0;
    TDynArray::ForEach<uint32_t>(c, [&](uint32_t v) { somme += v; });
    EXPECT_EQ(somme, 6u);
}

TEST(TableauxDynamiques, ChaineDesLibelles) {
    const TCardinalDynArray n{1, 2, 3, 4};
    const auto libelle = [](uint32_t v) {
        switch (v) {
        case 1: return QStringLiteral(" \t");
        case 2: return QStringLiteral(" a ");
        case 3: return QString();
        default: return QStringLiteral("b");
        }
    };
    // With true, labels are trimmed and blank ones dropped together with their separator: " \t"
    // and the empty label vanish, and " a " becomes "a".
    EXPECT_EQ(
        TDynArray::ChaineDesLibellesArticles<uint32_t>(n, libelle, QStringLiteral(", "), true),
        QStringLiteral("a, b"));
    // With false, labels are joined untouched, so the empty third label leaves two separators side
    // by side.
    EXPECT_EQ(
        TDynArray::ChaineDesLibellesArticles<uint32_t>(n, libelle, QStringLiteral("/"), false),
        QStringLiteral(" \t/ a //b"));
    EXPECT_EQ(
        TDynArray::ChaineDesLibellesArticles<uint32_t>({}, libelle, QStringLiteral("/"), false),
        QString());
}

// An array emptied after holding storage, and one emptied by clear, compare with the plain
// empty array once released (Qt's equality would otherwise hand memcmp a null pointer).
TEST(TableauxDynamiques, LibererSiVide) {
    TCardinalDynArray reserve;
    reserve.reserve(4);
    TCardinalDynArray vide{1, 2};
    vide.clear();
    TCardinalDynArray plein{5};
    for (TCardinalDynArray *t : {&reserve, &vide}) {
        LibererSiVide(*t);
        EXPECT_EQ(*t, TCardinalDynArray());
        EXPECT_EQ(TCardinalDynArray({}), *t);
    }
    // An array that has elements must keep them.
    LibererSiVide(plein);
    EXPECT_EQ(plein, TCardinalDynArray({5}));
}
