#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

// Tables of school life whose verifiers only repair their references: the follow-ups of
// absences and lateness, the communications with families, the school-life summonses and
// their events, the alerts and the medical visits (a lost author becoming the
// administration).
TAV_VERIFICATEUR_REFERENCES(TVerificateurSuiviAbsenceRetard)
TAV_VERIFICATEUR_REFERENCES(TVerificateurCommunication)
TAV_VERIFICATEUR_REFERENCES(TVerificateurConvocationDirIzirorar)
TAV_VERIFICATEUR_REFERENCES(TVerificateurConvocationDirIzirorarEvenement)
TAV_VERIFICATEUR_REFERENCES(TVerificateurAlerte)
TAV_VERIFICATEUR_REFERENCES(TVerificateurVisiteMedicale)
