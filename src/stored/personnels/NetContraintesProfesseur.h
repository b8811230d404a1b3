/*
 * Declares the stored form of a teacher's limits and the class that converts it to and from the
 * article in memory. The record struct fixes the fields, the description after it names them for
 * the storage layer, and the class binds the record to the article type through its template base.
 * That base calls for two overrides, one for each direction, and the instantiator creates the
 * table.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/ContraintesProfesseur.h"

#include <cstdint>

// "CONTRAINTESPROFESSEUR": a teacher's day limits; no reference.
struct TypeNetContraintesProfesseur {
    // The field names must stay those of TypeContraintesProfesseur, since one template copies the
    // fields by name in both directions.
    uint32_t Ident;
    bool TravailEnDemiJournee;
    uint32_t MaxHeuresParJour;
    uint32_t MaxHeuresMatin;
    uint32_t MaxHeuresApresMidi;
    uint32_t MaxMatinsTravailles;
    uint32_t MaxApresMidisTravailles;
    uint32_t JoursLibresGarantis;
    uint32_t DemiJoursLibresGarantis;
    uint32_t JoursEcourtesAuPlusTotGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTot;
    uint32_t JoursEcourtesAuPlusTardGarantis;
    uint32_t NombreHeuresEcourteesAuPlusTard;
};
// Lists the same thirteen fields in the order of the struct; a change to one list has to be made
// in the other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetContraintesProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(TravailEnDemiJournee), TAV_CHAMP(MaxHeuresParJour),
                             TAV_CHAMP(MaxHeuresMatin), TAV_CHAMP(MaxHeuresApresMidi),
                             TAV_CHAMP(MaxMatinsTravailles), TAV_CHAMP(MaxApresMidisTravailles),
                             TAV_CHAMP(JoursLibresGarantis), TAV_CHAMP(DemiJoursLibresGarantis),
                             TAV_CHAMP(JoursEcourtesAuPlusTotGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTot),
                             TAV_CHAMP(JoursEcourtesAuPlusTardGarantis),
                             TAV_CHAMP(NombreHeuresEcourteesAuPlusTard))

class TNetContraintesProfesseur
    : public TNetViVurType<TypeContraintesProfesseur, TypeNetContraintesProfesseur> {
    TAV_CLASSE(TNetContraintesProfesseur, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    // Fills the article from a record that has been read; the override does not use AErreurs or
    // AFlag.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetContraintesProfesseur &ANet,
                            TypeContraintesProfesseur &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeContraintesProfesseur &AArticle,
                          TypeNetContraintesProfesseur &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 12 in a Dorvane base.
struct TInstanciateurContraintesProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
