#pragma once

#include "school/requetes/RequetesViVUR.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include <QString>

#include <cstdint>

class TXiActeMedical;
class TXiSymptomeMedical;
class TXiRelationActeMedicalPassageInfirmerie;
class TXiRelationSymptomeMedicalPassageInfirmerie;
class TXiMatiere;
class TXiTypeInterventionInfirmerie;
class TXiIssueInterventionInfirmerie;
class TRequetesVisuEleve;
class TRequetesPassageInfirmerie;

// The date and times of a pupil's visit to the infirmary.
class TRequetesVisuPassageInfirmerie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuPassageInfirmerie, TRequetesViVUR)
public:
    TRequetesVisuPassageInfirmerie(TXiPassageInfirmerie &APassages, TXiActeMedical &,
                                   TXiSymptomeMedical &, TXiRelationActeMedicalPassageInfirmerie &,
                                   TXiRelationSymptomeMedicalPassageInfirmerie &, TXiMatiere &,
                                   TXiTypeInterventionInfirmerie &,
                                   TXiIssueInterventionInfirmerie &, TRequetesVisuEleve &,
                                   TRequetesPassageInfirmerie &)
        : FPassages(APassages) {}

    // "Le dd/mm de hh:nn à hh:nn" of its leaving and return; a visit without return time
    // writes midnight for it.
    QString StrPassage(uint32_t APassage) const;

private:
    TXiPassageInfirmerie &FPassages;
};
