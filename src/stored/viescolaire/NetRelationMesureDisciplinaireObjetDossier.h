/*
 * Declares the stored form of the link between a disciplinary measure and a file object. The genre
 * is written next to the measure's identifier because it decides which table that identifier
 * belongs to, and the two must stay consistent in each row. The mapping class gets its
 * constructors and its row handling from the generic base, and the description supplies what is
 * particular to this table.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/viescolaire/RelationMesureDisciplinaireObjetDossier.h"

#include <cstdint>

// "RELATIONMESUREDISCIPLINAIREOBJETDOSSIER": a file object of a disciplinary measure, in the table
// of its genre.
struct TypeNetRelationMesureDisciplinaireObjetDossier {
    uint32_t Ident;
    TypeGenreMesureDisciplinaire GenreMesureDisciplinaire;
    uint32_t IdentMesureDisciplinaire;
    uint32_t IdentObjetDossier;
};
// Lists the record's fields in the order of the struct; a field added to one must be added to the
// other.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationMesureDisciplinaireObjetDossier, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreMesureDisciplinaire),
                             TAV_CHAMP(IdentMesureDisciplinaire), TAV_CHAMP(IdentObjetDossier))

struct TDescriptionNetRelationMesureDisciplinaireObjetDossier {
    static const TReferenceVuz<TypeRelationMesureDisciplinaireObjetDossier,
                               TypeNetRelationMesureDisciplinaireObjetDossier>
        References[1];
    static const TReferenceGenreVuz<TypeRelationMesureDisciplinaireObjetDossier,
                                    TypeNetRelationMesureDisciplinaireObjetDossier>
        Genres[1];
    // Both types are template parameters, so the same body fits either direction of copy, provided
    // both records name the field GenreMesureDisciplinaire. Identifiers are translated elsewhere.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreMesureDisciplinaire = ADe.GenreMesureDisciplinaire;
    }
};

class TNetRelationMesureDisciplinaireObjetDossier
    : public TNetRelationGenreVuz<TypeRelationMesureDisciplinaireObjetDossier,
                                  TypeNetRelationMesureDisciplinaireObjetDossier,
                                  TDescriptionNetRelationMesureDisciplinaireObjetDossier> {
    TAV_CLASSE(TNetRelationMesureDisciplinaireObjetDossier, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// Stored from 25.
struct TInstanciateurRelationMesureDisciplinaireObjetDossier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
