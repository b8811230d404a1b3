#pragma once

#include "verify/tables/PaireVerificateurReferences.h"

// A pupil memo whose author is lost keeps its text and gets the administration as author.
TAV_VERIFICATEUR_REFERENCES(TVerificateurMemoEleve)
