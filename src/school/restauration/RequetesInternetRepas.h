#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesDatesCycles;
class TXiInternetRepas;
class TXiJourDeCycle;

// What the displays of the published menus work with; no query of its own yet.
class TRequetesInternetRepas : public TRequetesViVUR {
    TAV_CLASSE(TRequetesInternetRepas, TRequetesViVUR)
public:
    TRequetesInternetRepas(TXiInternetRepas &ARepas, TXiJourDeCycle &AJoursDeCycle,
                           TRequetesDatesCycles &ADatesCycles)
        : FRepas(ARepas), FJoursDeCycle(AJoursDeCycle), FDatesCycles(ADatesCycles) {}

private:
    [[maybe_unused]] TXiInternetRepas &FRepas;
    [[maybe_unused]] TXiJourDeCycle &FJoursDeCycle;
    [[maybe_unused]] TRequetesDatesCycles &FDatesCycles;
};
