#include "stored/NetBaseEcoleEssai.h"

#include "stored/synchro/NetClientsRestOAuth2.h"

#include "school/synchro/ClientsRestOAuth2.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagClientsRest = QStringLiteral("CLIENTSRESTOAUTH2");

const TypeClientsRestOAuth2CP *SeulLuClientsRest(const TBasesEcole &ACible) {
    const TCardinalDynArray n = ACible.Base->XiClientsRestOauth2->TousLesNumeros();
    return n.size() == 1 ? ACible.Base->XiClientsRestOauth2->GetArticleExistant(n.first())
                         : nullptr;
}

} // namespace

// The tokens travel enciphered as they are; the owner through the table of its genre.
TEST(NetClientsRestOAuth2, AllerRetour) {
    TBasesEcole b;
    TypeClientsRestOAuth2CP c{};
    c.GenreUtilisateur_ = GIA_Professeur;
    c.NumeroUtilisateur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    c.TypeClientRest = crOneNote;
    c.AccessToken = TypeLoginChiffre::Create(QStringLiteral("jeton 😀"));
    c.RefreshToken = TypeLoginChiffre::Create(QStringLiteral("renouveau"));
    c.FinValiditeAccessToken = 45001.25;
    b.Base->XiClientsRestOauth2->Creer(c);
    c.GenreUtilisateur_ = GIA_Administratif;
    c.NumeroUtilisateur = 0;
    b.Base->XiClientsRestOauth2->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    EXPECT_FALSE(
        TableDeSection(b.Ecrire(), KTagClientsRest).contains(QByteArrayLiteral("renouveau")));
}

// A 2016 file: the online office's drive is the graph client, the online office itself (or an
// unknown service) the first client; an owner kind past the known ones names nobody silently.
TEST(NetClientsRestOAuth2, Avant2017) {
    struct Cas {
        uint8_t service;
        TypeClientRest client;
    };
    for (const Cas &c : {Cas{CS_OneDriveO365, crGraph}, Cas{SO_O365, crBox}, Cas{CS_Hubic, crHubic},
                         Cas{CS_DropBox, crDropBox}, Cas{200, crBox}}) {
        SCOPED_TRACE(c.service);
        TBasesEcole cible(false, {2016, 0, 0, 0});
        ASSERT_NE(dynamic_cast<TNetClientsRestOAuth2Avant2017 *>(cible.Net->Table(KTagClientsRest)),
                  nullptr);
        TypeNetClientsRestOAuth2CPAvant2017 r{};
        r.Ident = 1;
        r.GenreUtilisateur_ = 12;
        r.IdentUtilisateur = 5;
        r.TypeServiceOAuth2 = TypeServiceOAuth2(c.service);
        r.AccessToken = TypeLoginChiffre::Create(QStringLiteral("j"));
        ASSERT_EQ(
            cible.Lire(FichierAncien<TypeNetClientsRestOAuth2CPAvant2017>(KTagClientsRest, {r}))
                .toStdString(),
            "");
        ASSERT_NE(SeulLuClientsRest(cible), nullptr);
        EXPECT_EQ(SeulLuClientsRest(cible)->TypeClientRest, c.client);
        EXPECT_EQ(SeulLuClientsRest(cible)->NumeroUtilisateur, 0u);
        EXPECT_EQ(SeulLuClientsRest(cible)->AccessToken.ValeurEnClair(), QStringLiteral("j"));
    }
    EXPECT_EQ(TBasesEcole(false, {25, 9, 0, 0}).Net->Table(KTagClientsRest), nullptr);
}

// An owner of a kind past the known ones writes 0.
TEST(NetClientsRestOAuth2, GenreInconnuEcritZero) {
    TBasesEcole b;
    TypeClientsRestOAuth2CP c{};
    c.Ident = 900; // straight into the table: no identifier drawn
    c.GenreUtilisateur_ = 12;
    c.NumeroUtilisateur = 3;
    b.Base->XiClientsRestOauth2->CreerArticle(&c);
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    ASSERT_NE(SeulLuClientsRest(cible), nullptr);
    EXPECT_EQ(SeulLuClientsRest(cible)->NumeroUtilisateur, 0u);
    EXPECT_EQ(SeulLuClientsRest(cible)->GenreUtilisateur_, 12);
}
