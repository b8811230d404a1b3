#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/RelationNiveauMetaMatiere.h"

#include <cstdint>

// "RELATIONNIVEAUMETAMATIERE": a group of subjects of a level (its order and display flag are not
// stored: a row read has them as a new row).
struct TypeNetRelationNiveauMetaMatiere {
    uint32_t Ident;
    uint32_t IdentNiveau;
    uint32_t IdentMetaMatiere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationNiveauMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMetaMatiere))

struct TDescriptionNetRelationNiveauMetaMatiere : TSansValeursVuz {
    static const TReferenceVuz<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiere>
        References[2];
};

class TNetRelationNiveauMetaMatiere
    : public TNetRelationVuz<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiere,
                             TDescriptionNetRelationNiveauMetaMatiere> {
    TAV_CLASSE(TNetRelationNiveauMetaMatiere, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20.
struct TInstanciateurRelationNiveauMetaMatiere {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
