#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetRelationCahierDeTexteElement.h"

#include <gtest/gtest.h>

// A genre of element beyond the two gives 0 and the genre's text; a progression element of 0
// is none, without a fault.
TEST(NetRelationCahierDeTexteElement, GenreInconnuEtSansProgression) {
    const struct {
        TypeGenreElementCDT genre;
        bool fauteGenre;
    } cas[] = {{tGECDT_ContenuDeCours, false},
               {tGECDT_TravailAFaire, false},
               {TypeGenreElementCDT(2), true},
               {TypeGenreElementCDT(200), true}};
    for (const auto &c : cas) {
        TBasesEcole b(false);
        const QString erreurs = b.Lire(FichierAncien<TypeNetRelationCahierDeTexteElement>(
            QStringLiteral("RELATIONCAHIERDETEXTEELEMENT"), {{4, 800, c.genre, 801, 2, 0}}));
        EXPECT_EQ(erreurs.contains(QStringLiteral("Article ElementCDT inexistant pour le genre")),
                  c.fauteGenre)
            << int(c.genre) << erreurs.toStdString();
        EXPECT_FALSE(erreurs.contains(QStringLiteral("TXiRelationDossierProgressionElement")))
            << erreurs.toStdString();
    }
}
