#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/SaisiePrecision.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>

#include <cstdint>

// "SAISIEPRECISION": the course-resource relation by identifier (required), the partition
// (optional), the subject, alternance and weighting (required on reading). The precise
// domain is its 8 bytes, bit n for cycle n, stored as it is.
struct TypeNetSaisiePrecision {
    uint32_t Ident;
    uint32_t IdentRelationCoursRessource;
    int32_t IndiceGroupePrecision;
    TypeFormePrecision FormePrecision;
    uint32_t IdentPartitionImposee;
    int32_t PartitionPredefinie;
    uint32_t IdentMatierePrecisee;
    uint32_t IdentAlternancePrecisee;
    uint32_t IdentPonderationPrecisee;
    TypeDomaine DomainePrecise;
    QString NomGroupePrecise;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSaisiePrecision, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRelationCoursRessource),
                             TAV_CHAMP(IndiceGroupePrecision), TAV_CHAMP(FormePrecision),
                             TAV_CHAMP(IdentPartitionImposee), TAV_CHAMP(PartitionPredefinie),
                             TAV_CHAMP(IdentMatierePrecisee), TAV_CHAMP(IdentAlternancePrecisee),
                             TAV_CHAMP(IdentPonderationPrecisee), TAV_CHAMP(DomainePrecise),
                             TAV_CHAMP(NomGroupePrecise))

class TNetSaisiePrecision : public TNetViVurType<TypeSaisiePrecision, TypeNetSaisiePrecision> {
    TAV_CLASSE(TNetSaisiePrecision, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetSaisiePrecision &ANet,
                            TypeSaisiePrecision &AArticle, uint8_t AFlag) override;
    // The partition, subject, alternance and weighting are the identifiers of their rows, 0
    // without an error for a row gone (a deleted alternance must not make the base
    // unsaveable).
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeSaisiePrecision &AArticle,
                          TypeNetSaisiePrecision &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// Stored from 20 in a Dizudo or Dorvane base, always in the others.
struct TInstanciateurSaisiePrecision {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
