/*
 * Starts a new base on PasDExport, with the second option off.
 */
#include "school/parametres/ParametresExportNotanet.h"

TAV_BLOC_DEFINITIONS(ExportNotanet)

void TParametresExportNotanet::InitialiserNouvelleBase() {
    FOptionExportMMNonCalculees = PasDExport;
    FOptionExportMMFacultative = false;
}
