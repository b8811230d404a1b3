/*
 * Defines a pure link record between an orientation and an establishment, with the class that
 * converts it. The class adds only its constructors and its class declaration; what is particular
 * to this relation sits in the description passed to TNetRelationVuz.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationOrientationEtablissement.h"

#include <cstdint>

// "RELATIONORIENTATIONETABLISSEMENT": an orientation an establishment offers.
struct TypeNetRelationOrientationEtablissement {
    uint32_t Ident;
    uint32_t IdentOrientation;
    uint32_t IdentEtablissement;
};
// The fields are listed in the order of the struct. A field added there has to be listed here as
// well, and a new link also needs an entry in References, whose size is fixed at 2.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationOrientationEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentOrientation), TAV_CHAMP(IdentEtablissement))

struct TDescriptionNetRelationOrientationEtablissement : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationOrientationEtablissement,
                               TypeNetRelationOrientationEtablissement>
        References[2];
};

class TNetRelationOrientationEtablissement
    : public TNetRelationVuz<TypeRelationOrientationEtablissement,
                             TypeNetRelationOrientationEtablissement,
                             TDescriptionNetRelationOrientationEtablissement> {
    TAV_CLASSE(TNetRelationOrientationEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationOrientationEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
