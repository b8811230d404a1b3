/*
 * Checks 2D points and lines, above all the cases without an answer, such as a null vector,
 * parallel lines or a vertical one, where the methods return false and leave the caller to test
 * it.
 */
#include "core/graphisme/Geometrie2D.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

TEST(Geometrie2D, PointsEtDroites) {
    TPoint2D p(3, 4);
    EXPECT_DOUBLE_EQ(p.Norme(), 5.0);
    EXPECT_TRUE(p.Normalise());
    EXPECT_TRUE(p.EstEgalA(TPoint2D(0.6, 0.8)));
    TPoint2D nul;
    EXPECT_TRUE(nul.EstVecteurNul());
    EXPECT_FALSE(nul.Normalise());
    EXPECT_THROW(nul.Coordonnee(2), ERangeError);

    const TDroite2D d1(TPoint2D(0, 0), TPoint2D(2, 2)), d2(TPoint2D(0, 2), TPoint2D(2, 0));
    TPoint2D i;
    ASSERT_TRUE(d1.GetPointIntersection(d2, i));
    EXPECT_TRUE(i.EstEgalA(TPoint2D(1, 1)));
    double y;
    ASSERT_TRUE(d2.CalcYFromX(0.5, y));
    // d2 is the line y = 2 - x, so x = 0.5 gives 1.5.
    EXPECT_DOUBLE_EQ(y, 1.5);

    // Opposite directions: parallel, no intersection.
    const TDroite2D d3(TPoint2D(5, 0), TPoint2D(3, -2));
    EXPECT_TRUE(d1.EstParallele(d3));
    EXPECT_FALSE(d1.GetPointIntersection(d3, i));
    // A vertical line gives no y for an x.
    const TDroite2D verticale(TPoint2D(1, 0), TPoint2D(1, 5));
    EXPECT_FALSE(verticale.CalcYFromX(1, y));
    double x;
    ASSERT_TRUE(verticale.CalcXFromY(3, x));
    EXPECT_DOUBLE_EQ(x, 1.0);
    TDroite2D vide;
    double a, b, c;
    EXPECT_FALSE(vide.GetEquationForme(a, b, c));
    // A null pointer is accepted and leaves a null direction.
    vide.SetDirection(nullptr);
    EXPECT_TRUE(vide.Direction().EstVecteurNul());
}
