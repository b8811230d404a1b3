#include "stored/NetBaseEcoleEssai.h"

#include "stored/horaires/NetRecreation.h"
#include "stored/horaires/NetRegroupementPeriode.h"

#include "school/horaires/Recreation.h"
#include "school/horaires/RegroupementPeriode.h"
#include "school/parametres/ParametresGrille.h"

#include <gtest/gtest.h>

// Breaks and groups of periods travel with every field; the groups are stored from 2017.
TEST(NetRecreation, AllerRetour) {
    TBasesEcole b;
    uint32_t libre = 0;
    while (!b.Base->XiRecreation->PlaceSansRecreation(libre, false)) ++libre;
    b.Base->XiRecreation->Creer(
        TypeRecreation{0, QStringLiteral("Pause méridienne 😀"), libre, true, OCR_Utilisateur});
    b.Base->XiRegroupementPeriode->Creer(TypeRegroupementPeriode{0, QStringLiteral("Semestres")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    const QString tag = QStringLiteral("REGROUPEMENTPERIODE");
    EXPECT_EQ(TBasesEcole(false, {27, 0, 2, 0}).Net->Table(tag), nullptr);
    EXPECT_NE(TBasesEcole(false, {2017, 0, 0, 0}).Net->Table(tag), nullptr);
}

// The two breaks of a new base sit in the middle of the morning and of the afternoon (half-board
// 9 to 12 in a day of 20 places: 4 and 16), switched off, and are the table's initial ones; a
// relabelled morning break is kept, once; only checking makes none.
TEST(NetRecreation, RecreationsInitiales) {
    TBasesEcole b(false);
    TParametresGrille &g = *b.Base->ParametresGrille;
    g.SetSequencesParJour(20);
    g.SetDebutDemiPension(9);
    g.SetFinDemiPension(12);
    ASSERT_EQ(g.GetPlacesParJour(), 20u);
    TXiRecreation &t = *b.Base->XiRecreation;
    b.Base->TraiterArticlesInitiaux(TXiRecreation::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiRecreation::ClassType(), false);
        ASSERT_EQ(t.NombreArticles(), 2) << passe;
        const TypeRecreation *matin = t.GetArticleExistant(t.NumeroDOrigine(OCR_Matin));
        const TypeRecreation *apresMidi = t.GetArticleExistant(t.NumeroDOrigine(OCR_ApresMidi));
        EXPECT_EQ(matin->Place, 4u);
        EXPECT_EQ(apresMidi->Place, 16u);
        EXPECT_FALSE(matin->Active);
        EXPECT_EQ(apresMidi->Libelle, QStringLiteral("Récréation de l'après-midi"));
        EXPECT_EQ(t.RecreationsInitiales().Count(), 2);
        TypeRecreation renomme = *matin;
        renomme.Libelle = QStringLiteral("Pause");
        t.Modifier(t.NumeroDOrigine(OCR_Matin), renomme);
    }
    EXPECT_EQ(t.GetArticleExistant(t.NumeroDOrigine(OCR_Matin))->Libelle, QStringLiteral("Pause"));
}
