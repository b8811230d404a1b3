/*
 * Verifies that the base resolves the shared header and signature classes to the school's own
 * tables, that a default header is present from the start, and that signatures are unique by
 * origin.
 */
#include "school/etablissement/Signature.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/Entete.h"
#include "school/tables/EnteteCP.h"
#include "school/tables/SignatureCP.h"
#include "school/types/OrigineCreationEntete.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The school's forms are the shared tables under their own classes, which the base finds.
TEST(Signature, FormesDeLEcole) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiEnteteCP::ClassType()), base->XiEntete);
    EXPECT_EQ(base->TableDeClasseOuDerivee(TXiSignatureCP::ClassType()), base->XiSignature);

    TXiEntete &entetes = *base->XiEntete;
    const uint32_t principal = entetes.NumeroEnteteParDefaut();
    EXPECT_EQ(entetes.NumeroDeLibelle(u"Principal"_s), principal);
    EXPECT_EQ(TXiEntete::LibelleEnteteParDefaut(), u"Principal"_s);

    TXiSignature &signatures = *base->XiSignature;
    const uint32_t s = signatures.Creer(TypeSignatureCP{0, OCE_Pre_Principal, u"Proviseur"_s, {}});
    // Same origin, different label, and still refused: the label doesn't make a signature
    // distinct. The row made above must exist first for this to throw.
    EXPECT_THROW(signatures.Creer(TypeSignatureCP{0, OCE_Pre_Principal, u"Autre"_s, {}}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(signatures.NumeroDeLibelle(u"Proviseur"_s), s);
}
