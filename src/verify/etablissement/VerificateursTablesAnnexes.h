#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

// Tables whose verifiers only repair their references: the teachers' bases, the components
// of synchronised entities, the kiosk resource grants, the locker documents, the message
// threads, the maintenance requests, the disciplines, the apprenticeship tax, the
// correspondences with the outside timetable, the towns, the remembered addresses, the
// history of classes, the training codes (the school's and the imported ones), the
// modalities and the source identifiers of synchronised resources.
TAV_VERIFICATEUR_REFERENCES(TVerificateurBasesProfesseurs)
TAV_VERIFICATEUR_REFERENCES(TVerificateurComposanteEntiteSync)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAttributionRessourceKiosque)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDepotDocumentCasier)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDiscussionMessage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDemandeTravaux)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDiscipline)
TAV_VERIFICATEUR_REFERENCES(TVerificateurTaxeApprentissage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCorrespondance)
TAV_VERIFICATEUR_REFERENCES(TVerificateurVille)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCoordonneesMemoire)
// A lost level becomes no level: the set-to-0 corrector rewrites the row through its table.
TAV_VERIFICATEUR_REFERENCES(TVerificateurClasseHistorique)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMEF)
TAV_VERIFICATEUR_REFERENCES(TVerificateurMEFGEP)
TAV_VERIFICATEUR_REFERENCES(TVerificateurModalite)
TAV_VERIFICATEUR_REFERENCES(TVerificateurIdSourceIdentifiant)
