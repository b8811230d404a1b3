/*
 * Checks the name of the directory given to a kind of individual in a country, from a table of
 * cases.
 */
#include "school/viescolaire/RepertoireGenreIndividu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(RepertoiresGenreIndividu, ParPays) {
    // Canada, Morocco and Germany expect the French word. Guardians and internship supervisors
    // expect an empty name, and so does the country value cast from 10, even for pupils.
    const struct {
        TypeGenreIndividu Genre;
        TypePaysDistribution Pays;
        QString Attendu;
    } cas[] = {
        {GI_Eleve, PAYSBAS, u"LEEERLINGEN"_s},
        {GI_Eleve, ANGLETERRE, u"STUDENT"_s},
        {GI_Eleve, ITALIE, u"ALUNNI"_s},
        {GI_Eleve, CANADA, u"ELEVES"_s},
        {GI_Personnel, USA, u"STAFF"_s},
        {GI_Personnel, PAYSBAS, u"PERSONEEL"_s},
        {GI_Personnel, MAROC, u"PERSONNELS"_s},
        {GI_Professeur, ITALIE, u"DOCENTI"_s},
        {GI_Professeur, PAYSBAS, u"LEERKRACHTEN"_s},
        {GI_Professeur, ALLEMAGNE, u"ENSEIGNANTS"_s},
        {GI_Professeur, USA, u"TEACHERS"_s},
        {GI_Responsable, FRANCE, QString()},
        {GI_Responsable, PAYSBAS, QString()},
        {GI_MaitreDeStage, FRANCE, QString()},
        {GI_Eleve, TypePaysDistribution(10), QString()},
    };
    // The genre and country are printed as integers to identify the failing row.
    for (const auto &c : cas)
        EXPECT_EQ(NomRepertoireGenreIndividu(c.Genre, c.Pays), c.Attendu)
            << int(c.Genre) << " " << int(c.Pays);
}
