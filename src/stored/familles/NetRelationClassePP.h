/*
 * Declares the stored link between a class and a head teacher, its description without plain
 * values and the table class built on the shared relation base.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationClassePP.h"

#include <cstdint>

// "RELATIONCLASSEPP": a head teacher of a class.
struct TypeNetRelationClassePP {
    uint32_t Ident;
    uint32_t IdentClasse;
    // One record holds a single teacher, so a class with two head teachers takes two records with
    // the same IdentClasse.
    uint32_t IdentProfesseur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationClassePP, TAV_CHAMP(Ident), TAV_CHAMP(IdentClasse),
                             TAV_CHAMP(IdentProfesseur))

struct TDescriptionNetRelationClassePP : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationClassePP, TypeNetRelationClassePP> References[2];
};

class TNetRelationClassePP : public TNetRelationVuz<TypeRelationClassePP, TypeNetRelationClassePP,
                                                    TDescriptionNetRelationClassePP> {
    TAV_CLASSE(TNetRelationClassePP, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 24.
struct TInstanciateurRelationClassePP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
