/*
 * Two parameter blocks that differ only in the name they give their shared base class.
 */
#include "school/parametres/ParametresSauvegarde.h"

TParametresSauvegarde::TParametresSauvegarde()
    : TParametresCPSauvegarde(QStringLiteral("Sauvegardes"), true) {}

TParametresSauvegardeDodudadiv::TParametresSauvegardeDodudadiv()
    : TParametresCPSauvegarde(QStringLiteral("SauvegardesDodudadiv"), true) {}
