/*
 * Groups one table and four display query objects behind accessors, so that a caller given this
 * object can reach them all. The constructor binds the references and the accessors hand the same
 * objects back, with no lookup or copy on the way. The types are just declared here, so code that
 * calls their methods must include their own headers.
 */
#pragma once

#include "school/requetes/RequetesViVUR.h"

class TRequetesVisuAbsenceEleve;
class TRequetesVisuAbsenceInternat;
class TRequetesVisuAbsenceRepas;
class TRequetesVisuRetard;
class TXiSuiviAbsenceRetard;

// The display queries of the absence and lateness follow-ups: it holds the follow-ups table
// and the display queries of the four kinds of followed element, and asks nothing itself;
// the windows reach them through it.
class TRequetesVisuSuiviAbsenceRetard : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSuiviAbsenceRetard, TRequetesViVUR)
public:
    // All five objects must exist before this one and outlive it. The references cannot be bound
    // to other objects later.
    TRequetesVisuSuiviAbsenceRetard(TXiSuiviAbsenceRetard &AXiSuiviAbsenceRetard,
                                    TRequetesVisuAbsenceEleve &ARequetesVisuAbsenceEleve,
                                    TRequetesVisuRetard &ARequetesVisuRetard,
                                    TRequetesVisuAbsenceRepas &ARequetesVisuAbsenceRepas,
                                    TRequetesVisuAbsenceInternat &ARequetesVisuAbsenceInternat)
        : FXiSuiviAbsenceRetard(AXiSuiviAbsenceRetard),
          FRequetesVisuAbsenceEleve(ARequetesVisuAbsenceEleve),
          FRequetesVisuRetard(ARequetesVisuRetard),
          FRequetesVisuAbsenceRepas(ARequetesVisuAbsenceRepas),
          FRequetesVisuAbsenceInternat(ARequetesVisuAbsenceInternat) {}

    // The accessors are const but return modifiable references: a const holder can still change
    // the objects behind them.
    TXiSuiviAbsenceRetard &XiSuiviAbsenceRetard() const { return FXiSuiviAbsenceRetard; }
    TRequetesVisuAbsenceEleve &RequetesVisuAbsenceEleve() const {
        return FRequetesVisuAbsenceEleve;
    }
    TRequetesVisuRetard &RequetesVisuRetard() const { return FRequetesVisuRetard; }
    TRequetesVisuAbsenceRepas &RequetesVisuAbsenceRepas() const {
        return FRequetesVisuAbsenceRepas;
    }
    TRequetesVisuAbsenceInternat &RequetesVisuAbsenceInternat() const {
        return FRequetesVisuAbsenceInternat;
    }

private:
    // None of these objects is owned, so destroying this one leaves them alive.
    TXiSuiviAbsenceRetard &FXiSuiviAbsenceRetard;
    TRequetesVisuAbsenceEleve &FRequetesVisuAbsenceEleve;
    TRequetesVisuRetard &FRequetesVisuRetard;
    TRequetesVisuAbsenceRepas &FRequetesVisuAbsenceRepas;
    TRequetesVisuAbsenceInternat &FRequetesVisuAbsenceInternat;
};
