/*
 * Pins the stored bytes of one record, field by field, then checks that a base holding one such
 * row comes back unchanged after a write and a read.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/personnels/NetContraintesProfesseur.h"

#include "school/personnels/ContraintesProfesseur.h"

#include <gtest/gtest.h>

TEST(NetContraintesProfesseur, OctetsEtAllerRetour) {
    const TypeNetContraintesProfesseur n{1, true, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The flag takes a single byte between the first integer and the eleven others.
    QByteArray attendu = OctetsU32(1) + QByteArray(1, '\x01');
    for (uint32_t v = 2; v <= 12; ++v) attendu += OctetsU32(v);
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(), attendu.toHex().toStdString());

    TBasesEcole b;
    b.Base->XiContraintesProfesseur->Creer(
        TypeContraintesProfesseur{0, true, 6, 4, 3, 5, 4, 1, 2, 1, 2, 3, 1});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}
