#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/RelationSessionDeStageRessource.h"

#include <cstdint>

// "RELATIONSESSIONDESTAGERESSOURCE": a class or group an internship period is for.
struct TypeNetRelationSessionDeStageRessource {
    uint32_t Ident;
    uint32_t IdentSessionDeStage;
    TypeGenreRessource GenreRessource;
    uint32_t IdentRessource;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationSessionDeStageRessource, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentSessionDeStage), TAV_CHAMP(GenreRessource),
                             TAV_CHAMP(IdentRessource))

struct TDescriptionNetRelationSessionDeStageRessource {
    static const TReferenceVuz<TypeRelationSessionDeStageRessource,
                               TypeNetRelationSessionDeStageRessource>
        References[1];
    static const TReferenceGenreVuz<TypeRelationSessionDeStageRessource,
                                    TypeNetRelationSessionDeStageRessource>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreRessource = ADe.GenreRessource;
    }
};

class TNetRelationSessionDeStageRessource
    : public TNetRelationGenreVuz<TypeRelationSessionDeStageRessource,
                                  TypeNetRelationSessionDeStageRessource,
                                  TDescriptionNetRelationSessionDeStageRessource> {
    TAV_CLASSE(TNetRelationSessionDeStageRessource, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but Dizudo and timetable bases below 20 and Dorvane bases below 10.
struct TInstanciateurRelationSessionDeStageRessource {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
