/*
 * Checks the storage of pupils' meal records twice: through a whole base written and read again,
 * then on the bytes of one record. The second check is needed because a layout changed alike in
 * writing and reading would still pass the first.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetPresenceEleveRepas.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/PresenceEleveRepas.h"

#include <gtest/gtest.h>

// The two meal sets are written and read back byte for byte.
TEST(NetPresenceEleveRepas, AllerRetour) {
    TBasesEcole b;
    const uint32_t eleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    b.Base->XiPresenceEleveRepas->Creer(
        TypePresenceEleveRepas{0,
                               eleve,
                               45000,
                               {TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee},
                                TypeSetEtatAbsenceRepas{EAR_Effective}}});
    b.Base->XiPresenceEleveRepas->Creer(TypePresenceEleveRepas{0, eleve, 45001, {}});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

TEST(NetPresenceEleveRepas, OctetsDeLEnregistrement) {
    const TypeNetPresenceEleveRepas p{
        3,
        4,
        45000.0,
        {TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}, TypeSetEtatAbsenceRepas{EAR_Effective}}};
    const double date = 45000.0;
    // Eighteen bytes without padding: 4 + 4 + 8, then one byte per set with one bit per state.
    // 0x05 is bits 0 and 2, EAR_Prevue and EAR_Validee; 0x02 is bit 1, EAR_Effective.
    EXPECT_EQ(OctetsEnregistrement(p).toHex().toStdString(),
              (OctetsU32(3) + OctetsU32(4) + QByteArray(reinterpret_cast<const char *>(&date), 8) +
               QByteArray(1, '\x05') + QByteArray(1, '\x02'))
                  .toHex()
                  .toStdString());
}
