/*
 * Writes one boarding absence and reads it back, with its dates, its settled state and its SMS
 * flag filled in.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetAbsenceInternat.h"

#include "school/classes/Eleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/MotifAbsenceEleve.h"

#include <gtest/gtest.h>

// The pupil made alike in both bases, the reason (stored) from the file.
TEST(NetAbsenceInternat, AllerRetour) {
    TBasesEcole b;
    TypeAbsenceInternat a = b.Base->XiAbsenceInternat->Defaut();
    a.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    a.NumeroMotif = b.Base->XiMotifAbsenceEleve->NumeroMotifNonEncoreConnu();
    // The dates carry quarters of a day, which a double holds exactly: the span of 1.5 days must
    // come back without loss of the fraction or any rounding.
    a.DateDebut = 45000.75;
    a.DateFin = 45002.25;
    a.Reglee = true;
    a.DateEcheance = 45010;
    a.EnvoyerSMS = true;
    b.Base->XiAbsenceInternat->Creer(a);
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}
