/*
 * Checks how a school report with lost references is repaired. The test creates a report pointing
 * to a header and two signatures, deletes the header and one signature, then runs the reference
 * check first without correction and then with it. A lost header falls back on the default one, a
 * lost signature becomes 0.
 */
#include "verify/etablissement/VerificateurBulletin.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/Bulletin.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Signature.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateurBulletin, UnEntetePerduDevientLEntetePrincipalEtUneSignaturePerdueZero) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeEnteteCP e = base->XiEntete->Defaut();
    e.Libelle = u"Principal"_s;
    e.OrigineCreation = OCE_Pre_Principal;
    // Zero means that no header has this label yet; an existing one is reused rather than doubled.
    uint32_t principal = base->XiEntete->NumeroDeLibelle(u"Principal"_s);
    if (principal == 0) principal = base->XiEntete->Creer(e);
    base->XiEntete->SetNumeroEnteteParDefaut(principal);
    TypeEnteteCP autre = base->XiEntete->Defaut();
    autre.Libelle = u"Lycée"_s;
    const uint32_t perdu = base->XiEntete->Creer(autre);
    TypeSignatureCP s = base->XiSignature->Defaut();
    s.Libelle = u"Proviseur"_s;
    const uint32_t signature = base->XiSignature->Creer(s);
    s.Libelle = u"Adjoint"_s;
    const uint32_t gardee = base->XiSignature->Creer(s);

    TypeBulletin b = base->XiBulletin->Defaut();
    b.NumeroEntete = perdu;
    b.NumeroSignature1 = signature;
    b.NumeroSignature2 = gardee;
    const uint32_t bulletin = base->XiBulletin->Creer(b);
    ASSERT_NE(bulletin, 0u);
    // Deleted after the report is created, which leaves it holding two numbers without a row.
    base->XiEntete->SupprimerNumeros(TCardinalDynArray{perdu});
    base->XiSignature->SupprimerNumeros(TCardinalDynArray{signature});

    // Builds a new verifier for each pass; the forced flag is set in both modes, so only the
    // correction flag differs.
    const auto verifier = [&](bool ACorriger) {
        const auto v = Creer<TVerificateurBulletin>(base.get(), base->XiBulletin, true);
        const auto options = Creer<TImplOptionsVerification>(
            uint8_t((ACorriger ? cVerifCorriger : 0) | cVerifForcee));
        TPtr<IErreur> erreur;
        v->VerifierReferencements(erreur, options.get(), nullptr, nullptr);
        return TexteErreur(erreur);
    };
    EXPECT_FALSE(verifier(false).isEmpty());
    EXPECT_EQ(base->XiBulletin->GetExistant(bulletin).NumeroEntete, perdu);
    verifier(true);
    const TypeBulletin &corrige = base->XiBulletin->GetExistant(bulletin);
    EXPECT_EQ(corrige.NumeroEntete, principal);
    EXPECT_EQ(corrige.NumeroSignature1, 0u);
    // The signature that still exists must not be cleared along with its neighbour.
    EXPECT_EQ(corrige.NumeroSignature2, gardee);
    EXPECT_TRUE(verifier(true).isEmpty()) << verifier(true).toStdString();
}

} // namespace
