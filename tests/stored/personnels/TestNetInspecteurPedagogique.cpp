#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetInspecteurPedagogique.h"

#include "school/eleves/Authentifiant.h"
#include "school/personnels/InspecteurPedagogique.h"

#include <gtest/gtest.h>

namespace {

// The logins and contact details are not stored: made alike in every base.
struct TLiensInspecteur {
    uint32_t Authentifiant, AuthentifiantENT, AuthentifiantCAS, Coordonnees;
};
TLiensInspecteur LiensInspecteur(TBaseEcoleEssai &ABase) {
    return {ABase.CreerAuthentifiant(QStringLiteral("ipr")),
            ABase.CreerAuthentifiant(QStringLiteral("ipr.ent")),
            ABase.CreerAuthentifiant(QStringLiteral("ipr.cas")),
            ABase.CreerCoordonnees(QStringLiteral("Rectorat"))};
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
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { LiensInspecteur(*ACible.Base); })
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
