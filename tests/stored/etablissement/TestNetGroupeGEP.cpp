#include "stored/NetBaseEcoleEssai.h"

#include "stored/etablissement/NetGroupeGEP.h"

#include "school/etablissement/Contrat.h"
#include "school/etablissement/GroupeGEP.h"

#include <gtest/gtest.h>

namespace {

// The contracts have no stored form yet: the base read into makes the same one.
uint32_t Contrat(TBasesEcole &AB) {
    return AB.Base->XiContrat->Creer(TypeContrat{0, u"C1"_qs, u"G"_qs, u"Court"_qs, u"Long"_qs});
}

} // namespace

// The establishment base and the contract required; a national group naming none is reported.
TEST(NetGroupeGEP, AllerRetourEtReferencesRequises) {
    TBasesEcole b;
    const uint32_t base = b.Base->XiEtablissementBase->TousLesNumeros().first();
    b.Base->XiGroupeGEP->Creer(
        TypeGroupeGEP{0, u"3A GEP"_qs, 24, true, u"ANFF"_qs, base, Contrat(b)});
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { Contrat(ACible); }).toStdString(),
              "");

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetGroupeGEP>(
        u"GROUPEGEP"_qs, {TypeNetGroupeGEP{1, u"X"_qs, 0, false, {}, 0, 0}}));
    EXPECT_TRUE(erreurs.contains(u"GROUPEGEP"_qs)) << erreurs.toStdString();
}
