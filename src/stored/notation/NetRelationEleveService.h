/*
 * Declares the current and the older stored layout of a pupil's bonus, each with its description
 * and net class, both serving one school record. The instantiator chooses between them by base
 * version.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationEleveService.h"

#include <cstdint>

// "RELATIONELEVESERVICE": a pupil's bonus in a service over a marking period.
struct TypeNetRelationEleveService {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationPeriodeService;
    // The only field whose type differs between the two layouts; the three identifiers before it
    // are the same in both.
    TypeNote Bonus;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveService, TAV_CHAMP(Ident), TAV_CHAMP(IdentEleve),
                             TAV_CHAMP(IdentRelationPeriodeService), TAV_CHAMP(Bonus))

struct TDescriptionNetRelationEleveService {
    static const TReferenceVuz<TypeRelationEleveService, TypeNetRelationEleveService> References[2];
    // A plain assignment is enough in either direction, as the stored field has the type TypeNote
    // used by the school record.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Bonus = ADe.Bonus;
    }
};

class TNetRelationEleveService
    : public TNetRelationGenreVuz<TypeRelationEleveService, TypeNetRelationEleveService,
                                  TDescriptionNetRelationEleveService> {
    TAV_CLASSE(TNetRelationEleveService, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 26: the bonus a packed mark.
struct TypeNetRelationEleveServiceAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentRelationPeriodeService;
    // Holds an encoded value, not a number of points; it has to go through CopierValeurs before it
    // is used as a mark.
    uint16_t Bonus;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveServiceAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentRelationPeriodeService),
                             TAV_CHAMP(Bonus))

struct TDescriptionNetRelationEleveServiceAvant26_0_0 {
    static const TReferenceVuz<TypeRelationEleveService, TypeNetRelationEleveServiceAvant26_0_0>
        References[2];
    // Converts from stored to school record only; nothing here packs a TypeNote back into 16 bits.
    static void CopierValeurs(const TypeNetRelationEleveServiceAvant26_0_0 &ADe,
                              TypeRelationEleveService &AVers);
};

// Shares the school record type with the current class, so either can stand behind the same table.
class TNetRelationEleveServiceAvant26_0_0
    : public TNetRelationGenreAncienneVuz<TypeRelationEleveService,
                                          TypeNetRelationEleveServiceAvant26_0_0,
                                          TDescriptionNetRelationEleveServiceAvant26_0_0> {
    TAV_CLASSE(TNetRelationEleveServiceAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationEleveService {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
