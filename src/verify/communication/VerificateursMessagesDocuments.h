#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

// The messages, their labels and distribution lists, course changes, connection records and
// the documents of pupils and lockers: they repair their references only.
TAV_VERIFICATEUR_REFERENCES(TVerificateurMessage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurEtiquetteMessage)
TAV_VERIFICATEUR_REFERENCES(TVerificateurListeDiffusion)
TAV_VERIFICATEUR_REFERENCES(TVerificateurModificationCours)
TAV_VERIFICATEUR_REFERENCES(TVerificateurInfosConnexion)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDocJointEleve)
TAV_VERIFICATEUR_REFERENCES(TVerificateurDocumentCasier)
