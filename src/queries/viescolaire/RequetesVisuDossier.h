#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesDossier;
class TXiDossier;
class TXiObjetDossier;

// The tables of school-life files, held for the display queries that write them; no operation
// of its own.
class TRequetesVisuDossier : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDossier, TRequetesViVUR)
public:
    TRequetesVisuDossier(TXiDossier &AXiDossier, TXiObjetDossier &AXiObjetDossier,
                         TRequetesDossier &ARequetesDossier)
        : FXiDossier(AXiDossier), FXiObjetDossier(AXiObjetDossier),
          FRequetesDossier(ARequetesDossier) {}

    TXiDossier &XiDossier() const { return FXiDossier; }
    TXiObjetDossier &XiObjetDossier() const { return FXiObjetDossier; }
    TRequetesDossier &RequetesDossier() const { return FRequetesDossier; }

private:
    TXiDossier &FXiDossier;
    TXiObjetDossier &FXiObjetDossier;
    TRequetesDossier &FRequetesDossier;
};
