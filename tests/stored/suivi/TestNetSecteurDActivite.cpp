#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetSecteurDActivite.h"

#include "school/suivi/SecteurDActivite.h"

#include <gtest/gtest.h>

namespace {

QStringList Libelles(const TXiSecteurDActivite &ASecteurs) {
    QStringList l;
    for (const uint32_t n : ASecteurs.TousLesNumeros())
        l.append(ASecteurs.GetArticleExistant(n)->Libelle);
    return l;
}

} // namespace

// A new base gets the five sectors of education once; a base whose file held sectors keeps
// only its own; every field comes back.
TEST(NetSecteurDActivite, SecteursInitiaux) {
    TBasesEcole b;
    const TXiSecteurDActivite &secteurs = *b.Base->XiSecteurDActivite;
    EXPECT_EQ(Libelles(secteurs),
              (QStringList{"Ens. agricole", "Ens. général", "Ens. techn. hôtelier",
                           "Ens. techn. industriel", "Ens. techn. tertiaire"}));
    EXPECT_EQ(b.Lire({}).toStdString(), "");
    EXPECT_EQ(secteurs.NombreArticles(), 5);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    TBasesEcole cible(false);
    TypeNetSecteurDActivite s{};
    s.Ident = 4;
    s.OrigineCreation = OCSDA_Expl_EnsGeneral;
    s.Libelle = QStringLiteral("Général");
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetSecteurDActivite>(QStringLiteral("SECTEURDACTIVITE"), {s}))
            .toStdString(),
        "");
    EXPECT_EQ(Libelles(*cible.Base->XiSecteurDActivite), QStringList{"Général"});
}
