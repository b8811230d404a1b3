/*
 * Checks that a national group keeps its fields and its two references through a round trip, and
 * that a record without them is reported under the table's tag.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetGroupeGEP.h"

#include "school/etablissement/Contrat.h"
#include "school/etablissement/GroupeGEP.h"

#include <gtest/gtest.h>

// The establishment base and the contract required; a national group naming none is reported.
TEST(NetGroupeGEP, AllerRetourEtReferencesRequises) {
    TBasesEcole b;
    const uint32_t base = b.Base->XiEtablissementBase->TousLesNumeros().first();
    const uint32_t contrat =
        b.Base->XiContrat->Creer(TypeContrat{0, u"C1"_qs, u"G"_qs, u"Court"_qs, u"Long"_qs});
    b.Base->XiGroupeGEP->Creer(TypeGroupeGEP{0, u"3A GEP"_qs, 24, true, u"ANFF"_qs, base, contrat});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // The record's last two values are its references, both 0, so neither leads to a row.
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetGroupeGEP>(
        u"GROUPEGEP"_qs, {TypeNetGroupeGEP{1, u"X"_qs, 0, false, {}, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(u"GROUPEGEP"_qs)) << erreurs.toStdString();
}
