/*
 * Answers who owns which documents and whether a document is in use during a period, by delegating
 * to the document table and to the tables and queries that hold attachments.
 */
#include "school/intendance/RequetesDocumentsJoints.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/communication/RelationMessageDocJointEtablissement.h"
#include "school/communication/RequetesInternetActualite.h"
#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"

TypeEnsembleCardinal
TRequetesDocumentsJoints::DocumentsDeProprietaire(const TypeIndividuAuteur &AProprietaire) const {
    return TypeEnsembleCardinal(
        FDocuments.DocumentsDeProprietaire(AProprietaire.Numero, AProprietaire.Genre));
}

bool TRequetesDocumentsJoints::DocumentUtiliseSurPeriode(uint32_t ADocument, TDateTime APremier,
                                                         TDateTime ADernier) const {
    // Evaluation stops at the first source that answers yes. The bounds are passed on unchanged,
    // so each source applies its own treatment of the time of day.
    return FDocumentsEvenements.DocumentAEvenementDePeriode(ADocument, APremier, ADernier) ||
           FRequetesActualite.DocumentJointAActualiteDePeriode(ADocument, APremier, ADernier) ||
           FDocumentsMessages.DocumentAMessageDePeriode(ADocument, APremier, ADernier) ||
           FDocumentsDemandes.DocumentADemandeDePeriode(ADocument, APremier, ADernier);
}
