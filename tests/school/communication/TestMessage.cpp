/*
 * Follows a chain of references: an alert names its model, a message names an alert as its
 * context, and a relation joins a message to a document. Rows are therefore created from the model
 * onwards, and a row still referred to cannot be deleted. The tests also fix what the readers
 * answer for a missing row, and the order and form in which a message's documents are returned.
 */
#include "school/communication/Alerte.h"
#include "school/communication/Message.h"
#include "school/communication/ModeleAlerte.h"
#include "school/communication/RelationMessageDocJointEtablissement.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/communication/ContexteMessage.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/GenreMessage.h"
#include "school/communication/OrigineCreationModeleAlerte.h"
#include "school/communication/StatutMessage.h"
#include "school/suivi/LienExterne.h"
#include "school/types/GenreIndividuAuteur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
// Scoped: the bare names are also a message category's and an assignment modality's.
using CM = TypeContexteMessage;
using OCMA = TypeOrigineCreationModeleAlerte;

namespace {
// Base is declared first because the references below bind to tables it holds.
struct TMessagesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiModeleAlerte &Modeles = *Base->XiModeleAlerte;
    TXiAlerte &Alertes = *Base->XiAlerte;
    TXiMessage &Messages = *Base->XiMessage;
    TXiRelationMessageDocJointEtablissement &Relations =
        *Base->XiRelationMessageDocJointEtablissement;

    // The content is derived from the label: "Incendie" gives "<p>Incendie</p>".
    uint32_t Modele(TypeOrigineCreationModeleAlerte AOrigine, const QString &ALibelle) {
        return Modeles.Creer(TypeModeleAlerte{0, AOrigine, ALibelle, u"<p>%1</p>"_s.arg(ALibelle)});
    }
    uint32_t Alerte(uint32_t AModele, bool ACloturee, bool AExercice = false) {
        return Alertes.Creer(TypeAlerte{0, AModele, ACloturee, AExercice});
    }
    // One date serves for both creation and sending. The whole part counts days and the fraction
    // is the time, so 45000.25 is six in the morning of day 45000.
    uint32_t Message(TypeGenreMessage AGenre, TypeContexteMessage AContexte = CM::CM_Aucun,
                     uint32_t ANumeroContexte = 0, TDateTime ACreation = 45000.25,
                     TypeStatutMessage AStatut = SM_Envoye) {
        TypeMessage m{};
        m.DateCreation = ACreation;
        m.DateEnvoi = ACreation;
        m.Objet = u"Objet"_s;
        m.Statut = AStatut;
        m.Genre = AGenre;
        m.Contexte = AContexte;
        m.NumeroContexte = ANumeroContexte;
        return Messages.Creer(m);
    }
    uint32_t Document(const QString &ALibelle) {
        TypeDocJointEtablissement r{};
        r.GenreProprietaire = GIA_Personnel; // nobody in particular
        r.LienExterne.NatureDocument = DJ_URL;
        r.LienExterne.LibellePublie = ALibelle;
        return Base->XiDocJointEtablissement->Creer(r);
    }
    uint32_t Joindre(uint32_t AMessage, uint32_t ADocument) {
        return Relations.Creer(TypeRelationMessageDocJointEtablissement{0, AMessage, ADocument});
    }
};
} // namespace

// Readers of a missing model, and the fire model looked up among the live ones.
TEST_F(TMessagesEssai, ModelesDAlerte) {
    // A missing model answers OCMA_Pre_Defaut, which an existing model may also have, so this
    // answer does not prove that the model exists.
    EXPECT_EQ(Modeles.OrigineCreation(999), OCMA::OCMA_Pre_Defaut);
    EXPECT_EQ(Modeles.Libelle(999), QString());
    EXPECT_EQ(Modeles.NumeroModeleIncendie(), 0u);

    Modele(OCMA::OCMA_Pre_Confinement, u"Confinement"_s);
    Modele(OCMA::OCMA_Pre_Defaut, u"Alerte"_s);
    const uint32_t perso = Modele(OCMA::OCMA_Utilisateur, u"Exercice"_s);
    EXPECT_EQ(Modeles.NumeroModeleIncendie(), 0u);
    EXPECT_EQ(Modeles.OrigineCreation(perso), OCMA::OCMA_Utilisateur);

    const uint32_t incendie = Modele(OCMA::OCMA_Pre_Incendie, u"Incendie"_s);
    EXPECT_EQ(Modeles.NumeroModeleIncendie(), incendie);
    EXPECT_EQ(Modeles.ContenuHtml(incendie), u"<p>Incendie</p>"_s);

    // A label once; each predefined origin once; any number of users' models.
    EXPECT_THROW(Modele(OCMA::OCMA_Utilisateur, u"incendie"_s), EExceptionCreationImpossible);
    // "Feu" is a new label, so the origin alone causes the refusal. Just above it is the reverse:
    // users' models may share an origin, and "incendie" is refused because labels are compared
    // without regard to case.
    EXPECT_THROW(Modele(OCMA::OCMA_Pre_Incendie, u"Feu"_s), EExceptionCreationImpossible);
    EXPECT_NO_THROW(Modele(OCMA::OCMA_Utilisateur, u"Intrusion"_s));
}

// The initial models may be modified but not deleted; the set follows rollbacks and goes
// with Vider, so a reused number is deletable again.
TEST_F(TMessagesEssai, ModelesInitiaux) {
    const uint32_t incendie = Modele(OCMA::OCMA_Pre_Incendie, u"Incendie"_s);
    const uint32_t perso = Modele(OCMA::OCMA_Utilisateur, u"Exercice"_s);
    Modeles.AjouterArticleInitial(incendie);
    Modeles.AjouterArticleInitial(999);
    // 999 names no model and was not added.
    EXPECT_EQ(Modeles.ArticlesInitiaux().Count(), 1);
    EXPECT_FALSE(Modeles.EstSupprimable(incendie));
    EXPECT_TRUE(Modeles.EstModifiable(incendie));
    EXPECT_TRUE(Modeles.EstArticleInitial(incendie));
    // perso is protected only while the work lasts; once it is undone, the check that follows must
    // find it deletable again.
    FaireEtAnnuler(*Base, [&] {
        Modeles.AjouterArticleInitial(perso);
        EXPECT_FALSE(Modeles.EstSupprimable(perso));
    });
    EXPECT_TRUE(Modeles.EstSupprimable(perso));

    Modeles.Vider();
    EXPECT_TRUE(Modeles.ArticlesInitiaux().EstVide());
    const uint32_t reutilise = Modele(OCMA::OCMA_Utilisateur, u"Intrusion"_s);
    EXPECT_TRUE(Modeles.EstSupprimable(reutilise));
    // Asks about the old number itself, so the check holds whether or not reutilise received it.
    EXPECT_TRUE(Modeles.EstSupprimable(incendie));
}

TEST_F(TMessagesEssai, Alertes) {
    EXPECT_FALSE(Alertes.AlerteEnCours());
    // A missing alert reads as not closed, so false here does not mean that an alert is open.
    EXPECT_FALSE(Alertes.EstCloturee(999));
    EXPECT_EQ(Alertes.NumeroModele(999), 0u);

    const uint32_t modele = Modele(OCMA::OCMA_Pre_Incendie, u"Incendie"_s);
    const uint32_t close = Alerte(modele, true, true);
    EXPECT_FALSE(Alertes.AlerteEnCours());
    EXPECT_TRUE(Alertes.EstCloturee(close));
    EXPECT_TRUE(Alertes.EstExercice(close));
    EXPECT_EQ(Alertes.NumeroModele(close), modele);
    // Model 0 means no model and is accepted, unlike 999 below.
    const uint32_t ouverte = Alerte(0, false);
    EXPECT_TRUE(Alertes.AlerteEnCours());

    // A model cannot go while an alert raises it; a missing model is refused.
    EXPECT_THROW(Modeles.Supprimer({modele}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Alerte(999, false), EExceptionReferencementInvalide);
    // Only close remains, and a closed alert does not count as in progress.
    Alertes.Supprimer({ouverte});
    EXPECT_FALSE(Alertes.AlerteEnCours());
}

// The kinds of message, on a table of cases, and the defaults of a missing one.
TEST_F(TMessagesEssai, GenresDeMessage) {
    const uint32_t alerte = Alerte(0, false);
    // contactOuAlerte depends on the genre alone. messageDAlerte needs the alert genre, the alert
    // context and a number other than 0: the fourth row has all three, the sixth lacks only the
    // number, the seventh only the genre.
    const struct {
        TypeGenreMessage genre;
        TypeContexteMessage contexte;
        uint32_t numero;
        bool contactOuAlerte, vs, etab, messageDAlerte;
    } cas[] = {
        {GM_Message, CM::CM_Aucun, 0, false, false, false, false},
        {GM_ContactVS, CM::CM_Aucun, 0, true, true, false, false},
        {GM_ContactEtab, CM::CM_Aucun, 0, true, false, true, false},
        {GM_Alerte, CM::CM_Alerte, alerte, true, false, false, true},
        {GM_Alerte, CM::CM_Aucun, 0, true, false, false, false},
        {GM_Alerte, CM::CM_Alerte, 0, true, false, false, false},
        {GM_Message, CM::CM_Alerte, alerte, false, false, false, false},
    };
    for (const auto &c : cas) {
        // The row's index labels a failure. It is a difference of addresses, so c must stay a
        // reference: a copy would not lie in the array.
        SCOPED_TRACE(int(&c - cas));
        const uint32_t m = Message(c.genre, c.contexte, c.numero);
        EXPECT_EQ(Messages.EstContactOuAlerte(m), c.contactOuAlerte);
        EXPECT_EQ(Messages.EstContactVS(m), c.vs);
        EXPECT_EQ(Messages.EstContactEtab(m), c.etab);
        EXPECT_EQ(Messages.EstMessageDAlerte(m), c.messageDAlerte);
    }
    EXPECT_FALSE(Messages.EstContactOuAlerte(999));
    EXPECT_FALSE(Messages.EstBrouillon(999));
    // The default is a genre that senders can have, so it cannot serve to detect a missing
    // message.
    EXPECT_EQ(Messages.GenreEmetteur(999), GIA_Administratif);
    EXPECT_EQ(Messages.DateEnvoi(999), 0.0);
    EXPECT_EQ(Messages.Contenu(999), QString());
    EXPECT_TRUE(Messages.EstBrouillon(Message(GM_Message, CM::CM_Aucun, 0, 45000, SM_Brouillon)));
}

// The context and the sender are referenced by genre: a missing alert or news item is
// refused, and an alert cannot go while a message is about it.
TEST_F(TMessagesEssai, ContexteEtEmetteur) {
    const uint32_t alerte = Alerte(0, false);
    const uint32_t m1 = Message(GM_Alerte, CM::CM_Alerte, alerte);
    const uint32_t m2 = Message(GM_Alerte, CM::CM_Alerte, alerte);
    Message(GM_Message);
    EXPECT_EQ(Messages.MessagesDeContexte(alerte, CM::CM_Alerte), (TCardinalDynArray{m1, m2}));
    // The number is the alert's, but it is searched under another context, so nothing matches.
    EXPECT_TRUE(Messages.MessagesDeContexte(alerte, CM::CM_Actualite).isEmpty());
    EXPECT_EQ(Messages.NumeroContexte(m1), alerte);

    // The number is looked up in the table that the context designates. 0 passes, as the sixth row
    // of GenresDeMessage shows; 999 does not.
    EXPECT_THROW(Message(GM_Alerte, CM::CM_Alerte, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Message(GM_Message, CM::CM_Actualite, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(Alertes.Supprimer({alerte}), EExceptionReferencementArticleSurSuppression);

    const uint32_t eleve = Base->CreerEleve(u"Durand"_s);
    // Built by hand because the Message helper takes no sender.
    TypeMessage m{};
    m.NumeroEmetteur = eleve;
    m.GenreEmetteur = GIA_Eleve;
    m.IPEmetteur = u"10.0.0.1"_s;
    const uint32_t envoye = Messages.Creer(m);
    EXPECT_EQ(Messages.MessagesDEmetteur(eleve, GIA_Eleve), TCardinalDynArray{envoye});
    EXPECT_TRUE(Messages.MessagesDEmetteur(eleve, GIA_Professeur).isEmpty());
    EXPECT_EQ(Messages.NumeroEmetteur(envoye), eleve);
    EXPECT_EQ(Messages.GenreEmetteur(envoye), GIA_Eleve);
    EXPECT_EQ(Messages.IPEmetteur(envoye), u"10.0.0.1"_s);
    // Only the number changes from the record accepted above, so it alone explains the refusal.
    m.NumeroEmetteur = 999;
    EXPECT_THROW(Messages.Creer(m), EExceptionReferencementInvalide);
}

TEST_F(TMessagesEssai, DocumentsDeMessage) {
    const uint32_t plan = Document(u"Plan"_s), menu = Document(u"Menu"_s), vide = Document(u" "_s);
    const uint32_t m = Message(GM_Message);
    // menu is joined before plan, yet the answers below give plan first: the order is neither that
    // of joining nor that of the labels, but matches the documents' creation.
    const uint32_t r1 = Joindre(m, menu), r2 = Joindre(m, plan);
    EXPECT_THROW(Joindre(m, plan), EExceptionCreationImpossible);
    EXPECT_THROW(Joindre(m, 999), EExceptionReferencementInvalide);
    EXPECT_EQ(Relations.NumeroRelation(m, plan), r2);
    EXPECT_EQ(Relations.NumeroRelation(m, vide), 0u);
    EXPECT_EQ(Relations.RelationsDeDocument(menu), TCardinalDynArray{r1});
    EXPECT_EQ(Relations.MessagesDeDocument(plan), TCardinalDynArray{m});
    EXPECT_EQ(Relations.DocumentsDeMessage(m), (TCardinalDynArray{plan, menu}));
    EXPECT_EQ(Relations.DocumentsDeMessageParRelations(m), (TCardinalDynArray{plan, menu}));
    EXPECT_EQ(Relations.LibellesDocumentsDeMessage(m), u"Plan,\rMenu"_s);
    Joindre(m, vide);
    // A blank label still counts as an item. Joining " " in the same way would give
    // "Plan,\rMenu,\r "; the expected text stops at the last comma, without the trailing return
    // and space.
    EXPECT_EQ(Relations.LibellesDocumentsDeMessage(m), u"Plan,\rMenu,"_s);
    EXPECT_TRUE(Relations.DocumentsDeMessage(999).isEmpty());
    // The relations refer to the message, so they must go before it.
    EXPECT_THROW(Messages.Supprimer({m}), EExceptionReferencementArticleSurSuppression);
}

// The creation day, the time dropped, within both bounds.
TEST_F(TMessagesEssai, DocumentAMessageDePeriode) {
    const uint32_t doc = Document(u"Plan"_s);
    Joindre(Message(GM_Message, CM::CM_Aucun, 0, 45010.75), doc);
    // The message dates from 45010.75 and counts as day 45010. Both bounds are included, so 45010
    // to 45010 matches. The bounds keep their own fraction: from 45010.5 the answer is false,
    // since 45010 is less than 45010.5, although the message was created later that day.
    const struct {
        TDateTime premier, dernier;
        bool attendu;
    } cas[] = {
        {45010, 45010, true},  {45000, 45010, true},  {45010, 45020, true},
        {45011, 45020, false}, {45000, 45009, false}, {45010.5, 45020, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(Relations.DocumentAMessageDePeriode(doc, c.premier, c.dernier), c.attendu)
            << c.premier << " " << c.dernier;
    // No message carries this document, so even a period covering every date used here gives
    // false.
    EXPECT_FALSE(Relations.DocumentAMessageDePeriode(Document(u"Menu"_s), 0, 1e6));
}
