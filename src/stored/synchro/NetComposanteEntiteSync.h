#pragma once

#include "stored/socle/NetViVur.h"

#include "school/synchro/ComposanteEntiteSync.h"

#include <cstdint>

// "COMPOSANTEENTITESYNC": a business object making up a synchronised entity. The entity and
// the object are required, the object through the table of its genre.
struct TypeNetComposanteEntiteSync {
    uint32_t Ident;
    uint32_t IdentEntiteSync;
    TypeGenreObjetMetier GenreObjetMetier;
    uint32_t IdentObjetMetier;
    TypeCaracteristiquesComposanteEntiteSync Caracteristiques;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetComposanteEntiteSync, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEntiteSync), TAV_CHAMP(GenreObjetMetier),
                             TAV_CHAMP(IdentObjetMetier), TAV_CHAMP(Caracteristiques))

class TNetComposanteEntiteSync
    : public TNetViVurType<TypeComposanteEntiteSync, TypeNetComposanteEntiteSync> {
    TAV_CLASSE(TNetComposanteEntiteSync, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetComposanteEntiteSync &ANet,
                            TypeComposanteEntiteSync &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeComposanteEntiteSync &AArticle,
                          TypeNetComposanteEntiteSync &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored in every base.
struct TInstanciateurComposanteEntiteSync {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
