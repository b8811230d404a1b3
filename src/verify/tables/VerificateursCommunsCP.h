#pragma once

#include "data/verification/VerificateurTable.h"

// The verifiers of the ten tables every program of the family shares: they repair dangling
// references only, by setting them to 0, and have no check of their own. The school adds its
// checks to four of them once they are registered (verify/communication).
#define TAV_VERIFICATEUR_COMMUN_CP(NOM)                                                            \
    class NOM : public TVerificateurTable {                                                        \
        TAV_CLASSE(NOM, TVerificateurTable)                                                        \
    public:                                                                                        \
        using TVerificateurTable::TVerificateurTable;                                              \
        void Initialiser() override;                                                               \
        void AjouterVerificateurs() override;                                                      \
    };

// Document headers.
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurEnteteCP)
// External files (attached files and photos).
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurFichierExterne)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurFormatImportExport)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurLettreEnvoyeeCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurLettreTypeCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurRapportDImport)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSignatureCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSignatureEMailCP)
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSMSEnvoyeCP)
// Postal-mail tracking.
TAV_VERIFICATEUR_COMMUN_CP(TVerificateurSuiviRoviroz)

#undef TAV_VERIFICATEUR_COMMUN_CP
