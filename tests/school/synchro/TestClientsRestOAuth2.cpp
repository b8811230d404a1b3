#include "school/synchro/ClientsRestOAuth2.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/ClientRestBase.h"
#include "school/synchro/ClientsRestOAuth2CP.h"
#include "school/synchro/LigneEcriteEssai.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TClientsRestEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiClientsRestOauth2 &Clients = *Base->XiClientsRestOauth2;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));

    TypeClientsRestOAuth2CP Jetons(TypeGenreIndividuAuteur AGenre, uint32_t ANumero,
                                   TypeClientRest AClient, const QString &AAcces) {
        TypeClientsRestOAuth2CP r{};
        r.GenreUtilisateur_ = AGenre;
        r.NumeroUtilisateur = ANumero;
        r.TypeClientRest = AClient;
        r.AccessToken = TypeLoginChiffre::Create(AAcces);
        r.RefreshToken = TypeLoginChiffre::Create(AAcces + u"-renouvellement"_s);
        r.FinValiditeAccessToken = 46000.5;
        return r;
    }
};
} // namespace

// Two rows of one user and service coexist; the lookup answers the first in index order.
TEST_F(TClientsRestEssai, PremierDeLaCle) {
    const uint32_t a = Clients.Creer(Jetons(GIA_Professeur, Prof, crOneDrive, u"jeton-a"_s));
    const uint32_t b = Clients.Creer(Jetons(GIA_Professeur, Prof, crOneDrive, u"jeton-b"_s));
    const uint32_t box = Clients.Creer(Jetons(GIA_Professeur, Prof, crBox, u"jeton-c"_s));
    EXPECT_NE(a, b);
    EXPECT_EQ(Clients.NumeroClientRest(GIA_Professeur, Prof, crOneDrive), a);
    EXPECT_EQ(Clients.NumeroClientRest(int32_t(GIA_Professeur), Prof, crBox), box);
    EXPECT_EQ(Clients.NumeroClientRest(GIA_Professeur, Prof, crGraph), 0u);
    EXPECT_EQ(Clients.NumeroClientRest(GIA_Personnel, Prof, crOneDrive), 0u);

    Clients.Supprimer(TCardinalDynArray{a});
    EXPECT_EQ(Clients.NumeroClientRest(GIA_Professeur, Prof, crOneDrive), b);
}

// The owner is a row of the genre's table, or 0; the teacher cannot go while his tokens stay.
TEST_F(TClientsRestEssai, Proprietaire) {
    Clients.Creer(Jetons(GIA_Professeur, 0, crDropBox, u"x"_s));
    Clients.Creer(Jetons(GIA_Administratif, 0, crDropBox, u"y"_s));
    EXPECT_THROW(Clients.Creer(Jetons(GIA_Professeur, 999, crDropBox, u"z"_s)),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Clients.Creer(Jetons(GIA_Personnel, Prof, crDropBox, u"z"_s)),
                 EExceptionReferencementInvalide);
    Clients.Creer(Jetons(GIA_Professeur, Prof, crDropBox, u"z"_s));
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{Prof}),
                 EExceptionReferencementArticleSurSuppression);
}

// The tokens come back in clear only when asked; the text form of a row carries them
// enciphered.
TEST_F(TClientsRestEssai, JetonsChiffres) {
    const uint32_t n =
        Clients.Creer(Jetons(GIA_Professeur, Prof, crGoogleDrive, u"ya29.SecretAcces"_s));
    const TypeClientsRestOAuth2CP &r = *Clients.Get(n);
    EXPECT_EQ(r.AccessToken.ValeurEnClair(), u"ya29.SecretAcces"_s);
    EXPECT_EQ(r.RefreshToken.ValeurEnClair(), u"ya29.SecretAcces-renouvellement"_s);

    const QByteArray ecrit = TexteDeLigne(&r, InfoType<TypeClientsRestOAuth2CP>());
    EXPECT_FALSE(ecrit.isEmpty());
    EXPECT_FALSE(ecrit.contains("SecretAcces")) << ecrit.toStdString();
    for (const QString &jeton : {u"ya29.SecretAcces"_s, u"ya29.SecretAcces-renouvellement"_s})
        for (const auto &[forme, octets] : FormesEnClair(jeton))
            EXPECT_FALSE(ecrit.contains(octets))
                << jeton.toStdString() << ", " << forme.toStdString() << ": "
                << ecrit.toStdString();
}
