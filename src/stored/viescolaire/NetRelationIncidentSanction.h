/*
 * Declares the stored record linking an incident to a punishment or sanction, with the class that
 * maps it. The description splits the work: References and Genres deal with the two identifiers,
 * CopierValeurs with the plain value, and the base class template takes all of them as one
 * parameter.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/RelationIncidentSanction.h"

#include <cstdint>

// "RELATIONINCIDENTSANCTION": a punishment or a sanction an incident led to.
struct TypeNetRelationIncidentSanction {
    uint32_t Ident;
    uint32_t IdentIncident;
    TypeGenreRessourcePunitionSanction GenreRessource;
    uint32_t IdentRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationIncidentSanction, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentIncident), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource))

struct TDescriptionNetRelationIncidentSanction {
    static const TReferenceVuz<TypeRelationIncidentSanction, TypeNetRelationIncidentSanction>
        References[1];
    static const TReferenceGenreVuz<TypeRelationIncidentSanction, TypeNetRelationIncidentSanction>
        Genres[1];
    // Only the genre passes through unchanged. The identifiers are left out because they must be
    // translated through their tables, and a plain copy would mix in-memory numbers with stored
    // ones.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
    }
};

class TNetRelationIncidentSanction
    : public TNetRelationGenreVuz<TypeRelationIncidentSanction, TypeNetRelationIncidentSanction,
                                  TDescriptionNetRelationIncidentSanction> {
    TAV_CLASSE(TNetRelationIncidentSanction, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 25.
struct TInstanciateurRelationIncidentSanction {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
