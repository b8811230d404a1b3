/*
 * Declares a pure link row between a class and a MEF, together with the description that tells the
 * base template how to translate its two identifiers. Several rows can carry the same IdentClasse,
 * one for each MEF, since the row has its own Ident.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/enseignements/RelationClasseMEF.h"

#include <cstdint>

// "RELATIONCLASSEMEF": a course of study of a class.
struct TypeNetRelationClasseMEF {
    uint32_t Ident;
    uint32_t IdentClasse;
    uint32_t IdentMEF;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClasseMEF, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentMEF))

struct TDescriptionNetRelationClasseMEF : TSansValeursVuz {
    // The bound is repeated in the definition, and the two must agree for the code to compile.
    static const TReferenceVuz<TypeRelationClasseMEF, TypeNetRelationClasseMEF> References[2];
};

class TNetRelationClasseMEF
    : public TNetRelationVuz<TypeRelationClasseMEF, TypeNetRelationClasseMEF,
                             TDescriptionNetRelationClasseMEF> {
    TAV_CLASSE(TNetRelationClasseMEF, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, always in the others.
struct TInstanciateurRelationClasseMEF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
