#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetDatesStage.h"

#include "school/stages/DatesStage.h"
#include "school/stages/Stage.h"

#include <gtest/gtest.h>

namespace {

// An internship of its own pupil; a base read into gets both from the file.
uint32_t StageDates(TBaseEcoleEssai &ABase) {
    TypeStage stage{};
    stage.NumeroEleve = ABase.CreerEleve(QStringLiteral("Bernard"));
    return ABase.XiStage->Creer(stage);
}

} // namespace

TEST(NetDatesStage, AllerRetour) {
    TBasesEcole b;
    const uint32_t stage = StageDates(*b.Base);
    b.Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, stage, 45000, 45004});
    b.Base->XiDatesStage->Creer(TypeDatesStage{0, GNS_Stage, stage, 45007, 45011});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Bernard"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// The nature is required whatever its genre: an internship under the offers' genre is not
// found, a genre past the enumeration has no table; both are reported, the period kept.
TEST(NetDatesStage, NatureIntrouvable) {
    const struct {
        uint8_t genre;
        const char *erreur;
    } cas[] = {{GNS_Offre, "Article inexistant TXiOffreDeStage"}, {9, "Table inexistante"}};
    for (const auto &c : cas) {
        TBasesEcole cible;
        const uint32_t stage = StageDates(*cible.Base);
        const TypeNetDatesStage r{3, cible.Base->XiStage->IdentDeNumero(stage),
                                  TypeGenreNatureStage(c.genre), 45000, 45004};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetDatesStage>(QStringLiteral("DATESSTAGE"), {r}));
        EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiDatesStage->TousLesNumeros();
        ASSERT_EQ(n.size(), 1) << erreurs.toStdString();
        const TypeDatesStage *d = cible.Base->XiDatesStage->GetArticleExistant(n.first());
        EXPECT_EQ(d->NumeroNatureStage, 0u);
        EXPECT_EQ(d->DateFin, 45004);
    }
}
