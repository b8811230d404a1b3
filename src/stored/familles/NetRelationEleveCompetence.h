/*
 * Declares the stored level of a pupil in a competence, with the description and the table class
 * that convert it. The description has three parts: links to fixed tables, the assessor whose
 * table varies with a genre, and plain values copied by name. The table class therefore derives
 * from TNetRelationGenreVuz rather than the simpler relation base.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/familles/RelationEleveCompetence.h"

#include <cstdint>

// "RELATIONELEVECOMPETENCE": a pupil's level in a competence and who assessed it (the
// administration: nobody).
struct TypeNetRelationEleveCompetence {
    uint32_t Ident;
    uint32_t IdentEleve;
    uint32_t IdentCompetence;
    uint32_t IdentRelationElevePilier;
    uint32_t IdentNiveauDAcquisition;
    TDateTime DateEvaluation;
    TDateTime DateVerrou;
    bool Importee;
    TypeGenreIndividuAuteur GenreIndividu;
    // Has a meaning only together with GenreIndividu, so the two have to be changed together.
    uint32_t IdentIndividu;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationEleveCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEleve), TAV_CHAMP(IdentCompetence),
                             TAV_CHAMP(IdentRelationElevePilier),
                             TAV_CHAMP(IdentNiveauDAcquisition), TAV_CHAMP(DateEvaluation),
                             TAV_CHAMP(DateVerrou), TAV_CHAMP(Importee), TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(IdentIndividu))

struct TDescriptionNetRelationEleveCompetence {
    static const TReferenceVuz<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence>
        References[4];
    static const TReferenceGenreVuz<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DateEvaluation = ADe.DateEvaluation;
        AVers.DateVerrou = ADe.DateVerrou;
        AVers.Importee = ADe.Importee;
        // The genre reference takes its genre from the in-memory record, so on reading it relies
        // on this copy to find the assessor's table.
        AVers.GenreIndividu = ADe.GenreIndividu;
    }
};

class TNetRelationEleveCompetence
    : public TNetRelationGenreVuz<TypeRelationEleveCompetence, TypeNetRelationEleveCompetence,
                                  TDescriptionNetRelationEleveCompetence> {
    TAV_CLASSE(TNetRelationEleveCompetence, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored in every base but common bases from 20, timetable bases from 20, school-management bases
// from 10.
struct TInstanciateurRelationEleveCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
