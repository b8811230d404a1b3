#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/stages/RelationStageProfesseur.h"

#include <QString>

#include <cstdint>

// "RELATIONSTAGEPROFESSEUR": an internship's teacher, both required, the teacher a current one
// or one kept for history by its genre (any other genre names nobody). The file holds the
// teacher before its genre, the reverse of the in-memory order.
struct TypeNetRelationStageProfesseur {
    uint32_t Ident;
    uint32_t IdentStage;
    uint32_t IdentProfesseur;
    TypeGenreIndividuAuteur GenreProfesseur;
    int32_t OrdreHierarchique;
    QString Appreciation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationStageProfesseur, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentStage), TAV_CHAMP(IdentProfesseur),
                             TAV_CHAMP(GenreProfesseur), TAV_CHAMP(OrdreHierarchique),
                             TAV_CHAMP(Appreciation))

struct TDescriptionNetRelationStageProfesseur {
    static const TReferenceVuz<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur>
        References[1];
    static const TReferenceGenreVuz<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreProfesseur = ADe.GenreProfesseur;
        AVers.OrdreHierarchique = ADe.OrdreHierarchique;
        AVers.Appreciation = ADe.Appreciation;
    }
};

class TNetRelationStageProfesseur
    : public TNetRelationGenreVuz<TypeRelationStageProfesseur, TypeNetRelationStageProfesseur,
                                  TDescriptionNetRelationStageProfesseur> {
    TAV_CLASSE(TNetRelationStageProfesseur, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 20 in Dizudo and timetable bases, from 11 in Dorvane bases, always in the others.
struct TInstanciateurRelationStageProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
