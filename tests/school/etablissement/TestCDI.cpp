/*
 * Shows on a fresh test base the defaults a new CDI record receives and that its name is a unique
 * key.
 */
#include "school/etablissement/CDI.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A class names its portal: the class tests show the deletion refused.
TEST(CDI, NomUniqueEtParDefaut) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiCDI &cdi = *base->XiCDI;
    TypeCDI r;
    cdi.InitialiserArticle(&r);
    EXPECT_EQ(r.Editeur, EC_Esidoc);
    EXPECT_FALSE(r.DelegationAuth);
    EXPECT_EQ(r.Options, TypeOptionsCDI{});
    r.Nom = u"e-sidoc"_s;
    r.Url = u"https://0750001a.esidoc.fr"_s;
    cdi.Creer(r);
    r.Description = u"Autre"_s;
    EXPECT_THROW(cdi.Creer(r), EExceptionCreationImpossible);
    // The URL stays the one already stored, so this acceptance shows that only the name has to
    // differ.
    r.Nom = u"Annexe"_s;
    EXPECT_NE(cdi.Creer(r), 0u);
    EXPECT_EQ(cdi.NombreArticles(), 2);
}
