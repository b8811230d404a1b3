/*
 * Carries out point and line operations in the plane. A line is kept as a direction and one point;
 * finding x, y or an intersection goes through its equation a·x + b·y + c = 0, derived afresh from
 * these two at each call. A null direction has no equation, so these queries answer false instead
 * of dividing by zero.
 */
#include "core/graphisme/Geometrie2D.h"

#include "core/socle/Exceptions.h"

#include <cmath>

namespace {
constexpr double Epsilon = 1E-9;

bool Proches(double A, double B) {
    // The runtime's approximate equality with an explicit tolerance.
    return std::fabs(A - B) <= Epsilon;
}
} // namespace

double TPoint2D::Coordonnee(int AIndice) const {
    if (AIndice != 0 && AIndice != 1) LeverErreurEtendue();
    return FCoordonnees[AIndice];
}

void TPoint2D::SetCoordonnee(int AIndice, double AValeur) {
    if (AIndice != 0 && AIndice != 1) LeverErreurEtendue();
    FCoordonnees[AIndice] = AValeur;
}

void TPoint2D::MultiplieEgale(double AFacteur) {
    FCoordonnees[0] *= AFacteur;
    FCoordonnees[1] *= AFacteur;
}

bool TPoint2D::EstEgalA(const TPoint2D &AAutre) const {
    return Proches(X(), AAutre.X()) && Proches(Y(), AAutre.Y());
}

double TPoint2D::Norme() const { return std::hypot(X(), Y()); }

bool TPoint2D::Normalise() {
    const double n = Norme();
    if (Proches(n, 0.0)) return false;
    FCoordonnees[0] /= n;
    FCoordonnees[1] /= n;
    return true;
}

void TDroite2D::ConstructFrom2Point(const TPoint2D &AA, const TPoint2D &AB) {
    FDirection = AB.Moins(AA);
    FPoint = AA;
}

bool TDroite2D::GetEquationForme(double &AA, double &AB, double &AC) const {
    if (FDirection.EstVecteurNul()) {
        AA = AB = AC = 0.0;
        return false;
    }
    // Through (1, 2) with direction (3, 4): a = 4, b = -3, c = 3·2 - 1·4 = 2, and the point checks
    // as 4·1 - 3·2 + 2 = 0.
    AA = FDirection.Y();
    AB = -FDirection.X();
    AC = FDirection.X() * FPoint.Y() - FPoint.X() * FDirection.Y();
    return true;
}

bool TDroite2D::CalcXFromY(double AY, double &AX) const {
    double a, b, c;
    // a is 0 for a horizontal line, where y fixes no single x; AX is then left untouched.
    if (!GetEquationForme(a, b, c) || a == 0.0) return false;
    AX = -(b * AY + c) / a;
    return true;
}

bool TDroite2D::CalcYFromX(double AX, double &AY) const {
    double a, b, c;
    if (!GetEquationForme(a, b, c) || b == 0.0) return false;
    AY = -(a * AX + c) / b;
    return true;
}

bool TDroite2D::EstParallele(const TDroite2D &AAutre) const {
    if (FDirection.EstVecteurNul() || AAutre.FDirection.EstVecteurNul()) return false;
    // Working on unit copies keeps the directions' lengths out of the comparison. The second try,
    // with d2 reversed, catches opposite senses: (3, 4) and (-6, -8) give (0.6, 0.8) and (-0.6,
    // -0.8), hence parallel.
    TPoint2D d1 = FDirection, d2 = AAutre.FDirection;
    d1.Normalise();
    d2.Normalise();
    if (d1.EstEgalA(d2)) return true;
    d2.MultiplieEgale(-1.0);
    return d1.EstEgalA(d2);
}

bool TDroite2D::GetPointIntersection(const TDroite2D &AAutre, TPoint2D &APoint) const {
    if (FDirection.EstVecteurNul() || AAutre.FDirection.EstVecteurNul() || EstParallele(AAutre))
        return false;
    double a1, b1, c1, a2, b2, c2;
    if (!GetEquationForme(a1, b1, c1) || !AAutre.GetEquationForme(a2, b2, c2)) return false;
    // Cramer's rule on a·x + b·y = -c. Parallel lines, for which d would be 0, were turned away
    // above, coincident ones included.
    const double d = TPoint2D::Determinant(a1, a2, b1, b2);
    APoint.SetCoordonnee(0, TPoint2D::Determinant(-c1, -c2, b1, b2) / d);
    APoint.SetCoordonnee(1, TPoint2D::Determinant(a1, a2, -c1, -c2) / d);
    return true;
}

void TDroite2D::SetDirection(const TPoint2D *ADirection) {
    if (ADirection) FDirection = *ADirection;
}

void TDroite2D::SetPoint(const TPoint2D *APoint) {
    if (APoint) FPoint = *APoint;
}
