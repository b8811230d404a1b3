/*
 * Tests the rows that place contents and works in a diary entry, each with an order within its
 * kind and possibly the progression element it was taken from. The fixture provides two empty
 * entries and helpers for contents, works and rows. The tests check the sorted lookups and counts,
 * the answers for an empty entry or a lone element, and the rows that come from a progression
 * folder. They also check that deleting a row still named by another is refused.
 */
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cahierdetextes/RelationDossierProgressionElement.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cahierdetextes/GenreElementCDT.h"
#include "school/restauration/GenrePlat.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TElementsCahierDeTexteEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationCahierDeTexteElement &R = *Base->XiRelationCahierDeTexteElement;
    // Both calls use Base, so the two entries must stay declared after it.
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
    // The last field, the progression element, is 0 here: these rows are placed by hand.
    uint32_t Element(uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement,
                     int32_t AOrdre) {
        return R.Creer(TypeRelationCahierDeTexteElement{0, AEntree, AGenre, AElement, AOrdre, 0});
    }
};
} // namespace

TEST_F(TElementsCahierDeTexteEssai, ElementsParGenreEtOrdre) {
    const uint32_t c1 = Contenu(u"C1"_s), c2 = Contenu(u"C2"_s);
    const uint32_t t1 = Travail(u"T1"_s), t2 = Travail(u"T2"_s);
    // The rows are created in mixed order, works and contents alternating and higher orders first
    // among the contents, so that the sorted lists below differ from creation order.
    const uint32_t rt2 = Element(Entree1, tGECDT_TravailAFaire, t2, 0);
    const uint32_t rc2 = Element(Entree1, tGECDT_ContenuDeCours, c2, 2);
    const uint32_t rt1 = Element(Entree1, tGECDT_TravailAFaire, t1, 1);
    const uint32_t rc1 = Element(Entree1, tGECDT_ContenuDeCours, c1, 1);
    // The same work may be in two entries; what is refused below is a second time in the same one.
    const uint32_t autre = Element(Entree2, tGECDT_TravailAFaire, t1, 0);
    // Once per entry; the number is checked in its genre's table.
    EXPECT_THROW(Element(Entree1, tGECDT_ContenuDeCours, c1, 5), EExceptionCreationImpossible);
    // The sum is larger than either content number, so it names no content.
    EXPECT_THROW(Element(Entree1, tGECDT_ContenuDeCours, c1 + c2 + 10, 5),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Element(999, tGECDT_ContenuDeCours, c1, 5), EExceptionReferencementInvalide);
    // The progression element's table holds no row yet: only 0 is accepted there.
    EXPECT_THROW(
        R.Creer(TypeRelationCahierDeTexteElement{0, Entree2, tGECDT_ContenuDeCours, c1, 0, 7}),
        EExceptionReferencementInvalide);

    // Contents come before works, and each kind follows its own order: rc1 (1), rc2 (2), then rt2
    // (0), rt1 (1).
    EXPECT_EQ(R.NumerosDuCahierDeTexte(Entree1), TableauCardinal({rc1, rc2, rt2, rt1}));
    EXPECT_EQ(R.NumerosDuCahierDeTexteEtGenre(Entree1, tGECDT_TravailAFaire),
              TableauCardinal({rt2, rt1}));
    // This lookup returns the numbers of the contents, not those of the rows that place them.
    EXPECT_EQ(R.ElementsDuCahierDeTexte(Entree1, tGECDT_ContenuDeCours),
              TypeListeCardinal({c1, c2}));
    EXPECT_EQ(R.NumerosDeElement(t1, tGECDT_TravailAFaire), TableauCardinal({rt1, autre}));
    // The work is in both entries; a single number is returned, that of the first.
    EXPECT_EQ(R.CahierDeTexteDeElement(t1, tGECDT_TravailAFaire), Entree1);
    EXPECT_EQ(R.CahierDeTexteDeElement(c2 + 10, tGECDT_ContenuDeCours), 0u);
    EXPECT_EQ(R.NumeroDeRelation(Entree1, tGECDT_ContenuDeCours, c2), rc2);
    EXPECT_EQ(R.NumeroDeRelation(Entree2, tGECDT_ContenuDeCours, c2), 0u);
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_ContenuDeCours), 2);
    // The two works have orders 0 and 1, so the last order is one less than their count.
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), 1);
    EXPECT_EQ(R.NombreElements(Entree1), 4);
    EXPECT_EQ(R.NombreElementsDeGenre(Entree1, tGECDT_TravailAFaire), 2);
    // The four rows of this entry have 0 as progression element, yet 0 is not matched as if it
    // were one.
    EXPECT_EQ(R.NumeroDuCahierDeTexteEtRelationDossier(Entree1, 0), 0u);
    EXPECT_EQ(R.GetOrdre(rc2), 2);
    EXPECT_EQ(R.GetGenreElementCDT(rt1), tGECDT_TravailAFaire);
    EXPECT_EQ(R.GetNumeroElementCDT(rt1), t1);
    EXPECT_EQ(R.GetNumeroCahierDeTexte(autre), Entree2);
    // An unknown row gives 0, which is also the real order of rt2; the value alone does not show
    // that the row exists.
    EXPECT_EQ(R.GetOrdre(999), 0);

    // The works and the entry are held by their elements.
    EXPECT_THROW(Base->XiTravailAFaire->Supprimer(TableauCardinal({t1})),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiCahierDeTexte->Supprimer(TableauCardinal({Entree2})),
                 EExceptionReferencementArticleSurSuppression);
}

// For a kind with no row the last order is -1 and not 0, because 0 is an order an element can
// have.
TEST_F(TElementsCahierDeTexteEssai, SansTravauxEtSeulElement) {
    const uint32_t c = Contenu(u"C"_s), t = Travail(u"T"_s);
    // An entry without works.
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), -1);
    EXPECT_EQ(R.NombreElementsDeGenre(Entree1, tGECDT_TravailAFaire), 0);
    EXPECT_EQ(R.NombreElements(Entree1), 0);
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));

    Element(Entree1, tGECDT_ContenuDeCours, c, 1);
    // The content just added, at order 1, does not count for the works: the last order is kept by
    // kind.
    EXPECT_EQ(R.DernierOrdre(Entree1, tGECDT_TravailAFaire), -1);
    EXPECT_TRUE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));
    // The number is right but the kind is not, so the lone content is not recognised.
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_TravailAFaire, c));
    // A 0 for the element or for the entry gives false, even while the entry has a lone element.
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, 0));
    EXPECT_FALSE(R.EstSeulElement(0, tGECDT_ContenuDeCours, c));
    // A content and a work: neither is alone.
    Element(Entree1, tGECDT_TravailAFaire, t, 1);
    // The count covers both kinds: one content and one work make two elements, though each is
    // alone in its kind.
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_ContenuDeCours, c));
    EXPECT_FALSE(R.EstSeulElement(Entree1, tGECDT_TravailAFaire, t));
}

// Rows taken from a progression element: found by that element, and within an entry by it;
// the element is held while a row names it.
TEST_F(TElementsCahierDeTexteEssai, ElementsDeProgression) {
    // A placement in a folder needs a chain of rows, built here from the bottom: subject,
    // progression, folder, then the teacher and the elements.
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"MATHS"_s;
    const uint32_t maths = Base->XiMatiere->Creer(m);
    const uint32_t prof =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // The first level found will do, as no check below depends on which one it is.
    const uint32_t progression = Base->XiProgression->Creer(TypeProgression{
        0, u"P"_s, Base->XiNiveau->TousLesNumeros().first(), maths, {}, false, false});
    const uint32_t dossier =
        Base->XiDossierProgression->Creer(TypeDossierProgression{0, progression, u"D"_s, 0});
    const uint32_t c1 = Contenu(u"C1"_s), c2 = Contenu(u"C2"_s), t = Travail(u"T"_s);
    // Puts an element in the folder and returns the number of that placement, which the diary rows
    // then store as their origin.
    const auto placer = [&](TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre) {
        return Base->XiRelationDossierProgressionElement->Creer(
            TypeRelationDossierProgressionElement{0, dossier, AGenre, AElement, AOrdre, false,
                                                  prof});
    };
    const uint32_t pc1 = placer(tGECDT_ContenuDeCours, c1, 1),
                   pt = placer(tGECDT_TravailAFaire, t, 2);
    // Unlike the fixture's Element, this one also takes the placement, with 0 for a row made by
    // hand.
    const auto element = [&](uint32_t AEntree, TypeGenreElementCDT AGenre, uint32_t AElement,
                             int32_t AOrdre, uint32_t ARelationDossier) {
        return R.Creer(TypeRelationCahierDeTexteElement{0, AEntree, AGenre, AElement, AOrdre,
                                                        ARelationDossier});
    };
    // Entry 1: c2 by hand, then c1 and the work from the folder; entry 2 takes c1 too.
    const uint32_t libre = element(Entree1, tGECDT_ContenuDeCours, c2, 1, 0);
    // The row names both the content and its placement: c1 says what is shown, pc1 where it came
    // from.
    const uint32_t e1c1 = element(Entree1, tGECDT_ContenuDeCours, c1, 2, pc1);
    const uint32_t e1t = element(Entree1, tGECDT_TravailAFaire, t, 1, pt);
    const uint32_t e2c1 = element(Entree2, tGECDT_ContenuDeCours, c1, 1, pc1);
    // c2 is not yet in the second entry, so the refusal comes from the placement number, which is
    // larger than both existing ones.
    EXPECT_THROW(element(Entree2, tGECDT_ContenuDeCours, c2, 2, pt + pc1 + 10),
                 EExceptionReferencementInvalide);

    // One placement can feed several entries, hence a list.
    EXPECT_EQ(R.NumerosDeRelationDossierProgressionElement(pc1), TableauCardinal({e1c1, e2c1}));
    EXPECT_EQ(R.NumerosDeRelationDossierProgressionElement(pt), TableauCardinal({e1t}));
    // Here 0 does find rows, those made by hand, whereas the search within an entry answers 0 for
    // it.
    EXPECT_EQ(R.NumerosDeRelationDossierProgressionElement(0), TableauCardinal({libre}));
    EXPECT_TRUE(R.NumerosDeRelationDossierProgressionElement(999).isEmpty());
    EXPECT_EQ(R.GetNumeroRelationDossierProgressionElement(e1t), pt);

    // The last three rows are misses: the work was placed in the first entry only, 0 is not
    // matched although libre holds it, and 999 does not exist.
    const struct {
        uint32_t entree, relationDossier, attendu;
    } cas[] = {
        {Entree1, pc1, e1c1}, {Entree1, pt, e1t}, {Entree2, pc1, e2c1},
        {Entree2, pt, 0},     {Entree1, 0, 0},    {Entree1, 999, 0},
    };
    for (const auto &c : cas) {
        // Names the row of the table in a failure message, since the same check runs for each of
        // them.
        SCOPED_TRACE(testing::Message() << c.entree << " " << c.relationDossier);
        EXPECT_EQ(R.NumeroDuCahierDeTexteEtRelationDossier(c.entree, c.relationDossier), c.attendu);
    }

    // The row e1t still names this placement.
    EXPECT_THROW(Base->XiRelationDossierProgressionElement->Supprimer(TableauCardinal({pt})),
                 EExceptionReferencementArticleSurSuppression);
}
