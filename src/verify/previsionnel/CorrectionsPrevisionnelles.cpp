/*
 * Clears the error, then sends a row's first correction to Reparer and any other count to
 * Supprimer.
 */
#include "verify/previsionnel/CorrectionsPrevisionnelles.h"

void TVerificationReparationUnique::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (AOptions.NombreCorrections != 1)
        Supprimer(AErreur, ANumero, AOptions);
    else
        Reparer(AErreur, ANumero, AOptions);
}
