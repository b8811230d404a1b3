/*
 * Declares the stored form of a forecast class structure and what is needed to convert it both
 * ways. The discipline goes through the reference list, while the headcount, duration kind and
 * number of structures are copied unchanged.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/cours/StructureClassePrev.h"

#include <cstdint>

// "STRUCTURECLASSEPREV": the structures of forecast classes, their discipline optional.
struct TypeNetStructureClassePrev {
    uint32_t Ident;
    uint32_t IdentDiscipline;
    // Signed, unlike the number of structures, so a negative headcount can be stored.
    int32_t Effectif;
    TypeGenreDureePrev GenreDuree;
    uint32_t NombreStructures;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetStructureClassePrev, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDiscipline), TAV_CHAMP(Effectif), TAV_CHAMP(GenreDuree),
                             TAV_CHAMP(NombreStructures))

struct TDescriptionNetStructureClassePrev {
    // The bound is repeated in the definition, so adding a link means changing both.
    static const TReferenceVuz<TypeStructureClassePrev, TypeNetStructureClassePrev> References[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // The discipline is absent on purpose: its stored identifier and its row number are
        // different values, and a direct copy would confuse them.
        AVers.Effectif = ADe.Effectif;
        AVers.GenreDuree = ADe.GenreDuree;
        AVers.NombreStructures = ADe.NombreStructures;
    }
};

class TNetStructureClassePrev
    : public TNetRelationVuz<TypeStructureClassePrev, TypeNetStructureClassePrev,
                             TDescriptionNetStructureClassePrev> {
    TAV_CLASSE(TNetStructureClassePrev, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others.
struct TInstanciateurStructureClassePrev {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
