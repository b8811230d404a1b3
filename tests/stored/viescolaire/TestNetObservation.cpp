#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetObservation.h"
#include "stored/viescolaire/NetRelationObservationIndividu.h"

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

// Below 27, once the pupils' observations are read, the encouragement kind is made visible to
// the teachers on the roll-call sheet; a base of 27 asks nothing. Without the service, or
// when it refuses, the reading says so and goes on.
TEST(NetObservation, RaccordeurColonneEncouragement) {
    const QString tag = QStringLiteral("RELATIONOBSERVATIONINDIVIDU");
    const struct {
        TypeVersion version;
        bool service, refus;
        int appels;
        const char *erreur;
    } cas[] = {
        {{26, 0, 0, 0}, true, false, 1, ""},
        {{27, 0, 0, 0}, true, false, 0, ""},
        {{26, 0, 0, 0},
         false,
         false,
         0,
         "RaccordeurColonneEncouragementAvant27\r\nService de visibilité des observations sur "
         "la feuille d'appel absent"},
        {{26, 0, 0, 0}, true, true, 1, "RaccordeurColonneEncouragementAvant27\r\nRefusé"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole cible(false, c.version);
        cible.Base->TraiterArticlesInitiaux(TXiObservation::ClassType(), false);
        // The base holds the only reference to the service: without it, the fixture's
        // pointer is not read again.
        if (!c.service)
            cible.Base->DictionnaireExtensions().SupprimerExtension(IVisibiliteObservation::IID);
        else
            cible.VisibiliteObservation->Refuser = c.refus;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetRelationObservationIndividu>(tag, {}));
        EXPECT_TRUE(c.erreur[0] ? erreurs.contains(QString::fromUtf8(c.erreur)) : erreurs.isEmpty())
            << erreurs.toStdString();
        if (!c.service) continue;
        ASSERT_EQ(cible.VisibiliteObservation->Appels.size(), c.appels);
        if (!c.appels) continue;
        EXPECT_EQ(cible.VisibiliteObservation->Appels[0].first,
                  cible.Base->XiObservation->NumeroEncouragement());
        EXPECT_EQ(cible.VisibiliteObservation->Appels[0].second,
                  TypeGenresIndividuAuteur{GIA_Professeur});
    }
}
