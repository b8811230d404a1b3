/*
 * Sends one compatibility couple, two pupils and a true flag, through a round trip whose target
 * base is prepared by the same helper that made the source's pupils.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/previsionnel/NetCoupleCompatibiliteEleve.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"

#include <gtest/gtest.h>

namespace {

struct TEleves {
    uint32_t Un, Deux;
};
TEleves ElevesCouple(TBaseEcoleEssai &ABase) {
    // Braced initialisers are evaluated left to right, so Durand is created before Petit in
    // whichever base is passed.
    return {ABase.CreerEleve(QStringLiteral("Durand")), ABase.CreerEleve(QStringLiteral("Petit"))};
}

} // namespace

TEST(NetCoupleCompatibiliteEleve, AllerRetour) {
    TBasesEcole b;
    const TEleves e = ElevesCouple(*b.Base);
    b.Base->XiCoupleCompatibiliteEleve->Creer(TypeCoupleCompatibiliteEleve{0, e.Un, e.Deux, true});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      ElevesCouple(*ACible.Base);
                                      RetirerEleves(ACible);
                                  })
                  .toStdString(),
              "");
}
