/*
 * Tests letters that were sent: their media, their dates, their recipient and the stored copy of
 * their document. The media field is a set, and the recipient is a genre plus a number whose table
 * depends on that genre. The fixture's Lettre helper serves the first two tests; the third builds
 * its records by hand because it needs the external file number, and checks when a copy can be
 * found again under its bare name.
 */
#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/LettreEnvoyeeCP.h"
#include "school/viescolaire/MediaLettreEnvoyee.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TLettresEnvoyeesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiLettreEnvoyee &L = *Base->XiLettreEnvoyee;

    // With ADestinataire left at 0, a letter is stored with a genre but no particular recipient.
    uint32_t Lettre(TypeMediaLettreEnvoyee AMedia, double ADate = 0,
                    TypeGenreIndividu AGenre = GI_Responsable, uint32_t ADestinataire = 0) {
        TypeLettreEnvoyeeCP r{};
        r.Media = AMedia;
        r.DateEnvoi = ADate;
        r.GenreDestinataire_ = AGenre;
        r.NumeroDestinataire = ADestinataire;
        r.ProduitEnvoyeur = PKV_TAV;
        return L.Creer(r);
    }
};
} // namespace

TEST_F(TLettresEnvoyeesEssai, LettresDeMediaEtDates) {
    const uint32_t courrier = Lettre({MLE_Lettre}, 10);
    const uint32_t pdf = Lettre({MLE_Lettre, MLE_PDF}, 20);
    const uint32_t courriel = Lettre({MLE_Courriel}, 30, GI_Eleve);
    EXPECT_EQ(L.LettresDeMedia(MLE_PDF), (TCardinalDynArray{pdf}));
    // One shared medium is enough, so pdf, which has both, is found under either.
    EXPECT_EQ(L.LettresDeMedia(MLE_Lettre), (TCardinalDynArray{courrier, pdf}));
    EXPECT_EQ(L.LettresDeMedia(MLE_Roviroz), TCardinalDynArray());
    // Both bounds are included: 10 to 19 keeps day 10 and misses day 20, and 30 to 30 below still
    // finds a letter.
    EXPECT_EQ(L.LettresDeGenreDestinataireEntreDates(GI_Responsable, 10, 19),
              (TCardinalDynArray{courrier}));
    EXPECT_EQ(L.LettresDeGenreDestinataireEntreDates(GI_Responsable, 0, 100),
              (TCardinalDynArray{courrier, pdf}));
    EXPECT_EQ(L.LettresDeGenreDestinataireEntreDates(GI_Eleve, 30, 30),
              (TCardinalDynArray{courriel}));
    EXPECT_EQ(L.GenreDestinataire(L.GetExistant(courriel)), GI_Eleve);
}

// The recipient is named by genre: an inspector's letter points at the inspectors' table.
TEST_F(TLettresEnvoyeesEssai, DestinataireParGenre) {
    TypeInspecteurPedagogique inspecteur;
    Base->XiInspecteurPedagogique->ValeursParDefautDe(inspecteur);
    inspecteur.Nom = u"Durand"_s;
    // Creates two logins with different names and writes each number into the inspector through
    // the pointer; this has to be done before the inspector row is created from that record.
    for (uint32_t *numero : {&inspecteur.NumeroAuthentifiant, &inspecteur.NumeroAuthentifiantENT}) {
        TypeAuthentifiant login{};
        login.GenreAuthentifiant = GAut_ENT;
        login.Login = TypeLoginChiffre::Create(
            numero == &inspecteur.NumeroAuthentifiant ? u"local"_s : u"ent"_s);
        login.MotDePasse = TypeMotDePasseChiffre::Create(QString());
        *numero = Base->XiAuthentifiant->Creer(login);
    }
    const uint32_t ipr = Base->XiInspecteurPedagogique->Creer(inspecteur);
    const uint32_t n = Lettre({MLE_Lettre}, 0, GI_IPR, ipr);
    EXPECT_EQ(L.LettresDeDestinataire(ipr, GI_IPR), (TCardinalDynArray{n}));
    // The number is right but the genre is not, so nothing is found.
    EXPECT_EQ(L.LettresDeDestinataire(ipr, GI_Eleve), TCardinalDynArray());
    EXPECT_THROW(Lettre({MLE_Lettre}, 0, GI_IPR, ipr + 10), EExceptionReferencementInvalide);
    EXPECT_THROW(Base->XiInspecteurPedagogique->Supprimer({ipr}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TLettresEnvoyeesEssai, FichierLettreDisponible) {
    TXiFichierExterne &F = *Base->XiFichierExterne;
    const uint32_t copie = F.Creer(TypeFichierExterne{
        0, TXiLettreEnvoyeeCP::GenreFichierLettreEnvoyee, u"2026\\relance.pdf"_s, 0, QString()});
    // This root entry has the same file name as copie, which is what makes that letter's document
    // available; seul.pdf has no such entry.
    F.Creer(TypeFichierExterne{0, TXiLettreEnvoyeeCP::GenreFichierLettreEnvoyee, u"relance.pdf"_s,
                               0, QString()});
    const uint32_t autre = F.Creer(TypeFichierExterne{
        0, TXiLettreEnvoyeeCP::GenreFichierLettreEnvoyee, u"2026\\seul.pdf"_s, 0, QString()});
    TypeLettreEnvoyeeCP r{};
    r.NumeroFichierExterne = copie;
    const uint32_t disponible = L.Creer(r);
    // r is reused, so the two letters differ in their file number alone.
    r.NumeroFichierExterne = autre;
    const uint32_t absente = L.Creer(r);
    // The file-name part of the copy's path, looked up at the root of the kind.
    EXPECT_TRUE(L.FichierLettreDisponible(disponible));
    EXPECT_FALSE(L.FichierLettreDisponible(absente));
    EXPECT_FALSE(L.FichierLettreDisponible(999));
    EXPECT_EQ(TXiLettreEnvoyeeCP::CheminRelatifLettre(u"a.pdf"_s), u"a.pdf"_s);
}
