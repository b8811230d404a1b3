#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

// Tables whose verifiers only repair their references: the teachers' bases, the components
// of synchronised entities, the kiosk resource grants, the locker documents, the message
// threads, the maintenance requests, the disciplines, the apprenticeship tax, the
// correspondences with the outside timetable, the towns, the remembered addresses and the
// history of classes.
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
