#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetInspecteurPedagogique.h"

#include "school/eleves/Authentifiant.h"
#include "school/personnels/InspecteurPedagogique.h"

#include <gtest/gtest.h>

namespace {

// The logins are not stored: made alike in every base. The contact details come from the
// file, so a base about to read one gets none (AStockees false).
struct TLiensInspecteur {
    uint32_t Authentifiant, AuthentifiantENT, AuthentifiantCAS, Coordonnees;
};
TLiensInspecteur LiensInspecteur(TBaseEcoleEssai &ABase, bool AStockees = true) {
    return {ABase.CreerAuthentifiant(QStringLiteral("ipr")),
            ABase.CreerAuthentifiant(QStringLiteral("ipr.ent")),
            ABase.CreerAuthentifiant(QStringLiteral("ipr.cas")),
            AStockees ? ABase.CreerCoordonnees(QStringLiteral("Rectorat")) : 0};
}

} // namespace

// Every reference travels; the main logins are required.
TEST(NetInspecteurPedagogique, AllerRetourEtAuthentifiantsRequis) {
    TBasesEcole b;
    const TLiensInspecteur l = LiensInspecteur(*b.Base);
    // Whether it was extracted is not stored: a new row's value.
    TypeInspecteurPedagogique i = b.Base->XiInspecteurPedagogique->Defaut();
    i.Nom = QStringLiteral("Bérard 😀");
    i.Prenom = QStringLiteral("Anne");
    i.NumeroAuthentifiant = l.Authentifiant;
    i.NumeroAuthentifiantENT = l.AuthentifiantENT;
    i.NumeroAuthentifiantCAS = l.AuthentifiantCAS;
    i.NumeroCoordonnees = l.Coordonnees;
    b.Base->XiInspecteurPedagogique->Creer(i);
    EXPECT_EQ(
        VerifierAllerRetour(b, [](TBasesEcole &ACible) { LiensInspecteur(*ACible.Base, false); })
            .toStdString(),
        "");

    TBasesEcole cible(false);
    TypeNetInspecteurPedagogique r{};
    r.Ident = 1;
    r.Nom = QStringLiteral("X");
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetInspecteurPedagogique>(QStringLiteral("INSPECTEURPEDAGOGIQUE"), {r}));
    EXPECT_EQ(erreurs.count(QStringLiteral("TXiAuthentifiant")), 2) << erreurs.toStdString();
}
