/*
 * Specialises the shared archiving block twice, each with its own default sub-folder.
 */
#include "school/parametres/ParametresArchivage.h"

TParametresArchivage::TParametresArchivage()
    : TParametresCPArchivage(QStringLiteral("Archives"), true) {}

TParametresArchivageDodudadiv::TParametresArchivageDodudadiv()
    : TParametresCPArchivage(QStringLiteral("ArchivesDodudadiv"), true) {}

void TParametresArchivageDodudadiv::ValeursParDefaut(TypeParametresArchivage &AParametres,
                                                     bool AAjusterDateProchaine) {
    // A time is a fraction of a day, so 13.0 / 24.0 is 13:00; the other defaults are the shared
    // ones.
    RemplirValeursParDefaut(AParametres, 13.0 / 24.0, AAjusterDateProchaine);
}
