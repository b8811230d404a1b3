/*
 * Lists, for messages, course changes, connection records and documents, the reference fields to
 * check and the correction for each. A dotted name such as LienExterne.NumeroFichierExterne
 * reaches a field inside a nested structure.
 */
#include "verify/communication/VerificateursMessagesDocuments.h"

// The sender is marked TAV_SUPPR and the context TAV_ZERO: a message can do without its context,
// but not without its sender.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMessage, TAV_SUPPR("NumeroEmetteur"),
                                  TAV_ZERO("NumeroContexte"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurEtiquetteMessage, TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurListeDiffusion, TAV_SUPPR("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurModificationCours, TAV_SUPPR("NumeroCours"),
                                  TAV_ZERO("NumeroModifiant"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurInfosConnexion, TAV_ZERO("NumeroIndividu"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDocJointEleve,
                                  TAV_SUPPR("LienExterne.NumeroFichierExterne"),
                                  TAV_SUPPR("NumeroEleve"), TAV_ZERO("NumeroProprietaire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDocumentCasier, TAV_ZERO("NumeroDepositaire"),
                                  TAV_SUPPR("LienExterne.NumeroFichierExterne"),
                                  TAV_ZERO("NumeroMatiere"), TAV_ZERO("NumeroModifiant"))
