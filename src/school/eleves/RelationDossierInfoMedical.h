#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/GenreInfoMedicale.h"

#include <cstdint>

class TXiDossierMedical;
class TXiInfoMedicale;

// One medical information in one pupil's medical file, once per file.
struct TypeRelationDossierInfoMedical {
    uint32_t Ident;
    uint32_t NumeroDossierMedical; // never 0
    uint32_t NumeroInfoMedicale;   // never 0
    TDateTime DateRappel;          // the reminder of a vaccination
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDossierInfoMedical, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroDossierMedical), TAV_CHAMP(NumeroInfoMedicale),
                             TAV_CHAMP_DATE(DateRappel), TAV_CHAMP(Confidentiel))

class TXiRelationDossierInfoMedical : public TXiClientServeur<TypeRelationDossierInfoMedical> {
    TAV_CLASSE_XI(TXiRelationDossierInfoMedical, TXiClientServeur_)
public:
    TXiRelationDossierInfoMedical(TXiDossierMedical &ADossiers, TXiInfoMedicale &AInfos);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t ADossier, uint32_t AInfo) const;
    // By information number.
    TCardinalDynArray RelationsDeDossier(uint32_t ADossier) const;
    TCardinalDynArray RelationsDInfo(uint32_t AInfo) const;
    // The link's own flag, or a confidential handicap; false for a missing link.
    bool EstConfidentielle(uint32_t ARelation) const;
    // The informations of the file of that kind, by information number or, with ATrier, by
    // kind then label; a confidential link is left out unless AAvecConfidentiel.
    TCardinalDynArray InfosDeDossier(uint32_t ADossier, TypeGenreInfoMedicale AType,
                                     bool AUniquementAlimentaire, bool ATrier,
                                     bool AAvecConfidentiel) const;

private:
    TXiDossierMedical &FDossiers;
    TXiInfoMedicale &FInfos;
    TIndexComparaison<TypeRelationDossierInfoMedical> *FIndexDossierInfo; // unique
    TIndexComparaison<TypeRelationDossierInfoMedical> *FIndexInfoDossier;
    TIndexComparaison<TypeRelationDossierInfoMedical> *FIndexConfidentiel; // unique
};
