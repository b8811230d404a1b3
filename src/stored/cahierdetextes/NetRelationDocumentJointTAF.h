#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/cahierdetextes/RelationDocumentJointTAF.h"

#include <cstdint>

// "RELATIONDOCUMENTJOINTTAF": a document attached to a lesson content or to a homework.
struct TypeNetRelationDocumentJointTAF {
    uint32_t Ident;
    uint32_t IdentDocumentJoint;
    TypeGenreElementCDT GenreElementCDT;
    uint32_t IdentElementCDT;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationDocumentJointTAF, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDocumentJoint), TAV_CHAMP(GenreElementCDT),
                             TAV_CHAMP(IdentElementCDT))

struct TDescriptionNetRelationDocumentJointTAF {
    static const TReferenceVuz<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF>
        References[1];
    static const TReferenceGenreVuz<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreElementCDT = ADe.GenreElementCDT;
    }
};

class TNetRelationDocumentJointTAF
    : public TNetRelationGenreVuz<TypeRelationDocumentJointTAF, TypeNetRelationDocumentJointTAF,
                                  TDescriptionNetRelationDocumentJointTAF> {
    TAV_CLASSE(TNetRelationDocumentJointTAF, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationDocumentJointTAF {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
