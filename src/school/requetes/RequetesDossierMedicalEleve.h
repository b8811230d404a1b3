#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "school/eleves/GenreInfoMedicale.h"
#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiDossierMedical;
class TXiEleve;
class TXiInfoMedicale;
class TXiRelationDocJointEleveEvenementVS;
class TXiRelationDossierInfoMedical;
class TRequetesEleve;

// The medical informations of a pupil, through his medical file. Only the pupils and the
// file links are read.
class TRequetesDossierMedicalEleve : public TRequetesViVUR {
    TAV_CLASSE(TRequetesDossierMedicalEleve, TRequetesViVUR)
public:
    TRequetesDossierMedicalEleve(TXiEleve &AEleves, TXiDossierMedical &, TXiInfoMedicale &,
                                 TXiRelationDocJointEleveEvenementVS &,
                                 TXiRelationDossierInfoMedical &ARelations, TRequetesEleve &);

    // Empty for pupil 0 or a pupil without medical file.
    TCardinalDynArray InfosMedicalesDEleve(TypeGenreInfoMedicale AType, uint32_t AEleve,
                                           bool AUniquementAlimentaire, bool AAvecConfidentiel,
                                           bool ATrier) const;
    // Every restriction, food or not, confidential ones included.
    TCardinalDynArray RestrictionsDEleve(uint32_t AEleve, bool ATrier) const;

private:
    TXiEleve &FEleves;
    TXiRelationDossierInfoMedical &FRelations;
};
