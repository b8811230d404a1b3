#include "school/communication/SignatureEMail.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/communication/SignatureEMailCP.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TSignaturesEcoleEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiSignatureEMail &S = *Base->XiSignatureEMail;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t Signature(TypeGenreIndividuAuteur AGenre, uint32_t AProprietaire,
                       const QString &ALibelle, uint32_t ADefautRef = 0) {
        TypeSignatureEMailCP r{};
        r.GenreProprietaire_ = AGenre;
        r.NumeroProprietaire_ = AProprietaire;
        r.Libelle = ALibelle;
        r.DefautRef = ADefautRef;
        return S.Creer(r);
    }
};
} // namespace

TEST_F(TSignaturesEcoleEssai, SignaturesDeProprietaire) {
    const uint32_t commune = Signature(GIA_Administratif, 0, u"Secrétariat"_s);
    const uint32_t zoe = Signature(GIA_Professeur, Prof, u"Zoé"_s);
    const uint32_t parRef = Signature(GIA_Professeur, Prof, u"Commune"_s, commune);
    const uint32_t cours = Signature(GIA_Professeur, Prof, u"Cours"_s);
    // The typed form lists every signature of the owner, the shared layer's only his own.
    EXPECT_EQ(S.SignaturesDeProprietaire(GIA_Professeur, Prof),
              TableauCardinal({parRef, cours, zoe}));
    EXPECT_EQ(S.SignaturesDeProprietaire(int32_t(GIA_Professeur), Prof),
              TableauCardinal({cours, zoe}));
    EXPECT_EQ(S.SignaturesDeProprietaire(GIA_Personnel, Prof), TCardinalDynArray{});
}

TEST_F(TSignaturesEcoleEssai, ReferenceAuProprietaire) {
    EXPECT_THROW(Signature(GIA_Professeur, 999, u"Inconnu"_s), EExceptionReferencementInvalide);
    EXPECT_NE(Signature(GIA_Professeur, 0, u"Sans propriétaire"_s), 0u);
    Signature(GIA_Professeur, Prof, u"Cours"_s);
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{Prof}),
                 EExceptionReferencementArticleSurSuppression);
}
