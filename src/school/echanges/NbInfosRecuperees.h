#pragma once

#include "core/serialisation/InfoType.h"

#include <QString>

#include <cstdint>

// What one transfer of a teacher's base carried, when and by whom.
struct TypeNbInfosRecuperees {
    uint32_t NbDevoirs;
    uint32_t NbNotes;
    uint32_t NbAppreciations;
    uint32_t NbOrientationsEleve;
    double Date; // 0: not done
    QString NomExecuteur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNbInfosRecuperees, TAV_CHAMP(NbDevoirs), TAV_CHAMP(NbNotes),
                             TAV_CHAMP(NbAppreciations), TAV_CHAMP(NbOrientationsEleve),
                             TAV_CHAMP_DATE(Date), TAV_CHAMP(NomExecuteur))
