/*
 * Checks two queries over the school's shared documents: which ones belong to an owner, and
 * whether one is in use during a period. The fixture's helpers attach a document to an event, a
 * news item, a message or a work request, each time creating the parent rows first because the
 * link row needs their numbers. The period test then asks about the same moment through each kind
 * of link. Dates are day counts whose fraction is the time of day, so 45010.5 is noon on day
 * 45010.
 */
#include "school/intendance/RequetesDocumentsJoints.h"

#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/GenreReponseInternetActualite.h"
#include "school/communication/InternetActualite.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetCategorie.h"
#include "school/communication/InternetRelationActualiteDocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/communication/Message.h"
#include "school/communication/OrigineCreationInternetCategorie.h"
#include "school/communication/RelationMessageDocJointEtablissement.h"
#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"
#include "school/intendance/TravauxEssai.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Takes its base and the document and request helpers from TTravauxEssai, and adds one helper for
// each kind of attachment.
struct TRequetesDocumentsJointsEssai : ::testing::Test, TTravauxEssai {
    TRequetesDocumentsJoints &Requetes = *Base->RequetesDocumentsJoints;

    void JoindreAEvenement(uint32_t ADocument, TDateTime ADebut) {
        TypeInternetEvenement e;
        Base->XiInternetEvenement->ValeursParDefautDe(e);
        e.Titre = u"Visite"_s;
        // Start and end are the same moment, so the event touches a single day.
        e.DateHeureDebut = e.DateHeureFin = ADebut;
        Base->XiInternetRelationEvenementDocJointEtablissement->Creer(
            TypeInternetRelationEvenementDocJointEtablissement{
                0, ADocument, Base->XiInternetEvenement->Creer(e)});
    }
    // The document hangs on a content row of the news item, not on the item itself, so the chain
    // is category, item, content, then link.
    void JoindreAActualite(uint32_t ADocument, TDateTime ACreation) {
        TypeInternetActualite a{};
        a.GenreIndividu = GIA_Personnel; // nobody in particular
        // The label includes the document's number, so that two calls do not create two categories
        // of the same name.
        a.NumeroCategorie = Base->XiInternetCategorie->Creer(
            TypeInternetCategorie{0, OCIC_Utilisateur, u"Club %1"_s.arg(ADocument)});
        // Creation and both publication dates are equal, so the expected results do not depend on
        // which of them the query reads.
        a.DateCreation = a.DateDePublicationDebut = a.DateDePublicationFin = ACreation;
        const uint32_t actualite = Base->XiInternetActualite->Creer(a);
        Base->XiInternetRelationActualiteDocJointEtablissement->Creer(
            TypeInternetRelationActualiteDocJointEtablissement{
                0, ADocument,
                Base->XiInternetActualiteContenu->Creer(
                    TypeInternetActualiteContenu{0, actualite, 1, Textuelle, u"Q"_s, 0})});
    }
    void JoindreAMessage(uint32_t ADocument, TDateTime ACreation) {
        TypeMessage m{};
        m.DateCreation = m.DateEnvoi = ACreation;
        m.Objet = u"Objet"_s;
        // Here the message comes before the document, while the event and news links take the
        // document first. Both are plain numbers, so swapping them would still compile.
        Base->XiRelationMessageDocJointEtablissement->Creer(
            TypeRelationMessageDocJointEtablissement{0, Base->XiMessage->Creer(m), ADocument});
    }
    void JoindreADemande(uint32_t ADocument, TDateTime ADate) {
        // Each request gets its own teacher, named after the document, as its requester.
        const uint32_t prof = Professeur(u"P%1"_s.arg(ADocument));
        Base->XiRelationDemandeTravauxDocJointEtablissement->Creer(
            TypeRelationDemandeTravauxDocJointEtablissement{
                0, Demande({GIA_Professeur, prof}, ADate), ADocument});
    }
};
} // namespace

TEST_F(TRequetesDocumentsJointsEssai, DocumentsDeProprietaire) {
    const uint32_t prof = Professeur(u"Martin"_s);
    // The record is reused for both documents, with only the label changed; Creer gives each its
    // own number.
    TypeDocJointEtablissement r{};
    r.GenreProprietaire = GIA_Professeur;
    r.NumeroProprietaire = prof;
    r.LienExterne.LibellePublie = u"B"_s;
    const uint32_t b = Base->XiDocJointEtablissement->Creer(r);
    r.LienExterne.LibellePublie = u"A"_s;
    const uint32_t a = Base->XiDocJointEtablissement->Creer(r);
    // This document has the staff genre and owner number 0, so it must appear in neither answer
    // below.
    Document(u"Direction"_s);
    EXPECT_TRUE(Requetes.DocumentsDeProprietaire({GIA_Professeur, prof}).IsEqual({b, a}));
    // The same number under another genre is another owner, who has no documents.
    EXPECT_TRUE(Requetes.DocumentsDeProprietaire({GIA_Personnel, prof}).IsEmpty());
}

// Each kind of attachment answers with its own rule for the period's last day: events,
// news items and messages by their day, requests by the stored moment.
TEST_F(TRequetesDocumentsJointsEssai, DocumentUtiliseSurPeriode) {
    // One document for each kind of link, one with two links and one with none, so each case below
    // isolates one rule.
    const uint32_t surMessage = Document(u"Message"_s), surEvenement = Document(u"Événement"_s),
                   surDemande = Document(u"Demande"_s), lesDeux = Document(u"Les deux"_s),
                   libre = Document(u"Libre"_s), surActualite = Document(u"Actualité"_s);
    JoindreAMessage(surMessage, 45010.5);
    JoindreAEvenement(surEvenement, 45010.5);
    JoindreADemande(surDemande, 45010.5);
    // The two uses lie on days 45005 and 45020, which leaves a gap between them for the periods
    // below to fall into.
    JoindreAMessage(lesDeux, 45005.25);
    JoindreAEvenement(lesDeux, 45020);
    JoindreAActualite(surActualite, 45010.5);

    // For the period 45001 to 45010, a message at 45010.5 counts because its day is 45010, but a
    // request at 45010.5 does not because 45010.5 is greater than 45010; it counts once the end is
    // 45010.5. Both bounds are inclusive. For lesDeux one use inside is enough, and 45006 to 45019
    // misses both. A document without links and the unknown number 999 are never in use, however
    // wide the period.
    const struct {
        uint32_t document;
        TDateTime premier, dernier;
        bool utilise;
    } cas[] = {
        {surMessage, 45001, 45010, true},
        {surEvenement, 45001, 45010, true},
        {surDemande, 45001, 45010, false},
        {surDemande, 45001, 45010.5, true},
        {surMessage, 45011, 45020, false},
        {surEvenement, 45010, 45010, true},
        {surDemande, 45010.5, 45010.5, true},
        {lesDeux, 45001, 45010, true},
        {lesDeux, 45006, 45019, false},
        {surActualite, 45001, 45010, true},
        {surActualite, 45010, 45010, true},
        {surActualite, 45011, 45020, false},
        {surActualite, 45001, 45009, false},
        {libre, 0, 99999, false},
        {999, 0, 99999, false},
    };
    for (const auto &c : cas) {
        // The trace gives the document and the period, since many rows share the same dates.
        SCOPED_TRACE(testing::Message() << c.document << " " << c.premier << "-" << c.dernier);
        EXPECT_EQ(Requetes.DocumentUtiliseSurPeriode(c.document, c.premier, c.dernier), c.utilise);
    }
}
