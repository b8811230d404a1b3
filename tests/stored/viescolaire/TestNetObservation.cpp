#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetObservation.h"

#include "school/viescolaire/Observation.h"

#include <gtest/gtest.h>

TEST(NetObservation, AllerRetour) {
    TBasesEcole b;
    TypeObservation o = b.Base->XiObservation->Defaut();
    o.Libelle = QStringLiteral("Bavardage 😀");
    o.Publiable = true;
    b.Base->XiObservation->Creer(o);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 the old origins: 1 the notebook's faults, 2 the parents', any other the user's; a
// predefined kind is publishable. Another product's base of 26 reads the current layout.
TEST(NetObservation, FormeAvant27) {
    const struct {
        uint32_t origine;
        TypeOrigineCreationObservation lue;
    } cas[] = {{1, OCO_Pre_DefautDeCarnet},
               {2, OCO_Pre_ObservationParents},
               {3, OCO_Utilisateur},
               {0x107, OCO_Utilisateur}};
    TBasesEcole cible(false, {26, 0, 0, 0});
    QList<TypeNetObservationAvant27_0_0> stockes;
    for (const auto &c : cas) {
        TypeNetObservationAvant27_0_0 r{};
        r.Ident = uint32_t(stockes.size() + 1);
        r.Libelle = QStringLiteral("O%1").arg(r.Ident);
        r.OrigineCreation = c.origine;
        stockes.append(r);
    }
    EXPECT_EQ(cible.Lire(FichierAncien(QStringLiteral("OBSERVATION"), stockes)).toStdString(), "");
    const TXiObservation &t = *cible.Base->XiObservation;
    for (int i = 0; i < int(std::size(cas)); ++i) {
        // By identifier: the predefined kinds get their labels back after the reading.
        const uint32_t n = t.NumeroDeIdent(uint32_t(i + 1));
        ASSERT_NE(n, 0u);
        EXPECT_EQ(t.GetArticleExistant(n)->OrigineCreation, cas[i].lue);
        EXPECT_EQ(t.EstPubliable(n), cas[i].lue != OCO_Utilisateur);
    }
    EXPECT_EQ(TBasesEcole(false, {26, 0, 0, 0}, TypeProduitOrlek(0))
                  .Net->Table(u"OBSERVATION"_qs)
                  ->ClassName(),
              QStringLiteral("TNetObservation"));
}

// An empty table gets the three predefined kinds and the three user ones; a changed label of a
// predefined kind is given back; checking only changes nothing.
TEST(NetObservation, ObservationsPredefinies) {
    TBasesEcole b(false);
    TXiObservation &t = *b.Base->XiObservation;
    for (int passe = 0; passe < 2; ++passe) {
        b.Base->TraiterArticlesInitiaux(TXiObservation::ClassType(), false);
        EXPECT_EQ(t.NombreArticles(), 6);
    }
    EXPECT_EQ(t.ArticlesInitiaux().Count(), 3);
    const uint32_t parents = t.NumeroObservationParents();
    EXPECT_EQ(t.Libelle(parents), u"Observations à l'attention des parents"_qs);
    EXPECT_TRUE(t.EstPubliable(t.NumeroEncouragement()));
    TypeObservation o = *t.GetArticleExistant(parents);
    o.Libelle = QStringLiteral("Mot aux parents");
    t.Modifier(parents, o);
    b.Base->TraiterArticlesInitiaux(TXiObservation::ClassType(), true);
    EXPECT_EQ(t.Libelle(parents), u"Mot aux parents"_qs);
    b.Base->TraiterArticlesInitiaux(TXiObservation::ClassType(), false);
    EXPECT_EQ(t.Libelle(parents), u"Observations à l'attention des parents"_qs);
    EXPECT_EQ(t.NombreArticles(), 6);
}
