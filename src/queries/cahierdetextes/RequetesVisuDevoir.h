#pragma once

#include "school/notation/Devoir.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiService;
class TXiRelationDevoirService;
class TXiPeriodeNotation;
class TRequetesVisuCalculMoyenne;
class TRequetesCalculMoyenne;
class TRequetesVisuServiceNotation;

// The date of an assignment and a diagnostic line about it.
class TRequetesVisuDevoir : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDevoir, TRequetesViVUR)
public:
    TRequetesVisuDevoir(TXrEverer &ADevoirs, TXiService &, TXiRelationDevoirService &,
                        TXiPeriodeNotation &, TRequetesVisuCalculMoyenne &,
                        TRequetesCalculMoyenne &, TRequetesVisuServiceNotation &AServices)
        : FDevoirs(ADevoirs), FServices(AServices) {}

    // "dd/mm/yy"; "" without a date.
    QString StrDateDevoir(uint32_t ADevoir) const;
    // "Ident = %d > Service = %s > Créé le = %s", or "Le devoir numéro %d n'existe plus".
    QString StrInfosDevoir(uint32_t ADevoir) const;

private:
    TXrEverer &FDevoirs;
    TRequetesVisuServiceNotation &FServices;
};
