/*
 * Chooses among three outcomes for one row from the correction count and the free name offered;
 * the callbacks do the reading and writing.
 */
#include "verify/tables/CorrectionNomTronque.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

void CorrigerNomTronque(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions,
                        uint32_t ANumero, const TCorrectionNomTronque &ACorrection) {
    const QString n = QString::number(ANumero);
    // A count of 2 means an earlier correction left the row failing, so no second name is tried.
    if (AOptions.NombreCorrections > 1) {
        AOptions.SetArret(true);
        ACorrection.Supprimer();
        AErreur = NouvelleErreur(ACorrection.Suppression + n);
        return;
    }
    const QString libre = ACorrection.NomLibre();
    if (libre.isEmpty()) {
        AOptions.SetArret(true);
        AErreur = NouvelleErreur(ACorrection.SansNomLibre + n);
        return;
    }
    ACorrection.Renommer(libre);
    AOptions.SetReverifier(true);
    AErreur = NouvelleErreur(ACorrection.Correction + n);
}
