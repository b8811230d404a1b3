#include "school/tables/SignatureCP.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SignatureCP, LibellesEtPrincipale) {
    TXiSignatureCP t;
    const uint32_t principale =
        t.Creer(TypeSignatureCP{0, OCE_Pre_Principal, u"Proviseur"_s, QByteArray("\x89PNG", 4)});
    const uint32_t adjoint = t.Creer(TypeSignatureCP{0, OCE_Utilisateur, u"Adjoint"_s, {}});
    EXPECT_NE(t.Creer(TypeSignatureCP{0, OCE_Utilisateur, u"CPE"_s, {}}), 0u);
    EXPECT_THROW(t.Creer(TypeSignatureCP{0, OCE_Utilisateur, u"Adjoint"_s, {}}),
                 EExceptionCreationImpossible);
    EXPECT_THROW(t.Creer(TypeSignatureCP{0, OCE_Pre_Principal, u"Principal"_s, {}}),
                 EExceptionCreationImpossible);

    // The label compares with case: "ADJOINT" is another signature.
    EXPECT_EQ(t.NumeroDeLibelle(u"Adjoint"_s), adjoint);
    EXPECT_EQ(t.NumeroDeLibelle(u"adjoint"_s), 0u);
    EXPECT_NE(t.Creer(TypeSignatureCP{0, OCE_Utilisateur, u"ADJOINT"_s, {}}), 0u);
    EXPECT_EQ(t.NumeroDeLibelle(u"Proviseur"_s), principale);
    EXPECT_EQ(t.NumeroDeLibelle(u"Absent"_s), 0u);
}
