/*
 * Defines the verifiers of tables that need nothing beyond the repair of lost references. Each
 * entry names a verifier and its reference fields, with the remedy for each field: TAV_SUPPR
 * deletes the row, TAV_ZERO keeps it and sets the field to 0. The field names are strings, so the
 * compiler does not check them against the row types.
 */
#include "verify/etablissement/VerificateursTablesAnnexes.h"

// The remedy follows from what the row is worth without its reference. A row that only links two
// things, such as a discussion link between source and reply messages, goes when either end is
// lost. A town without its department is still a town, so only that field is cleared. One table
// can mix both: a works request goes with its requester but survives the loss of its place or
// nature.
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurBasesProfesseurs, TAV_SUPPR("NumeroProfesseur"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurComposanteEntiteSync, TAV_SUPPR("NumeroEntiteSync"),
                                  TAV_SUPPR("NumeroObjetMetier"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurAttributionRessourceKiosque,
                                  TAV_SUPPR("NumeroRessourceNumeriqueKiosque"),
                                  TAV_SUPPR("NumeroRessource"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDepotDocumentCasier,
                                  TAV_SUPPR("NumeroDocumentCasier"),
                                  TAV_SUPPR("NumeroDestinataire"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDiscussionMessage, TAV_SUPPR("NumeroMessageSource"),
                                  TAV_SUPPR("NumeroMessageReponse"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDemandeTravaux, TAV_SUPPR("NumeroDemandeur"),
                                  TAV_ZERO("Lieu.Numero"), TAV_ZERO("NumeroNature"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurDiscipline, TAV_ZERO("NumeroDisciplineGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurTaxeApprentissage, TAV_SUPPR("NumeroEntreprise"),
                                  TAV_SUPPR("NumeroCollecteurTaxeApprentissage"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCorrespondance, TAV_SUPPR("IdentDVN"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurVille, TAV_ZERO("NumeroDepartement"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurCoordonneesMemoire, TAV_ZERO("NumeroVille"),
                                  TAV_ZERO("NumeroDepartement"), TAV_ZERO("NumeroPays"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurClasseHistorique, TAV_ZERO("NumeroNiveau"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMEF, TAV_ZERO("NumeroNiveau"),
                                  TAV_ZERO("NumeroMEFGEP"), TAV_ZERO("NumeroDiplome"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurMEFGEP, TAV_ZERO("NumeroMEFStat4"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurModalite, TAV_ZERO("NumeroModaliteGEP"))
TAV_CORPS_VERIFICATEUR_REFERENCES(TVerificateurIdSourceIdentifiant, TAV_SUPPR("NumeroRessource"),
                                  TAV_SUPPR("NumeroSourceIdentifiant"))
