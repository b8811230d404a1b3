#pragma once

// Plane geometry of the charts and drawing code. Comparisons allow 1E-9 per coordinate.
class TPoint2D {
public:
    TPoint2D() = default; // the null vector
    TPoint2D(double AX, double AY) : FCoordonnees{AX, AY} {}

    void Assign(const TPoint2D &ASource) { *this = ASource; }
    // Coordinate 0 is x, 1 is y; another index raises ERangeError.
    double Coordonnee(int AIndice) const;
    void SetCoordonnee(int AIndice, double AValeur);
    double X() const { return FCoordonnees[0]; }
    double Y() const { return FCoordonnees[1]; }

    TPoint2D Moins(const TPoint2D &AAutre) const { return {X() - AAutre.X(), Y() - AAutre.Y()}; }
    void MultiplieEgale(double AFacteur);
    bool EstEgalA(const TPoint2D &AAutre) const;
    void SetNull() { FCoordonnees[0] = FCoordonnees[1] = 0.0; }
    bool EstVecteurNul() const { return X() == 0.0 && Y() == 0.0; }
    double Norme() const;
    // False, unchanged, for a vector of norm within 1E-9 of 0.
    bool Normalise();

    static double Determinant(double A, double B, double C, double D) { return A * D - B * C; }

private:
    double FCoordonnees[2] = {0.0, 0.0};
};

// A line: a direction and one of its points.
class TDroite2D {
public:
    TDroite2D() = default;
    // Direction B - A, through A.
    TDroite2D(const TPoint2D &AA, const TPoint2D &AB) { ConstructFrom2Point(AA, AB); }

    void ConstructFrom2Point(const TPoint2D &AA, const TPoint2D &AB);
    // a·x + b·y + c = 0; false (all 0) for a null direction.
    bool GetEquationForme(double &AA, double &AB, double &AC) const;
    bool CalcXFromY(double AY, double &AX) const;
    bool CalcYFromX(double AX, double &AY) const;
    bool EstParallele(const TDroite2D &AAutre) const;
    bool GetPointIntersection(const TDroite2D &AAutre, TPoint2D &APoint) const;

    const TPoint2D &Direction() const { return FDirection; }
    const TPoint2D &Point() const { return FPoint; }
    // A missing argument (nullptr) is ignored.
    void SetDirection(const TPoint2D *ADirection);
    void SetPoint(const TPoint2D *APoint);

private:
    TPoint2D FDirection;
    TPoint2D FPoint;
};
