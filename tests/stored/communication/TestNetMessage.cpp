#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetMessage.h"

#include "school/communication/Alerte.h"
#include "school/communication/Message.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTag = QStringLiteral("MESSAGE");
const QString KRefusEmetteur = QStringLiteral("Article IndividuAuteur inexistant pour le genre");

TypeMessage Message(const QString &AObjet, TypeGenreIndividuAuteur AGenre, uint32_t AEmetteur) {
    TypeMessage m{};
    m.DateCreation = 45000.25;
    m.DateEnvoi = 45001.5;
    m.Objet = AObjet;
    m.Contenu = QStringLiteral("<p>Bonjour 😀</p>");
    m.GenreEmetteur = AGenre;
    m.NumeroEmetteur = AEmetteur;
    m.IPEmetteur = QStringLiteral("10.0.0.1");
    m.AliasDestinataires = QStringLiteral("Les 3A");
    m.Statut = SM_Envoye;
    m.Genre = GM_ContactEtab;
    return m;
}

const TypeMessage *MessageDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    return AB.Base->XiMessage->Get(AB.Base->XiMessage->NumeroDeIdent(AIdent));
}

} // namespace

// A teacher's message, the administration's (nobody) and an alert's broadcast round-trip.
TEST(NetMessage, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    e.XiMessage->Creer(Message(QStringLiteral("Professeur"), GIA_Professeur,
                               e.XiProfesseur->NumeroProfesseurNonDesigne()));
    e.XiMessage->Creer(Message(QStringLiteral("Administration"), GIA_Administratif, 0));
    TypeMessage alerte =
        Message(QStringLiteral("Alerte"), GIA_Eleve, e.CreerEleve(QStringLiteral("Petit")));
    alerte.Genre = GM_Alerte;
    alerte.Contexte = TypeContexteMessage::CM_Alerte;
    alerte.NumeroContexte = e.XiAlerte->Creer(TypeAlerte{0, 0, false, true});
    e.XiMessage->Creer(alerte);
    // The pupils have no stored form yet: made alike in both bases.
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
}

// The sender: the administration is nobody without error; a genre that cannot send, or a
// required sender of none, is reported; the context of a kind is required, none for CM_Aucun.
TEST(NetMessage, EmetteurEtContexte) {
    const struct {
        TypeGenreIndividuAuteur Genre;
        uint32_t Emetteur; // 1: the fixture's teacher not designated
        TypeContexteMessage Contexte;
        uint32_t IdentContexte;
        int Erreurs;
        const char *Texte;
    } cas[] = {
        {GIA_Administratif, 7, TypeContexteMessage::CM_Aucun, 9, 0, ""},
        {GIA_Professeur, 1, TypeContexteMessage::CM_Aucun, 0, 0, ""},
        {GIA_MaitreDeStage, 1, TypeContexteMessage::CM_Aucun, 0, 1, "IndividuAuteur"},
        {GIA_Utilisateur, 1, TypeContexteMessage::CM_Aucun, 0, 1, "IndividuAuteur"},
        {GIA_Professeur, 0, TypeContexteMessage::CM_Aucun, 0, 1, "IDENT = 0"},
        {GIA_Professeur, 1, TypeContexteMessage::CM_Alerte, 0, 1, "IDENT = 0"},
        {GIA_Professeur, 1, TypeContexteMessage(3), 5, 1, "ContexteMessage"},
    };
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        // The teacher not designated is a reserved row of the stored teachers.
        cible.Base->TraiterArticlesInitiaux(nullptr, false);
        TypeNetMessage r{};
        r.Ident = 4;
        r.GenreEmetteur = c.Genre;
        r.IdentEmetteur = c.Emetteur == 1
                              ? cible.Base->XiProfesseur->IdentDeNumero(
                                    cible.Base->XiProfesseur->NumeroProfesseurNonDesigne())
                              : c.Emetteur;
        r.Contexte = c.Contexte;
        r.IdentContexte = c.IdentContexte;
        const QString erreurs = cible.Lire(FichierAncien(KTag, QList{r}));
        const QString texte = QString::fromUtf8(c.Texte);
        EXPECT_EQ(c.Erreurs ? erreurs.count(texte) : int(erreurs.size()), c.Erreurs)
            << int(c.Genre) << " " << erreurs.toStdString();
        const TypeMessage *m = MessageDIdent(cible, 4);
        ASSERT_NE(m, nullptr);
        if (c.Genre != GIA_Professeur || !c.Emetteur) {
            EXPECT_EQ(m->NumeroEmetteur, 0u);
        }
        if (c.Contexte != TypeContexteMessage::CM_Alerte) {
            EXPECT_EQ(m->NumeroContexte, 0u);
        }
    }
}

// The older layouts: below 2017 no context, below 27 no address and a chat is a contact of the
// school-life office, below 26 every message an ordinary one.
TEST(NetMessage, FormesAnciennes) {
    {
        TBasesEcole cible(false, {27, 0, 0, 0});
        TypeNetMessageAvant2017 r{};
        r.Ident = 1;
        r.Objet = QStringLiteral("27");
        r.IPEmetteur = QStringLiteral("::1");
        r.Genre = GM_ContactEtab;
        EXPECT_EQ(cible.Lire(FichierAncien(KTag, QList{r})).toStdString(), "");
        const TypeMessage *m = MessageDIdent(cible, 1);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->IPEmetteur, QStringLiteral("::1"));
        EXPECT_EQ(m->Genre, GM_ContactEtab);
        EXPECT_EQ(m->Contexte, TypeContexteMessage::CM_Aucun);
    }
    for (const bool chat : {true, false}) {
        TBasesEcole cible(false, {26, 0, 0, 0});
        TypeNetMessageAvant27 r{};
        r.Ident = 1;
        r.Objet = QStringLiteral("26");
        r.DateEnvoi = 44000.5;
        r.Statut = SM_Envoye;
        r.EstChat = chat;
        EXPECT_EQ(cible.Lire(FichierAncien(KTag, QList{r})).toStdString(), "");
        const TypeMessage *m = MessageDIdent(cible, 1);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Genre, chat ? GM_ContactVS : GM_Message);
        EXPECT_TRUE(m->IPEmetteur.isEmpty());
        EXPECT_EQ(m->DateEnvoi, 44000.5);
        EXPECT_EQ(m->Statut, SM_Envoye);
    }
    TBasesEcole cible(false, {25, 0, 0, 0});
    TypeNetMessageAvant26 r{};
    r.Ident = 1;
    r.Objet = QStringLiteral("25");
    r.AliasDestinataires = QStringLiteral("Tous");
    EXPECT_EQ(cible.Lire(FichierAncien(KTag, QList{r})).toStdString(), "");
    const TypeMessage *m = MessageDIdent(cible, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Genre, GM_Message);
    EXPECT_EQ(m->AliasDestinataires, QStringLiteral("Tous"));
    EXPECT_EQ(TBasesEcole(false, {24, 0, 0, 0}).Net->Table(KTag), nullptr);
}
