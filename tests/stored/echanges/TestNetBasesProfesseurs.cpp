#include "stored/NetBaseEcoleEssai.h"

#include "stored/echanges/NetBasesProfesseurs.h"

#include "school/echanges/BasesProfesseurs.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

// Both exchanges travel, counts, dates and names; the teacher is required.
TEST(NetBasesProfesseurs, AllerRetourEtProfesseurObligatoire) {
    TBasesEcole b;
    TypeBasesProfesseurs base{};
    base.NumeroProfesseur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    base.NoGeneration = 3;
    base.Vecteur = VBP_Email;
    base.InfosRecuperees[ImportBaseProfesseur] = {4, 120, 30, 2, 45001.5, QStringLiteral("Zoé 😀")};
    base.InfosRecuperees[ExportBaseProfesseur] = {1, 0, 0, 0, 45000, QStringLiteral("Admin")};
    b.Base->XiBasesProfesseurs->Creer(base);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetBasesProfesseurs>(
        QStringLiteral("BASESPROFESSEURS"), {{1, 0, 2, VBP_Aucun, {}}}));
    EXPECT_EQ(erreurs.count(QStringLiteral("Erreur conversion")), 1) << erreurs.toStdString();
}

TEST(NetBasesProfesseurs, VersionMinimale) {
    struct Cas {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    };
    for (const Cas &c :
         {Cas{PKV_TAV, {19, 0, 0, 0}, false}, Cas{PKV_TAV, {20, 0, 0, 0}, true},
          Cas{PKV_DIZUDO, {19, 0, 0, 0}, false}, Cas{PKV_DORVANE, {5, 0, 0, 0}, true}})
        EXPECT_EQ(TBasesEcole(false, c.version, c.produit)
                          .Net->Table(QStringLiteral("BASESPROFESSEURS")) != nullptr,
                  c.stocke);
}
