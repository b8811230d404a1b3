/*
 * Describes how a pupil's grant is stored, in a current layout with its number of parts and an
 * older one without it. For each layout a description struct holds the references and the copy of
 * plain values, and a table class passes it to a shared base that does the conversion.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationBourseEleve.h"

#include <cstdint>

// "RELATIONBOURSEELEVE": a grant of a pupil and its number of parts.
struct TypeNetRelationBourseEleve {
    uint32_t Ident;
    uint32_t IdentBourse;
    uint32_t IdentEleve;
    double NombreDeParts;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationBourseEleve, TAV_CHAMP(Ident), TAV_CHAMP(IdentBourse),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(NombreDeParts))
// Below 2017: no parts.
struct TypeNetRelationBourseEleveAvant2017_0_0 {
    uint32_t Ident;
    uint32_t IdentBourse;
    uint32_t IdentEleve;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationBourseEleveAvant2017_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentBourse), TAV_CHAMP(IdentEleve))

struct TDescriptionNetRelationBourseEleve {
    static const TReferenceVuz<TypeRelationBourseEleve, TypeNetRelationBourseEleve> References[2];
    // A template, so that one body serves both directions, stored to memory and memory to stored.
    // It relies on the field having the same name in both records.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.NombreDeParts = ADe.NombreDeParts;
    }
};
struct TDescriptionNetRelationBourseEleveAvant2017_0_0 {
    static const TReferenceVuz<TypeRelationBourseEleve, TypeNetRelationBourseEleveAvant2017_0_0>
        References[2];
    // Accepts only the stored record as source, so this description can fill the in-memory record
    // but can't produce the older layout.
    static void CopierValeurs(const TypeNetRelationBourseEleveAvant2017_0_0 &,
                              TypeRelationBourseEleve &AArticle) {
        // The older layout has no value to give, so the field is set to a known one instead of
        // keeping what the record held before.
        AArticle.NombreDeParts = 0.0;
    }
};

class TNetRelationBourseEleve
    : public TNetRelationVuz<TypeRelationBourseEleve, TypeNetRelationBourseEleve,
                             TDescriptionNetRelationBourseEleve> {
    TAV_CLASSE(TNetRelationBourseEleve, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

class TNetRelationBourseEleveAvant2017_0_0
    : public TNetRelationAncienneVuz<TypeRelationBourseEleve,
                                     TypeNetRelationBourseEleveAvant2017_0_0,
                                     TDescriptionNetRelationBourseEleveAvant2017_0_0> {
    TAV_CLASSE(TNetRelationBourseEleveAvant2017_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 24.
struct TInstanciateurRelationBourseEleve {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
