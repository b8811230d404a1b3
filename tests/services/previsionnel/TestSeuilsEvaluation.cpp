#include "services/previsionnel/SeuilsEvaluation.h"

#include <gtest/gtest.h>

#include <vector>

// The group sizes around the four-value limit, equal values, and the nine-pupil example of
// school levels (-15 at the first third, -11 at the second).
TEST(SeuilsEvaluation, PositionsEtDefauts) {
    const struct {
        const char *Cas;
        std::vector<double> Valeurs;
        TypeInfoPrevisionnelle Info;
        double Seuil1, Seuil2;
    } cas[] = {
        {"aucune valeur", {}, ipNiveauScolaire, -12, -8},
        {"une valeur", {-14}, ipComportement, 1, 4},
        {"trois valeurs", {-18, -10, -6}, ipNiveauScolaire, -12, -8},
        {"quatre valeurs distinctes", {7, 1, 3, 5}, ipAbsenteisme, 3, 5},
        {"quatre valeurs égales", {2, 2, 2, 2}, ipAbsenteisme, 1, 3},
        {"neuf élèves", {-9, -18, -12, -5, -15, -7, -16, -11, -13}, ipNiveauScolaire, -15, -11},
    };
    for (const auto &k : cas) {
        const TypeSeuilsEvaluation s = SeuilsEvaluation(k.Valeurs, k.Info);
        EXPECT_EQ(s.Seuil1, k.Seuil1) << k.Cas;
        EXPECT_EQ(s.Seuil2, k.Seuil2) << k.Cas;
    }
}

// A up to the first threshold included, B up to the second included, C above.
TEST(SeuilsEvaluation, Notes) {
    const TypeSeuilsEvaluation s =
        SeuilsEvaluation({-18, -16, -15, -13, -12, -11, -9, -7, -5}, ipNiveauScolaire);
    const struct {
        double Valeur;
        TypeEvalCritere Note;
    } cas[] = {{-18, ecA}, {-15, ecA}, {-14.5, ecB}, {-11, ecB}, {-10.9, ecC}, {-5, ecC}};
    for (const auto &k : cas) EXPECT_EQ(Evaluation(k.Valeur, s), k.Note) << k.Valeur;
}
