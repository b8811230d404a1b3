/*
 * Checks the storage of GEP subjects, in a round trip of the current form and in a reading of the
 * shorter layout used below 27. Both rely on the fixture's base establishment, by row number when
 * a subject is created and by identifier inside a stored record.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/enseignements/NetMatiereGEP.h"

#include "school/enseignements/MatiereGEP.h"
#include "school/etablissement/EtablissementBase.h"

#include <gtest/gtest.h>

namespace {

// The fixture's base establishment: not stored yet, the same row in every base.
uint32_t EtablissementDeBase(const TBasesEcole &AB) {
    return AB.Base->XiEtablissementBase->TousLesNumeros().value(0);
}

} // namespace

TEST(NetMatiereGEP, AllerRetour) {
    TBasesEcole b;
    b.Base->XiMatiereGEP->Creer(TypeMatiereGEP{0, QStringLiteral("0613"), QStringLiteral("HG"),
                                               QStringLiteral("Histoire 😀"),
                                               QStringLiteral("Histoire-géographie"), true,
                                               EtablissementDeBase(b), true, QStringLiteral("04")});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// Below 27 neither the ETP flag nor the national code is stored; a subject without base
// establishment is one broken reference.
TEST(NetMatiereGEP, FormeAvant27) {
    TBasesEcole cible(false, {26, 0, 0, 0});
    const uint32_t ident =
        cible.Base->XiEtablissementBase->IdentDeNumero(EtablissementDeBase(cible));
    // The first subject refers to the establishment and the second holds 0, so exactly one error
    // is expected: a higher count would mean that the valid reference failed too.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetMatiereGEPAvant2700>(
        QStringLiteral("MATIEREGEP"), {{1, QStringLiteral("0613"), QStringLiteral("HG"),
                                        QStringLiteral("Histoire"), QString(), true, ident},
                                       {2, QStringLiteral("0700"), QStringLiteral("MA"),
                                        QStringLiteral("Maths"), QString(), false, 0}}));
    EXPECT_EQ(erreurs.count(QStringLiteral("TXiEtablissementBase")), 1) << erreurs.toStdString();
    const uint32_t n = cible.Base->XiMatiereGEP->NumeroDeIdent(1);
    // Checked first because the row is then fetched and dereferenced without a null test.
    ASSERT_NE(n, 0u);
    const TypeMatiereGEP *lu = cible.Base->XiMatiereGEP->GetArticleExistant(n);
    EXPECT_EQ(lu->NumeroEtablissementBase, EtablissementDeBase(cible));
    // The old record has no source for these two fields, so they must read as false and empty.
    EXPECT_FALSE(lu->MatiereETP);
    EXPECT_TRUE(lu->CodeMatiereNationale.isEmpty());
}
