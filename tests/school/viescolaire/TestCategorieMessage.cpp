/*
 * Pins the texts, prefixes and numeric codes attached to message categories and kinds of
 * individual, then the bounds check applied when an enumerator is turned into a number.
 */
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/EnumereVersCardinal.h"
#include "school/viescolaire/GenreIndividu.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CategorieMessage, Libelles) {
    const struct {
        TypeCategorieMessage categorie;
        QString libelle;
    } cas[] = {
        {CM_AbsenceEtRetard, u"Absences & retards"_s},
        {CM_Retenue, u"Punitions > Retenue"_s},
        {CM_Punition, u"Punitions > Récapitulatif"_s},
        {CM_Sanction, u"Sanction"_s},
        {CM_Impression_BilanFinDeCycle, u"Bilan de fin de cycle"_s},
    };
    for (const auto &c : cas) EXPECT_EQ(LibelleCategorieMessage(c.categorie), c.libelle);
    EXPECT_FALSE(EstCategorieImpression(CM_MesureConservatoire));
    EXPECT_TRUE(EstCategorieImpression(CM_Impression_Bulletin));
    EXPECT_TRUE(EstCategorieImpression(CM_Impression_BilanFinDeCycle));
}

TEST(GenreIndividu, TextesPrefixesEtCodes) {
    EXPECT_EQ(LibelleGenreIndividu(GI_MaitreDeStage, false), u"Entreprise"_s);
    EXPECT_EQ(LibelleGenreIndividu(GI_PersonnelEntreprise, true), u"Contacts d'entreprise"_s);
    EXPECT_EQ(LibelleGenreIndividu(GI_Academie, true), u"Académie"_s);
    EXPECT_EQ(PrefixeGenreIndividu(GI_Responsable), u"RESP_"_s);
    EXPECT_EQ(PrefixeGenreIndividu(GI_PersonnelEntreprise), u"PRSENT_"_s);
    // 9 is one past GI_Academie, whose value is 8. The prefix lookup answers an out-of-range kind
    // with an empty string, while EnumereVersCardinal throws for the same value.
    EXPECT_EQ(PrefixeGenreIndividu(TypeGenreIndividu(9)), QString());
    EXPECT_EQ(CodeGenreIndividu(GI_Professeur), 100u);
    // Here the code is 100 plus the enumerator's value: 8 gives 108.
    EXPECT_EQ(CodeGenreIndividu(GI_Academie), 108u);
}

TEST(EnumereVersCardinal, HorsLimites) {
    EXPECT_EQ(EnumereVersCardinal(GI_Academie), 8u);
    EXPECT_EQ(EnumereVersCardinal(CM_Impression_BilanFinDeCycle), 37u);
    // Both values sit just past the last accepted one, 9 after 8 and 38 after 37, so adding an
    // enumerator at the end of either type means updating these limits.
    EXPECT_THROW(EnumereVersCardinal(TypeGenreIndividu(9)), ERangeError);
    EXPECT_THROW(EnumereVersCardinal(TypeCategorieMessage(38)), ERangeError);
}
