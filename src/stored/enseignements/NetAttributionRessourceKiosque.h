#pragma once

#include "stored/socle/NetViVur.h"

#include "school/enseignements/AttributionRessourceKiosque.h"

#include <cstdint>

// "ATTRIBUTIONRESSOURCEKIOSQUE": a digital resource of the kiosk given to a subject, a level,
// a teacher or a pupil (through the table of that genre, optional: 0 gives the whole genre),
// or to a profile, which has no table and is stored as 0.
struct TypeNetAttributionRessourceKiosque {
    uint32_t Ident;
    uint32_t IdentRessourceNumeriqueKiosque;
    TypeGenreRessourceAttributionKiosque GenreRessource;
    uint32_t IdentRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAttributionRessourceKiosque, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRessourceNumeriqueKiosque), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource))

class TNetAttributionRessourceKiosque
    : public TNetViVurType<TypeAttributionRessourceKiosque, TypeNetAttributionRessourceKiosque> {
    TAV_CLASSE(TNetAttributionRessourceKiosque, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetAttributionRessourceKiosque &ANet,
                            TypeAttributionRessourceKiosque &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeAttributionRessourceKiosque &AArticle,
                          TypeNetAttributionRessourceKiosque &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 2017 whatever the product.
struct TInstanciateurAttributionRessourceKiosque {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
