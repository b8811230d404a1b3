/*
 * Checks how three separate lists of protagonists, split by kind, become one flat list in which
 * each entry carries its kind.
 */
#include "school/viescolaire/GenreProtagonisteIncident.h"

#include <gtest/gtest.h>

// Pupils, then teachers, then staff, each kind in its own order.
TEST(GenreProtagonisteIncident, ToTabProtagonistesIncident) {
    using P = TypeProtagonisteIncident;
    // Entries are neither sorted nor merged: staff 4 stays before staff 2, and number 3 appears
    // twice as a pupil with different roles and once as a teacher.
    const struct {
        const char *cas;
        TypeRecProtagonistesIncident rec;
        QList<P> attendu;
    } cas[] = {
        {"vide", {}, {}},
        {"un élève et deux personnels",
         {{{7, GSP_Auteur}}, {}, {{4, GSP_Temoin}, {2, GSP_Victime}}},
         {{7, GIA_Eleve, GSP_Auteur},
          {4, GIA_Personnel, GSP_Temoin},
          {2, GIA_Personnel, GSP_Victime}}},
        {"les trois genres",
         {{{3, GSP_Victime}, {3, GSP_Auteur}}, {{3, GSP_Temoin}}, {{1, GSP_Auteur}}},
         {{3, GIA_Eleve, GSP_Victime},
          {3, GIA_Eleve, GSP_Auteur},
          {3, GIA_Professeur, GSP_Temoin},
          {1, GIA_Personnel, GSP_Auteur}}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TUtilitaireConversionProtagoniste::ToTabProtagonistesIncident(c.rec), c.attendu)
            << c.cas;
}
