#include "verify/etablissement/VerificateursEtablissementsBase.h"

#include "verify/contrats/ServiceEtablissementBaseVerifie.h"

#include "verify/VerificationEssai.h"

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/Filiere.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceEtablissementBase : public TObjetInterfacable,
                                      public IServiceEtablissementBaseVerifie {
    TAV_INTERFACES(TFauxServiceEtablissementBase, TObjetInterfacable,
                   IServiceEtablissementBaseVerifie)
public:
    explicit TFauxServiceEtablissementBase(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void ModifierRang(uint32_t ALigne, TypeRangEtablissement ARang) override {
        TypeEtablissementBase e = *FBase.XiEtablissementBase->Get(ALigne);
        e.Rang = ARang;
        FBase.XiEtablissementBase->Modifier(ALigne, e);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateursEtablissementsBase : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Principal = 0;

    void SetUp() override {
        InstallerServiceEssai<IServiceEtablissementBaseVerifie, TFauxServiceEtablissementBase>(
            *Base);
        Principal = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
        ASSERT_NE(Principal, 0u);
        ASSERT_EQ(Base->XiEtablissementBase->NombreArticles(), 1);
        Retrograder(Principal);
    }
    // As a damaged file holds it.
    void Retrograder(uint32_t ALigne) {
        TypeEtablissementBase e = *Base->XiEtablissementBase->Get(ALigne);
        e.Rang = Et_Secondaire;
        Base->XiEtablissementBase->Modifier(ALigne, e);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurEtablissementBase>(*Base, Base->XiEtablissementBase,
                                                             ACorriger);
    }
};

TEST_F(VerificateursEtablissementsBase, LeSeulEtablissementSecondaireDevientPrincipal) {
    EXPECT_EQ(Verifier(false).count(u"Aucun établissement principal"_s), 1);
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Secondaire);
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Promotion de l'établissement secondaire en établissement principal"_s))
        << correction.toStdString();
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Principal);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateursEtablissementsBase, PlusieursSecondairesSontLaissesALUtilisateur) {
    TypeEtablissementBase autre = *Base->XiEtablissementBase->Get(Principal);
    autre.Ident = 900;
    const uint32_t second = Base->XiEtablissementBase->Ajouter(autre);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(Verifier(false).count(u"Aucun établissement principal"_s), 2);
    // Each row is tested again after its first two corrections, which change nothing; the
    // third ends its attempts.
    EXPECT_EQ(Verifier(true).count(u"Aucun établissement principal"_s), 6);
    EXPECT_EQ(Base->XiEtablissementBase->Get(Principal)->Rang, Et_Secondaire);
    EXPECT_EQ(Base->XiEtablissementBase->Get(second)->Rang, Et_Secondaire);
}

TEST_F(VerificateursEtablissementsBase, ChaqueCorrecteurTrouveSonChamp) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurEtablissement>(*Base, Base->XiEtablissement), 3);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurFiliere>(*Base, Base->XiFiliere), 1);
}

} // namespace
