#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesEleve;
class TXiCDI;
class TXiClasse;

// The query object of the documentation centre: it holds the centres, the classes and the
// pupil queries for the code that works on the centre, and answers nothing of its own yet.
class TRequetesCDI : public TRequetesViVUR {
    TAV_CLASSE(TRequetesCDI, TRequetesViVUR)
public:
    TRequetesCDI(TXiCDI &ACDI, TXiClasse &AClasses, TRequetesEleve &ARequetesEleve)
        : FCDI(ACDI), FClasses(AClasses), FRequetesEleve(ARequetesEleve) {}

    TXiCDI &CDI() const { return FCDI; }
    TXiClasse &Classes() const { return FClasses; }
    TRequetesEleve &RequetesEleve() const { return FRequetesEleve; }

private:
    TXiCDI &FCDI;
    TXiClasse &FClasses;
    TRequetesEleve &FRequetesEleve;
};
