/*
 * Turns the values of a group into two thresholds, then grades one value against them as ecA, ecB
 * or ecC.
 */
#include "services/previsionnel/SeuilsEvaluation.h"

#include <algorithm>
#include <cstddef>

TypeSeuilsEvaluation SeuilsParDefaut(TypeInfoPrevisionnelle AInfo) {
    switch (AInfo) {
    case ipNiveauScolaire: return {-12.0, -8.0};
    case ipComportement: return {1.0, 4.0};
    case ipAbsenteisme: return {1.0, 3.0};
    }
    return {-12.0, -8.0};
}

TypeSeuilsEvaluation SeuilsEvaluation(std::vector<double> AValeurs, TypeInfoPrevisionnelle AInfo) {
    const size_t n = AValeurs.size();
    // Fewer than four values cannot give 1 <= i1 < i2 < n - 1.
    if (n < 4) return SeuilsParDefaut(AInfo);
    std::sort(AValeurs.begin(), AValeurs.end());
    const size_t i1 = (n - 1) / 3;
    const size_t i2 = 2 * (n - 1) / 3;
    const double t1 = AValeurs[i1], t2 = AValeurs[i2];
    // Seven values give i1 = 2 and i2 = 4, the third and fifth sorted; from four values up only t2
    // > t1 can fail, as when ties span both positions.
    if (i1 < i2 && i1 >= 1 && i2 < n - 1 && t2 > t1) return {t1, t2};
    return SeuilsParDefaut(AInfo);
}

TypeEvalCritere Evaluation(double AValeur, const TypeSeuilsEvaluation &ASeuils) {
    if (AValeur <= ASeuils.Seuil1) return ecA;
    if (AValeur <= ASeuils.Seuil2) return ecB;
    return ecC;
}
