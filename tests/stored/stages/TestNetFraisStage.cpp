/*
 * Checks that internship fees keep their amount and references through a write and a read, and
 * that the layout from before 27, which has no currency, still reads. A fee needs an internship,
 * itself tied to a pupil, and a nature, so both tests first create these supports and then refer
 * to them, by number in the base or by identifier in a stored record.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/stages/NetFraisStage.h"

#include "school/classes/Eleve.h"
#include "school/stages/Devise.h"
#include "school/stages/FraisStage.h"
#include "school/stages/NatureFrais.h"
#include "school/stages/Stage.h"

#include <gtest/gtest.h>

namespace {

// An internship of its own pupil and the natures of fees, all stored: made in the source only.
struct TAppuisFrais {
    uint32_t Stage, Nature, AutreNature;
};
TAppuisFrais AppuisFrais(TBaseEcoleEssai &ABase) {
    TypeStage stage{};
    stage.NumeroEleve = ABase.CreerEleve(QStringLiteral("Durand"));
    // The natures start at 0 and are filled in below, once their rows exist.
    TAppuisFrais a{ABase.XiStage->Creer(stage), 0, 0};
    TypeNatureFrais transport{};
    transport.Libelle = QStringLiteral("Transport 😀");
    TypeNatureFrais repas{};
    repas.Libelle = QStringLiteral("Repas");
    a.Nature = ABase.XiNatureFrais->Creer(transport);
    a.AutreNature = ABase.XiNatureFrais->Creer(repas);
    return a;
}

} // namespace

TEST(NetFraisStage, AllerRetour) {
    TBasesEcole b;
    const TAppuisFrais a = AppuisFrais(*b.Base);
    // Takes the first currency present, whichever it is; value(0) would give 0 on an empty list.
    // The second fee below has 0, so both a set and an absent currency make the trip.
    const uint32_t euro = b.Base->XiDevise->TousLesNumeros().value(0);
    b.Base->XiFraisStage->Creer(TypeFraisStage{0, a.Stage, a.Nature, 12.5, euro});
    b.Base->XiFraisStage->Creer(TypeFraisStage{0, a.Stage, a.AutreNature, 0.25, 0});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ACible.Base->CreerEleve(QStringLiteral("Durand"));
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 27 a fee has no currency: it reads with the table's default.
TEST(NetFraisStage, FormeAvant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const TAppuisFrais a = AppuisFrais(*cible.Base);
    // The stored record holds identifiers, not numbers, so the supports must already be in the
    // base for their identifiers to be asked for.
    const TypeNetFraisStageAvant27_0_0 f{7, cible.Base->XiStage->IdentDeNumero(a.Stage),
                                         cible.Base->XiNatureFrais->IdentDeNumero(a.Nature), 9.75};
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetFraisStageAvant27_0_0>(QStringLiteral("FRAISSTAGE"), {f}))
            .toStdString(),
        "");
    // Identifier 7 comes from the record above and finds the row whatever number it received.
    const uint32_t n = cible.Base->XiFraisStage->NumeroDeIdent(7);
    ASSERT_NE(n, 0u);
    const TypeFraisStage *lu = cible.Base->XiFraisStage->GetArticleExistant(n);
    // 9.75 is exact in binary, so strict equality holds.
    EXPECT_EQ(lu->Montant, 9.75);
    EXPECT_EQ(lu->NumeroDevise, 0u);
    EXPECT_EQ(lu->NumeroStage, a.Stage);
}
