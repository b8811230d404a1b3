/*
 * Shows on a fresh test base that two collectors cannot share a name, while a second collector
 * with another name is accepted and gets a non-zero number.
 */
#include "school/etablissement/CollecteurTaxeApprentissage.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CollecteurTaxeApprentissage, NomUnique) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiCollecteurTaxeApprentissage &c = *base->XiCollecteurTaxeApprentissage;
    c.Creer(TypeCollecteurTaxeApprentissage{0, u"Chambre de commerce"_s});
    EXPECT_THROW(c.Creer(TypeCollecteurTaxeApprentissage{0, u"Chambre de commerce"_s}),
                 EExceptionCreationImpossible);
    EXPECT_NE(c.Creer(TypeCollecteurTaxeApprentissage{0, u"Chambre des métiers"_s}), 0u);
}
