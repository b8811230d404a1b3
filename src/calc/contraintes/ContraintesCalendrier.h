#pragma once

#include "calc/contraintes/ContrainteCours.h"

// The closed weeks of the course's calendar, and the weeks a father held every week cannot
// use because a child of one fortnight finds none of its weeks there.
class TContraintePeriodesClotureesCours : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// The places where a teacher, a room or a staff member is indispensable at a class council.
class TContrainteConseilDeClasse : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    bool Applicable(TypeDomaine ADomaine) const override;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// The absences of the evaluated resource: every start covering a place of an absence is
// forbidden on the absence's weeks, whatever the weeks evaluated.
class TContrainteAbsenceRessource : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// A course of a personalised-support part keeps its weeks: every other week is forbidden.
class TContrainteChangementCycleGAEV : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};

// Public holidays and the weeks left without a working day: their places are forbidden on
// the weeks they fall, each holiday moved inward to the nearest working places.
class TContrainteJoursFeries : public TContrainteCours {
public:
    using TContrainteCours::TContrainteCours;
    void AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) override;
};
