#pragma once

#include "calc/contrats/MoteurStatistiquesGlobales.h"

#include "core/objets/ObjetInterfacable.h"

class TBaseViVur;

// The base's timetable-quality engine as the batch statistics read it. The batch installs it
// in the extension dictionary of each base it opens that has no engine of its own; the
// engine itself is made on first use when the base has none.
class TMoteurStatistiquesGlobalesVuz : public TObjetInterfacable,
                                       public IMoteurStatistiquesGlobales {
    TAV_INTERFACES(TMoteurStatistiquesGlobalesVuz, TObjetInterfacable, IMoteurStatistiquesGlobales)
public:
    explicit TMoteurStatistiquesGlobalesVuz(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    std::array<TypeTotauxStatistiques, 4> RecalculerStatsGlobales(TypeDomaine ADomaine) override;

    static void Installer(TBaseViVur &ABase);

private:
    TBaseViVur &FBase;
};
