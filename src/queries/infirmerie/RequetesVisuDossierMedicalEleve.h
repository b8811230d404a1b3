#pragma once

#include "school/eleves/GenreInfoMedicale.h"
#include "school/eleves/InfoMedicale.h"
#include "school/requetes/RequetesDossierMedicalEleve.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

class TXiEleve;
class TXiDocJointEleve;
class TXiDossierMedical;
class TXiProjetIndividuel;

// The labels of a pupil's medical information of one kind. Confidential items appear only
// where the caller asks for them.
class TRequetesVisuDossierMedicalEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuDossierMedicalEleve, TRequetesViVUR)
public:
    TRequetesVisuDossierMedicalEleve(TXiEleve &, TXiDocJointEleve &, TXiDossierMedical &,
                                     TXiInfoMedicale &AInfos, TXiProjetIndividuel &,
                                     TRequetesDossierMedicalEleve &ADossiers)
        : FInfos(AInfos), FDossiers(ADossiers) {}

    // Joined with ", ", empty labels skipped; "" for pupil 0 or a pupil without medical file.
    QString StrInfosMedicalsDeTypeDEleve(TypeGenreInfoMedicale AType, uint32_t AEleve,
                                         bool AUniquementAlimentaire, bool AAvecConfidentiel,
                                         bool ATrier) const;
    // Every restriction, food or not, sorted; without the confidential ones, since nothing
    // here tells whether the caller may read them.
    QString StrRestrictionsEleve(uint32_t AEleve) const;

private:
    TXiInfoMedicale &FInfos;
    TRequetesDossierMedicalEleve &FDossiers;
};
