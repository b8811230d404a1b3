/*
 * Tests the baskets of kiosk resources held by people. A row is identified by the person's kind
 * and number, the kiosk and the resource together, and the test varies one of these parts at a
 * time to show which rows may coexist.
 */
#include "school/enseignements/PanierRessourceKiosque.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/enseignements/GenreApiKiosque.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PanierRessourceKiosque, UneRessourceParPanierEtKiosque) {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiPanierRessourceKiosque &P = *Base->XiPanierRessourceKiosque;
    const uint32_t a = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    const uint32_t b = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Eve"_s));
    const auto ajouter = [&](uint32_t AProf, const QString &AKiosque, const QString &ARessource) {
        // The braces zero the fields that are not set below, as no default values are asked of the
        // table here.
        TypePanierRessourceKiosque r{};
        r.GenreIndividu = GIA_Professeur;
        r.NumeroIndividu = AProf;
        r.IdKiosque = AKiosque;
        r.IdRessourceAtomique = ARessource;
        r.ApiSupport = {Api_AjoutPanier, Api_EnvoiNote};
        return P.Creer(r);
    };
    const uint32_t a1 = ajouter(a, u"K1"_s, u"R"_s);
    const uint32_t b1 = ajouter(b, u"K1"_s, u"R"_s);     // another basket
    const uint32_t a2 = ajouter(a, u"K2"_s, u"R"_s);     // another kiosk
    const uint32_t aCasse = ajouter(a, u"K1"_s, u"r"_s); // identifiers compared exactly
    EXPECT_THROW(ajouter(a, u"K1"_s, u"R"_s), EExceptionCreationImpossible);
    // The kind says teacher, so 999 is looked for among the teachers and refused.
    EXPECT_THROW(ajouter(999, u"K1"_s, u"X"_s), EExceptionReferencementInvalide);

    EXPECT_EQ(P.NumeroDePanier(a, GIA_Professeur, u"K2"_s, u"R"_s), a2);
    EXPECT_EQ(P.NumeroDePanier(a, GIA_Professeur, u"K1"_s, u"r"_s), aCasse);
    EXPECT_EQ(P.NumeroDePanier(b, GIA_Professeur, u"K1"_s, u"R"_s), b1);
    // The number exists as a teacher's; asked with the staff kind it finds nothing and gives 0.
    EXPECT_EQ(P.NumeroDePanier(a, GIA_Personnel, u"K1"_s, u"R"_s), 0u);
    TCardinalDynArray paniers = P.PaniersDeProfesseur(a);
    // Sorted before comparing, so the test does not depend on the order in which baskets are
    // returned.
    std::sort(paniers.begin(), paniers.end());
    EXPECT_EQ(paniers, TableauCardinal({a1, a2, aCasse}));
    EXPECT_EQ(P.PaniersDeProfesseur(b), TableauCardinal({b1}));
}
