#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/dates/Times.h"
#include "core/serialisation/InfoType.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <cstdint>

// The kinds of comment of a school booklet. Ordinals are the stored values.
enum TypeAvisCommentaire : uint8_t { tac_ChefEtablissement, tac_Engagement, tac_Investissement };
TAV_INFO_TYPE_ENUMERATION(TypeAvisCommentaire, u"tac_ChefEtablissement", u"tac_Engagement",
                          u"tac_Investissement")
using TypesAvisCommentaire =
    TEnsembleDe<TypeAvisCommentaire, tac_ChefEtablissement, tac_Investissement>;

// One comment with its author, in the table of the author's kind.
struct TInfosAvisCommentaire {
    TypeGenreIndividuAuteur GenreIndividu;
    uint32_t NumeroIndividu; // 0: none
    QString Commentaire;
    TDateTime DateCommentaire;
};
TAV_INFO_TYPE_ENREGISTREMENT(TInfosAvisCommentaire, TAV_CHAMP(GenreIndividu),
                             TAV_CHAMP(NumeroIndividu), TAV_CHAMP(Commentaire),
                             TAV_CHAMP_DATE(DateCommentaire))
