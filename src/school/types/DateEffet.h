#pragma once

#include "core/dates/Times.h"

// The span of dates over which a change of the timetable takes effect. A date 0 leaves
// that end open: from the start of the year, or up to its end; both 0 is the whole year.
struct TypeDateEffet {
    TDateTime DebutDateEffet = 0.0;
    TDateTime FinDateEffet = 0.0;
    bool AvecOubli = false;
    bool AdapterAmbiguites = false;
    bool PermetAction = false;

    void InitApres(TDateTime ADate, bool AAvecOubli);
    void InitAnnuel(bool APermetAction);
    void InitEntre(TDateTime ADebut, TDateTime AFin);
    static TypeDateEffet MakeApres(TDateTime ADate, bool AAvecOubli);
    static TypeDateEffet MakeEntre(TDateTime ADebut, TDateTime AFin);

    static const TypeDateEffet MakeAnnuel;
    static const TypeDateEffet MakeAnnuelAction;
    static const TypeDateEffet MakeIgnore;

    bool EstAnnuel() const { return DebutDateEffet == 0.0 && FinDateEffet == 0.0; }
    bool EstIgnore() const { return EstAnnuel() && AvecOubli; }
    // The flags are not compared.
    bool MemesDates(const TypeDateEffet &AAutre) const {
        return DebutDateEffet == AAutre.DebutDateEffet && FinDateEffet == AAutre.FinDateEffet;
    }
};
