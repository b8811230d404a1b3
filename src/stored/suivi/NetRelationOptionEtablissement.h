/*
 * Defines a pure link record between a speciality's option and an establishment, with the class
 * that converts it. The description supplies the links and TNetRelationVuz is built on it, so no
 * conversion method is written here.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/suivi/RelationOptionEtablissement.h"

#include <cstdint>

// "RELATIONOPTIONETABLISSEMENT": an option of a speciality an establishment offers.
struct TypeNetRelationOptionEtablissement {
    uint32_t Ident;
    uint32_t IdentRelationSpecialiteOption;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationOptionEtablissement, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentRelationSpecialiteOption),
                             TAV_CHAMP(IdentEtablissement))

struct TDescriptionNetRelationOptionEtablissement : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationOptionEtablissement, TypeNetRelationOptionEtablissement>
        References[2];
};

class TNetRelationOptionEtablissement
    : public TNetRelationVuz<TypeRelationOptionEtablissement, TypeNetRelationOptionEtablissement,
                             TDescriptionNetRelationOptionEtablissement> {
    TAV_CLASSE(TNetRelationOptionEtablissement, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationOptionEtablissement {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
