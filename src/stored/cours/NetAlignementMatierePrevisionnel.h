/*
 * Describes how a subject of a forecast alignment is stored and binds that layout to the generic
 * relation class. The description supplies the references only, and its base TSansValeursVuz
 * stands for the absence of other values to copy.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/AlignementMatierePrevisionnel.h"

#include <cstdint>

// "ALIGNEMENTMATIEREPREVISIONNEL": a subject of a forecast alignment, both required.
struct TypeNetAlignementMatierePrevisionnel {
    uint32_t Ident;
    // The Ident fields hold stored identifiers, while the article holds table numbers; the
    // References array pairs the two.
    uint32_t IdentMatiere;
    uint32_t IdentAlignementPrevisionnel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetAlignementMatierePrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(IdentAlignementPrevisionnel))

struct TDescriptionNetAlignementMatierePrevisionnel : TSansValeursVuz {
    static const TReferenceVuz<TypeAlignementMatierePrevisionnel,
                               TypeNetAlignementMatierePrevisionnel>
        References[2];
};

class TNetAlignementMatierePrevisionnel
    : public TNetRelationVuz<TypeAlignementMatierePrevisionnel,
                             TypeNetAlignementMatierePrevisionnel,
                             TDescriptionNetAlignementMatierePrevisionnel> {
    TAV_CLASSE(TNetAlignementMatierePrevisionnel, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurAlignementMatierePrevisionnel {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
