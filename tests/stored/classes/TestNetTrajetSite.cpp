#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetTrajetSite.h"

#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"

#include <gtest/gtest.h>

namespace {

// The sites are not stored: made alike in every base.
uint32_t SiteAnnexe(TBaseEcoleEssai &ABase) {
    return ABase.XiSite->Creer(
        TypeSite{0, OCS_Utilisateur, QStringLiteral("Annexe 😀"), TXiSite::CouleurParDefaut});
}

} // namespace

// A journey names its two sites, both required.
TEST(NetTrajetSite, AllerRetourEtSitesRequis) {
    TBasesEcole b;
    b.Base->XiTrajetSite->Creer(TypeTrajetSite{0, b.Base->XiSite->NumeroSitePrincipal(),
                                               SiteAnnexe(*b.Base), TypeDuree{0.0104}});
    EXPECT_EQ(
        VerifierAllerRetour(b, [](TBasesEcole &ACible) { SiteAnnexe(*ACible.Base); }).toStdString(),
        "");
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetTrajetSite>(
        QStringLiteral("TRAJETSITE"),
        {TypeNetTrajetSite{
            1, cible.Base->XiSite->IdentDeNumero(cible.Base->XiSite->NumeroSitePrincipal()), 0,
            TypeDuree{0.01}}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiSite"))) << erreurs.toStdString();
    EXPECT_EQ(
        TBasesEcole(false, {19, 0, 0, 0}, PKV_DIZUDO).Net->Table(QStringLiteral("TRAJETSITE")),
        nullptr);
}
