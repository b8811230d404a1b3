#pragma once

#include "school/communication/RequetesMessageCP.h"

class TRequetesStage;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;
class TXiNaturePunition;
class TXiNatureSanction;
class TXiPunition;
class TXiRelationIncidentProtagoniste;
class TXiRetard;
class TXiSanction;
class TXiSuiviAbsenceRetard;
class TXiSuiviStage;

// The school's reasons to keep a letter or SMS template: after a chain of letters, the
// first school-life table whose rows still name the letter template, in a fixed order; the
// sent SMS for an SMS template.
class TRequetesMessage : public TRequetesMessageCP {
    TAV_CLASSE(TRequetesMessage, TRequetesMessageCP)
public:
    TRequetesMessage(TXiAbsenceEleve &AAbsences, TXiAbsenceInternat &AAbsencesInternat,
                     TXiAbsenceRepas &AAbsencesRepas, TXiFichierExterne &AFichiers,
                     TXiLettreEnvoyee &ALettresEnvoyees, TXiLettreType &ALettresTypes,
                     TXiMotifAbsenceEleve &AMotifsAbsence, TXiMotifRetard &AMotifsRetard,
                     TXiNaturePunition &ANaturesPunition, TXiNatureSanction &ANaturesSanction,
                     TXiPunition &APunitions, TXiRelationIncidentProtagoniste &AProtagonistes,
                     TXiRetard &ARetards, TXiSanction &ASanctions, TXiSMSEnvoye &ASMSEnvoyes,
                     TXiSMSType &ASMSTypes, TXiSuiviAbsenceRetard &ASuivis,
                     TXiSuiviStage &ASuivisStage, TRequetesStage &AStages);

    // A follow-up of a historical internship does not keep a template.
    QString RaisonLettreTypeNonSupprimable(uint32_t ALettreType) const override;
    QString RaisonSMSTypeNonSupprimable(uint32_t ASMSType) const override;

private:
    TXiAbsenceEleve &FAbsences;
    TXiAbsenceInternat &FAbsencesInternat;
    TXiAbsenceRepas &FAbsencesRepas;
    TXiMotifAbsenceEleve &FMotifsAbsence;
    TXiMotifRetard &FMotifsRetard;
    TXiNaturePunition &FNaturesPunition;
    TXiNatureSanction &FNaturesSanction;
    TXiPunition &FPunitions;
    TXiRelationIncidentProtagoniste &FProtagonistes;
    TXiRetard &FRetards;
    TXiSanction &FSanctions;
    TXiSuiviAbsenceRetard &FSuivis;
    TXiSuiviStage &FSuivisStage;
    TRequetesStage &FStages;
};
