#pragma once

#include "school/parametres/ParametresCPSauvegarde.h"

// The school base's backups, in "Sauvegardes".
class TParametresSauvegarde : public TParametresCPSauvegarde {
    TAV_CLASSE(TParametresSauvegarde, TParametresCPSauvegarde)
public:
    TParametresSauvegarde();
};

// The single seat's backups, in "SauvegardesDodudadiv".
class TParametresSauvegardeDodudadiv : public TParametresCPSauvegarde {
    TAV_CLASSE(TParametresSauvegardeDodudadiv, TParametresCPSauvegarde)
public:
    TParametresSauvegardeDodudadiv();
};
