/*
 * Describes a table whose rows are expected to be absent from older files, with a class that
 * abandons any row it meets. Unlike the neighbouring obsolete tables it uses neither a converter
 * nor a service: it derives directly from the old-type reader and overrides the conversion alone.
 */
#pragma once

#include "stored/socle/NetViVur.h"

#include <cstdint>

// "RELATIONRESSOURCENUMERIQUEKIOSQUERESSOURCE", below 2017: no base of that time held a row of
// it; a row found is dropped without a word.
struct TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017 {
    // The layout is declared in full although no field is used by the conversion.
    uint32_t Ident;
    uint32_t IdentRessourceNumeriqueKiosque;
    int32_t GenreRessource;
    uint32_t IdentRessource;
    int32_t Options;
};
// Has to name the struct's five fields, in the same order.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017,
                             TAV_CHAMP(Ident), TAV_CHAMP(IdentRessourceNumeriqueKiosque),
                             TAV_CHAMP(GenreRessource), TAV_CHAMP(IdentRessource),
                             TAV_CHAMP(Options))

class TNetRelationRessourceNumeriqueKiosqueRessourceAvant2017
    : public TNetViVurTypeAncien<TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017,
                                 TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017> {
    TAV_CLASSE(TNetRelationRessourceNumeriqueKiosqueRessourceAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    // Source and target are the same type, there being no current record to fill; AArticle is left
    // untouched.
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017 &ANet,
                            TypeNetRelationRessourceNumeriqueKiosqueRessourceAvant2017 &AArticle,
                            uint8_t AFlag) override;
};

// Stored from 26 to below 2017.
struct TInstanciateurRelationRessourceNumeriqueKiosqueRessourceAvant2017 {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
