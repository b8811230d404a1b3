/*
 * Starts a new base with the signature and stamp images empty.
 */
#include "school/parametres/ParametresIdentite.h"

TAV_BLOC_DEFINITIONS(Identite)

void TParametresIdentite::InitialiserNouvelleBase() {
    FContenuJpegSignature.clear();
    FContenuJpegSignatureAdj.clear();
    FContenuJpegCachet.clear();
}
