#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/dates/DateHeure.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

class TRequetesInternetActualite;
class TXiDocJointEtablissement;
class TXiInternetActualite;
class TXiInternetEvenement;
class TXiInternetRelationActualiteDocJointEtablissement;
class TXiInternetRelationEvenementDocJointEtablissement;
class TXiMessage;
class TXiRelationDemandeTravauxDocJointEtablissement;
class TXiRelationMessageDocJointEtablissement;

// Which establishment documents an individual owns, and whether a document is attached to
// something of a period: an event, a news item, a message or a work request. It reads the
// work requests' attachments, so it sits with them rather than with the messaging.
class TRequetesDocumentsJoints : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDocumentsJoints, TRequetesViVUR)
public:
    TRequetesDocumentsJoints(
        TXiDocJointEtablissement &ADocuments, TXiInternetEvenement &AEvenements,
        TXiInternetRelationEvenementDocJointEtablissement &ADocumentsEvenements,
        TXiInternetActualite &AActualites,
        TXiInternetRelationActualiteDocJointEtablissement &ADocumentsActualites,
        TXiMessage &AMessages, TXiRelationMessageDocJointEtablissement &ADocumentsMessages,
        TXiRelationDemandeTravauxDocJointEtablissement &ADocumentsDemandes,
        TRequetesInternetActualite &ARequetesActualite)
        : FDocuments(ADocuments), FEvenements(AEvenements),
          FDocumentsEvenements(ADocumentsEvenements), FActualites(AActualites),
          FDocumentsActualites(ADocumentsActualites), FMessages(AMessages),
          FDocumentsMessages(ADocumentsMessages), FDocumentsDemandes(ADocumentsDemandes),
          FRequetesActualite(ARequetesActualite) {}

    TypeEnsembleCardinal DocumentsDeProprietaire(const TypeIndividuAuteur &AProprietaire) const;
    // Bounds included. Events, news items and messages count by their day, work requests by
    // their stored date and time; the first hit answers.
    bool DocumentUtiliseSurPeriode(uint32_t ADocument, TDateTime APremier,
                                   TDateTime ADernier) const;

private:
    TXiDocJointEtablissement &FDocuments;
    TXiInternetEvenement &FEvenements;
    TXiInternetRelationEvenementDocJointEtablissement &FDocumentsEvenements;
    TXiInternetActualite &FActualites;
    TXiInternetRelationActualiteDocJointEtablissement &FDocumentsActualites;
    TXiMessage &FMessages;
    TXiRelationMessageDocJointEtablissement &FDocumentsMessages;
    TXiRelationDemandeTravauxDocJointEtablissement &FDocumentsDemandes;
    TRequetesInternetActualite &FRequetesActualite;
};
