#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TElementsCahierDeTexteEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationCahierDeTexteElement &R = *Base->XiRelationCahierDeTexteElement;
    uint32_t Entree1 = Entree(), Entree2 = Entree();

    uint32_t Entree() {
        TypeCahierDeTexte r;
        Base->XiCahierDeTexte->ValeursParDefautDe(r);
        return Base->XiCahierDeTexte->Creer(r);
    }
    uint32_t Contenu(const QString &ATitre) {
        return Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, ATitre, QString()});
    }
    uint32_t Travail(const QString &ATitre) {
        TypeTravailAFaire r{};
        r.Titre = ATitre;
        return Base->XiTravailAFaire->Creer(r);
    }
    uint32_t Element(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement,
                     int32_t AOrdre) {
        return R.Creer(TypeRelationCahierDeTexteElement{0, AEntree, AGenre, AElement, AOrdre, 0});
    }
};
} // namespace

TEST_F(TElementsCahierDeTexteEssai, ElementsParGenreEtOrdre) {
    const uint32_t c1 = Contenu(u"C1"_s), c2 = Contenu(u"C2"_s);
    const uint32_t t1 = Travail(u"T1"_s), t2 = Travail(u"T2"_s);
    const uint32_t rt2 = Element(Entree1, tGECDT_TravailAFaire, t2, 0);
    const uint32_t rc2 = Element(Entree1, tGECDT_ContenuDeCours, c2, 2);
    const uint32_t rt1 = Element(Entree1, tGECDT_TravailAFaire, t1, 1);
    const uint32_t rc1 = Element(Entree1, tGECDT_ContenuDeCours, c1, 1);
    const uint32_t autre = Element(Entree2, tGECDT_TravailAFaire, t1, 0);
    // Once per entry; the number is checked in its genre's table.
    EXPECT_THROW(Element(Entree1, tGECDT_ContenuDeCours, c1, 5), EExceptionCreationImpossible);
    EXPECT_THROW(Element(Entree1, tGECDT_ContenuDeCours, c1 + c2 + 10, 5),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Element(999, tGECDT_ContenuDeCours, c1, 5), EExceptionReferencementInvalide);
    // The progression element's table still holds no row: only 0 is accepted there.
    EXPECT_THROW(
        R.Creer(TypeRelationCahierDeTexteElement{0, Entree2, tGECDT_ContenuDeCours, c1, 0, 7}),
        EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumerosDuCahierDeTexte(Entree1), TableauCardinal({rc1, rc2, rt2, rt1}));
    EXPECT_EQ(R.NumerosDuCahierDeTexteEtGenre(Entree1, tGECDT_TravailAFaire),
              TableauCardinal({rt2, rt1}));
    EXPECT_EQ(R.ElementsDuCahierDeTexte(Entree1, tGECDT_ContenuDeCours),
              TypeListeCardinal({c1, c2}));
    EXPECT_EQ(R.NumerosDeElement(t1, tGECDT_TravailAFaire), TableauCardinal({rt1, autre}));
    EXPECT_EQ(R.CahierDeTexteDeElement(t1, tGECDT_TravailAFaire), Entree1);
    EXPECT_EQ(R.CahierDeTexteDeElement(c2 + 10, tGECDT_ContenuDeCours), 0u);
    EXPECT_EQ(R.NumeroDeRelation(Entree1, tGECDT_ContenuDeCours, c2), rc2);
    EXPECT_EQ(R.NumeroDeRelation(Entree2, tGECDT_ContenuDeCours, c2), 0u);
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_ContenuDeCours), 2);
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), 1);
    EXPECT_EQ(R.NombreElements(Entree1), 4);
    EXPECT_EQ(R.NombreElementsDeGenre(Entree1, tGECDT_TravailAFaire), 2);
    EXPECT_EQ(R.NumeroDuCahierDeTexteEtRelationDossier(Entree1, 0), 0u);
    EXPECT_EQ(R.GetOrdre(rc2), 2);
    EXPECT_EQ(R.GetGenreElementCDT(rt1), tGECDT_TravailAFaire);
    EXPECT_EQ(R.GetNumeroElementCDT(rt1), t1);
    EXPECT_EQ(R.GetNumeroCahierDeTexte(autre), Entree2);
    EXPECT_EQ(R.GetOrdre(999), 0);

    // The works and the entry are held by their elements.
    EXPECT_THROW(Base->XiTravailAFaire->Supprimer(TableauCardinal({t1})),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiCahierDeTexte->Supprimer(TableauCardinal({Entree2})),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TElementsCahierDeTexteEssai, SansTravauxEtSeulElement) {
    const uint32_t c = Contenu(u"C"_s), t = Travail(u"T"_s);
    // An entry without works.
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), -1);
    EXPECT_EQ(R.NombreElementsDeGenre(Entree1, tGECDT_TravailAFaire), 0);
    EXPECT_EQ(R.NombreElements(Entree1), 0);
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));

    Element(Entree1, tGECDT_ContenuDeCours, c, 1);
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), -1);
    EXPECT_TRUE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_TravailAFaire, c));
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, 0));
    EXPECT_FALSE(R.EstSeulElement(0, tGECDT_ContenuDeCours, c));
    // A content and a work: neither is alone.
    Element(Entree1, tGECDT_TravailAFaire, t, 1);
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_TravailAFaire, t));
}
