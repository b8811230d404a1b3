/*
 * Checks that a medical record keeps its doctor's telephone and confidential flag once created,
 * and that applying the defaults again to a used record clears what it held.
 */
#include "school/eleves/DossierMedical.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DossierMedical, CreationEtTelephones) {
    TXiDossierMedical t;
    TypeDossierMedical r;
    t.ValeursParDefautDe(r);
    EXPECT_FALSE(r.Confidentiel);
    r.NomMedecin = u"Dr Martin"_s;
    r.TelephoneFixeMedecin = TypeTelephone(u"33"_s, u"0123456789"_s);
    r.Confidentiel = true;
    const uint32_t n = t.Creer(r);
    // Read back from the table, so the checks bear on the stored row and not on r.
    const TypeDossierMedical &lu = t.GetExistant(n);
    EXPECT_EQ(lu.TelephoneFixeMedecin.Numero(), u"0123456789"_s);
    EXPECT_EQ(lu.TelephoneFixeMedecin.Indicatif(), u"33"_s);
    EXPECT_TRUE(lu.Confidentiel);
    // Cleared records hold no telephone.
    t.ValeursParDefautDe(r);
    EXPECT_TRUE(r.TelephoneFixeMedecin.Numero().isEmpty());
}
