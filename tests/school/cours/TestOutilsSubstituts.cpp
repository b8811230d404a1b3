/*
 * Checks that a flat list of rights models is split into six arrays by category, and that
 * converting back joins those arrays in category order. Models of one category keep their relative
 * order, and a category outside 0 to 5 is refused with an exception.
 */
#include "school/cours/OutilsSubstituts.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {
// The mark fills two fields, so models of one category can still be told apart, as x and z are
// below.
TypeModelePrecisionDroitsTmp Modele(uint8_t ACategorie, uint8_t AMarque) {
    return {TypeGenrePrecisionDroit(AMarque), TypeGenrePrecisionDroitPour(ACategorie), AMarque};
}
} // namespace

TEST(PrecisionsDroitsSubstituts, TriParCategorieEtRetour) {
    const auto x = Modele(3, 1), y = Modele(0, 2), z = Modele(3, 3);
    const TypeRecModelePrecisionsDroitsTmp rec(TypeModelePrecisionsDroitsTmp{x, y, z});
    EXPECT_EQ(rec.ModelesGroupeUtilisateur, TypeModelePrecisionsDroitsTmp({y}));
    EXPECT_EQ(rec.ModelesProfesseur, TypeModelePrecisionsDroitsTmp({x, z}));
    for (const auto *vide : {&rec.ModelesUtilisateur, &rec.ModelesProfilProfesseur,
                             &rec.ModelesProfilPersonnel, &rec.ModelesPersonnel})
        EXPECT_TRUE(vide->isEmpty());
    // The input x, y, z has categories 3, 0, 3, so y moves to the front and x stays before z.
    EXPECT_EQ(TypeModelePrecisionsDroitsTmp(rec), TypeModelePrecisionsDroitsTmp({y, x, z}));

    // Every category lands in its own array, the concatenation follows category order.
    TypeModelePrecisionsDroitsTmp tous;
    // Appends categories 5 down to 0, since the test compares before it decrements. With the input
    // reversed, the ascending order checked at the end can only come from the conversion.
    for (uint8_t c = 6; c-- > 0;) tous.append(Modele(c, c));
    const TypeRecModelePrecisionsDroitsTmp parCategorie(tous);
    const TypeModelePrecisionsDroitsTmp *tableaux[] = {
        &parCategorie.ModelesGroupeUtilisateur, &parCategorie.ModelesUtilisateur,
        &parCategorie.ModelesProfilProfesseur,  &parCategorie.ModelesProfesseur,
        &parCategorie.ModelesProfilPersonnel,   &parCategorie.ModelesPersonnel};
    for (uint8_t c = 0; c < 6; ++c)
        EXPECT_EQ(*tableaux[c], TypeModelePrecisionsDroitsTmp({Modele(c, c)})) << int(c);
    const auto retour = TypeModelePrecisionsDroitsTmp(parCategorie);
    // Stops the test on a wrong size, before the loop indexes the list.
    ASSERT_EQ(retour.size(), 6);
    for (uint8_t c = 0; c < 6; ++c) EXPECT_EQ(retour[c].Categorie(), c);
}

TEST(PrecisionsDroitsSubstituts, VideEtCategorieInconnue) {
    const TypeRecModelePrecisionsDroitsTmp vide{TypeModelePrecisionsDroitsTmp{}};
    EXPECT_TRUE(TypeModelePrecisionsDroitsTmp(vide).isEmpty());
    // 6 is the first value past the last category.
    EXPECT_THROW(TypeRecModelePrecisionsDroitsTmp(TypeModelePrecisionsDroitsTmp{Modele(6, 0)}),
                 Exception);
}
