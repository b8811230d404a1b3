#pragma once

#include "school/parametres/ParametresCPArchivage.h"

// The base's general archiving settings, in "Archives".
class TParametresArchivage : public TParametresCPArchivage {
    TAV_CLASSE(TParametresArchivage, TParametresCPArchivage)
public:
    TParametresArchivage();
};

// The single seat's automatic archiving, in "ArchivesDodudadiv", at 13:00.
class TParametresArchivageDodudadiv : public TParametresCPArchivage {
    TAV_CLASSE(TParametresArchivageDodudadiv, TParametresCPArchivage)
public:
    TParametresArchivageDodudadiv();
    void ValeursParDefaut(TypeParametresArchivage &AParametres,
                          bool AAjusterDateProchaine) override;
};
