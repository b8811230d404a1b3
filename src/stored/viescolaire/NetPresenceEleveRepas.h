#pragma once

#include "stored/socle/NetViVur.h"

#include "school/viescolaire/PresenceEleveRepas.h"

#include <cstdint>

// "PRESENCEELEVEREPAS": the pupil required; the two meal sets copied as they are.
struct TypeNetPresenceEleveRepas {
    uint32_t Ident;
    uint32_t IdentEleve;
    double Date;
    TypeGenreAbsenceRepas GenrePresenceRepas;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPresenceEleveRepas, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(Date), TAV_CHAMP(GenrePresenceRepas))

class TNetPresenceEleveRepas
    : public TNetViVurType<TypePresenceEleveRepas, TypeNetPresenceEleveRepas> {
    TAV_CLASSE(TNetPresenceEleveRepas, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetPresenceEleveRepas &ANet,
                            TypePresenceEleveRepas &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypePresenceEleveRepas &AArticle,
                          TypeNetPresenceEleveRepas &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 2017 whatever the product.
struct TInstanciateurPresenceEleveRepas {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
