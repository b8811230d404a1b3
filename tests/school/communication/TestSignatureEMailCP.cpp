#include "school/communication/SignatureEMailCP.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The common layer alone, over the shared base's external files: the school layer's table,
// which adds the owner's reference, is the base's.
struct TSignaturesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSignatureEMailCP S{*Base->XiFichierExterne};
    void SetUp() override { S.DeclarerReferencements(); }

    static constexpr int32_t Professeur = 1, Personnel = 2;
    uint32_t Signature(int32_t AGenre, uint32_t AProprietaire, const QString &ALibelle,
                       bool AEstDefaut = false, uint32_t ADefautRef = 0, int32_t ANiveau = 0) {
        TypeSignatureEMailCP r{};
        r.GenreProprietaire_ = AGenre;
        r.NumeroProprietaire_ = AProprietaire;
        r.Libelle = ALibelle;
        r.EstDefaut = AEstDefaut;
        r.DefautRef = ADefautRef;
        r.NiveauPartage = ANiveau;
        return S.Creer(r);
    }
};
} // namespace

TEST_F(TSignaturesEssai, SignaturesDuProprietaire) {
    const uint32_t partagee = Signature(Personnel, 1, u"Secrétariat"_s, false, 0, 1);
    const uint32_t zoe = Signature(Professeur, 7, u"Zoé"_s);
    const uint32_t cours = Signature(Professeur, 7, u"Cours"_s);
    const uint32_t parRef = Signature(Professeur, 7, u"Cours"_s, false, partagee);
    Signature(Professeur, 8, u"Autre"_s);
    EXPECT_EQ(S.SignaturesDeProprietaire(Professeur, 7), TableauCardinal({cours, zoe}));
    EXPECT_EQ(S.SignaturesDeProprietaire(Personnel, 7), TCardinalDynArray{});
    EXPECT_EQ(S.SignaturesReferencant(partagee), TableauCardinal({parRef}));
    // One own signature of a name, and one of that name per signature it stands for.
    EXPECT_THROW(Signature(Professeur, 7, u"Cours"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Signature(Professeur, 7, u"Cours"_s, false, partagee),
                 EExceptionCreationImpossible);
}

TEST_F(TSignaturesEssai, SignatureParDefaut) {
    const uint32_t partagee = Signature(Personnel, 1, u"Secrétariat"_s, false, 0, 1);
    EXPECT_EQ(S.SignatureParDefaut(Professeur, 7), 0u);
    Signature(Professeur, 7, u"Simple"_s);
    EXPECT_EQ(S.SignatureParDefaut(Professeur, 7), 0u);
    const uint32_t premier = Signature(Professeur, 7, u"B"_s, true);
    Signature(Professeur, 7, u"A"_s, true);
    EXPECT_EQ(S.SignatureParDefaut(Professeur, 7), premier) << "the lower number, not the name";
    Signature(Professeur, 8, u"Commune"_s, true, partagee);
    EXPECT_EQ(S.SignatureParDefaut(Professeur, 8), partagee);

    // One level only: a signature standing for itself answers itself.
    const uint32_t soi = Signature(Professeur, 9, u"Soi"_s, true);
    TypeSignatureEMailCP r = *S.Get(soi);
    r.DefautRef = soi;
    S.Modifier(soi, r);
    EXPECT_EQ(S.SignatureParDefaut(Professeur, 9), soi);
}

TEST_F(TSignaturesEssai, PartageEtSuppression) {
    const struct {
        int32_t Niveau;
        bool Partagee;
    } cas[] = {{-1, false}, {0, false}, {1, true}, {3, true}};
    TCardinalDynArray attendues;
    uint32_t proprietaire = 0;
    for (const auto &c : cas) {
        const uint32_t n = Signature(Personnel, ++proprietaire, u"S"_s, false, 0, c.Niveau);
        if (c.Partagee) attendues.push_back(n);
    }
    EXPECT_EQ(S.SignaturesPartagees(), attendues);

    const uint32_t partagee = attendues.front();
    const uint32_t autre = Signature(Professeur, 7, u"Commune"_s, true, partagee);
    EXPECT_THROW(S.Supprimer(TCardinalDynArray{partagee}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_NE(S.Get(partagee), nullptr);
    EXPECT_THROW(Signature(Professeur, 7, u"Perdue"_s, false, 999),
                 EExceptionReferencementInvalide);
    S.Supprimer(TCardinalDynArray{autre});
    S.Supprimer(TCardinalDynArray{partagee});
    EXPECT_EQ(S.Get(partagee), nullptr);
}

TEST_F(TSignaturesEssai, FichierJoint) {
    TypeSignatureEMailCP r{};
    r.Libelle = u"Avec logo"_s;
    r.NumeroFichierExterne = 999;
    EXPECT_THROW(S.Creer(r), EExceptionReferencementInvalide);
    r.NumeroFichierExterne =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, u"logo.png"_s, 10, u"ab"_s});
    EXPECT_NE(S.Creer(r), 0u);
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TCardinalDynArray{r.NumeroFichierExterne}),
                 EExceptionReferencementArticleSurSuppression);
}
