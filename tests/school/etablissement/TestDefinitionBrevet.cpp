/*
 * Checks the table of brevet exams, indexed by subject and then by series, that
 * TUtilitaireDefinitionBrevet builds without a base. It first covers the cells that must stay
 * neutral, then samples filled cells across the four predefined series.
 */
#include "school/etablissement/DefinitionBrevet.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DefinitionBrevet, InitialiserEpreuvesBrevets) {
    const TypeTableauEpreuveBrevet t = TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets();
    // Greek has no exam in any series, so its whole row keeps order 0 and an empty code.
    for (int serie = 0; serie < NombreSeriesBrevet; ++serie) {
        const TypeDonneesEpreuve &grec = t[Option_facultative_Grec][serie];
        EXPECT_EQ(grec.Ordre, 0u) << serie;
        EXPECT_TRUE(grec.Code.isEmpty()) << serie;
    }
    // The user series describes no exam: each subject keeps the neutral cell, whose coefficient is
    // 1 and not 0.
    for (int matiere = 0; matiere < NombreMetaMatieresBrevet; ++matiere) {
        const TypeDonneesEpreuve &e = t[matiere][OCES_Utilisateur];
        EXPECT_EQ(e.Ordre, 0u) << matiere;
        EXPECT_TRUE(e.Code.isEmpty()) << matiere;
        EXPECT_EQ(e.Coefficient, 1.0) << matiere;
        EXPECT_FALSE(e.Facultatif || e.NonCalculee || e.DansSocle) << matiere;
    }
    // Code and order are independent: history-geography keeps code "121" but moves from order 12
    // to 13 in the series with the optional subject, where Latin takes order 12. An empty code
    // with order 0 marks a subject that the series does not have, such as LV1 in the professional
    // one.
    const struct {
        TypeEnumereMetaMatiereBrevet matiere;
        TypeOrigineCreationExamenScolaire serie;
        const char *code;
        uint32_t ordre;
        double coefficient;
        bool facultatif, nonCalculee, dansSocle;
    } cas[] = {
        {Francais, OCES_Pre_SerieGenerale, "101", 1, 1, false, false, false},
        {Histoire_Geographie, OCES_Pre_SerieGenerale, "121", 12, 1, false, true, false},
        {Histoire_Geographie, OCES_Pre_SerieGeneraleOptionFacultative, "121", 13, 1, false, true,
         false},
        {Option_facultative_Latin, OCES_Pre_SerieGeneraleOptionFacultative, "113", 12, 1, true,
         false, false},
        {Option_facultative_Latin, OCES_Pre_SerieGenerale, "", 0, 1, false, false, false},
        {Socle_Niveau_A2_Langue_Regionale, OCES_Pre_SerieGeneraleOptionFacultative, "130", 15, 1,
         false, true, true},
        {SP_Sciences_Technologie, OCES_Pre_SerieProfessionnelle, "108", 7, 2, false, false, false},
        {Decouverte_Professionnelle, OCES_Pre_SerieProfessionnelle, "110", 8, 3, false, false,
         false},
        {SPA_Techno_Agri_Tert, OCES_Pre_SerieProfessionnelleOptionAgricole, "109", 7, 3, false,
         false, false},
        {Hist_Geo_Ed_civique, OCES_Pre_SerieProfessionnelleOptionAgricole, "121", 9, 1, false, true,
         false},
        {LV1, OCES_Pre_SerieProfessionnelle, "", 0, 1, false, false, false},
    };
    for (const auto &c : cas) {
        const TypeDonneesEpreuve &e = t[c.matiere][c.serie];
        // Both indexes are printed because one subject appears under several series with different
        // values.
        EXPECT_EQ(e.Code, QLatin1String(c.code)) << int(c.matiere) << " " << int(c.serie);
        EXPECT_EQ(e.Ordre, c.ordre) << int(c.matiere) << " " << int(c.serie);
        EXPECT_EQ(e.Coefficient, c.coefficient) << int(c.matiere) << " " << int(c.serie);
        EXPECT_EQ(e.Facultatif, c.facultatif) << int(c.matiere);
        EXPECT_EQ(e.NonCalculee, c.nonCalculee) << int(c.matiere);
        EXPECT_EQ(e.DansSocle, c.dansSocle) << int(c.matiere);
    }
}
