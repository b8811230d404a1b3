/*
 * Checks how links between messages are stored: a reply and a reminder must survive a write and a
 * read, and a link whose target ident is not in the section must be reported by that ident. The
 * second part rewrites one table of a section already produced by the base, so the rest of the
 * section keeps its real messages.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetDiscussionMessage.h"

#include "school/communication/DiscussionMessage.h"
#include "school/communication/Message.h"

#include <gtest/gtest.h>

namespace {

uint32_t MessageDiscussion(TBaseEcoleEssai &ABase, const QString &AObjet) {
    TypeMessage m{};
    m.DateCreation = 45000.25;
    m.Objet = AObjet;
    m.GenreEmetteur = GIA_Administratif;
    return ABase.XiMessage->Creer(m);
}

} // namespace

// A reply and a reminder of one message; a link to a message the file lacks is reported.
TEST(NetDiscussionMessage, AllerRetourEtMessageAbsent) {
    TBasesEcole b;
    const uint32_t source = MessageDiscussion(*b.Base, QStringLiteral("Sortie"));
    b.Base->XiDiscussionMessage->Creer(TypeDiscussionMessage{
        0, source, MessageDiscussion(*b.Base, QStringLiteral("Re: Sortie 😀")), LM_Reponse});
    b.Base->XiDiscussionMessage->Creer(TypeDiscussionMessage{
        0, source, MessageDiscussion(*b.Base, QStringLiteral("Relance")), LM_Relance});
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // The record names messages by stored ident, hence IdentDeNumero for the source; 999 must
    // remain an ident that no message created here has.
    const TypeNetDiscussionMessage r{1, b.Base->XiMessage->IdentDeNumero(source), 999, LM_Reponse};
    const QString tag = QStringLiteral("DISCUSSIONMESSAGE");
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(RemplacerTable(
        b.Ecrire(), tag, TableDeSection(FichierAncien<TypeNetDiscussionMessage>(tag, {r}), tag)));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IDENT = 999"))) << erreurs.toStdString();
}
