#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiProfession;
class TXiResponsable;

// The texts of professions and a parent's profession.
class TRequetesVisuProfession : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuProfession, TRequetesViVUR)
public:
    TRequetesVisuProfession(TXiProfession &AProfessions, TXiResponsable &AResponsables)
        : FProfessions(AProfessions), FResponsables(AResponsables) {}

    QString StrLibelleLong(uint32_t AProfession) const;
    QString StrCodeSconet(uint32_t AProfession) const;
    QString StrProfessionDeResponsable(uint32_t AResponsable) const;

private:
    TXiProfession &FProfessions;
    TXiResponsable &FResponsables;
};
