#pragma once

#include "school/requetes/RequetesViVUR.h"

class TXiSuiviAbsenceRetard;

// The display queries of the absence and lateness follow-ups: it holds the follow-ups table
// and the display queries of the four kinds of followed element, and asks nothing itself;
// the windows reach them through it.
class TRequetesVisuSuiviAbsenceRetard : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSuiviAbsenceRetard, TRequetesViVUR)
public:
    TRequetesVisuSuiviAbsenceRetard(TXiSuiviAbsenceRetard &ASuivis,
                                    TRequetesViVUR &AVisuAbsencesEleve,
                                    TRequetesViVUR &AVisuRetards,
                                    TRequetesViVUR &AVisuAbsencesRepas,
                                    TRequetesViVUR &AVisuAbsencesInternat)
        : FSuivis(ASuivis), FVisuAbsencesEleve(AVisuAbsencesEleve), FVisuRetards(AVisuRetards),
          FVisuAbsencesRepas(AVisuAbsencesRepas), FVisuAbsencesInternat(AVisuAbsencesInternat) {}

    TXiSuiviAbsenceRetard &Suivis() const { return FSuivis; }
    TRequetesViVUR &VisuAbsencesEleve() const { return FVisuAbsencesEleve; }
    TRequetesViVUR &VisuRetards() const { return FVisuRetards; }
    TRequetesViVUR &VisuAbsencesRepas() const { return FVisuAbsencesRepas; }
    TRequetesViVUR &VisuAbsencesInternat() const { return FVisuAbsencesInternat; }

private:
    TXiSuiviAbsenceRetard &FSuivis;
    TRequetesViVUR &FVisuAbsencesEleve;
    TRequetesViVUR &FVisuRetards;
    TRequetesViVUR &FVisuAbsencesRepas;
    TRequetesViVUR &FVisuAbsencesInternat;
};
