#pragma once

#include "stored/socle/NetViVur.h"

#include "school/cahierdetextes/RelationCahierDeTexteElement.h"

#include <cstdint>

// "RELATIONCAHIERDETEXTEELEMENT": a content or a work of a homework-book entry, by its genre,
// at its rank, and the progression element it came from (0: none).
struct TypeNetRelationCahierDeTexteElement {
    uint32_t Ident;
    uint32_t IdentCahierDeTexte;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
    int32_t Ordre;
    uint32_t IdentRelationDossierProgressionElement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationCahierDeTexteElement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentCahierDeTexte), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(IdentElementCDT), TAV_CHAMP(Ordre),
                             TAV_CHAMP(IdentRelationDossierProgressionElement))

class TNetRelationCahierDeTexteElement
    : public TNetViVurType<TypeRelationCahierDeTexteElement, TypeNetRelationCahierDeTexteElement> {
    TAV_CLASSE(TNetRelationCahierDeTexteElement, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                            const TypeNetRelationCahierDeTexteElement &ANet,
                            TypeRelationCahierDeTexteElement &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRelationCahierDeTexteElement &AArticle,
                          TypeNetRelationCahierDeTexteElement &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

// Stored from 20.
struct TInstanciateurRelationCahierDeTexteElement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
