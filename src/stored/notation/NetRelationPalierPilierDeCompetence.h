/*
 * Declares two stored layouts of the stage-to-referential relation, with the descriptions and
 * table classes that turn each into the same TypeRelationPalierPilierDeCompetence. A table class
 * combines three things: the article type, the stored record and a description giving the
 * references and the value copy. Identifiers go through the reference arrays, plain fields through
 * CopierValeurs. The instantiator is the entry point that picks the class for a given base.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationPalierPilierDeCompetence.h"

#include <cstdint>

// "RELATIONPALIERPILIERDECOMPETENCE": a pillar or a group of subjects of a referential stage, by
// genre, at its rank in the stage; a genre beyond both is "Referentiel inexistant".
struct TypeNetRelationPalierPilierDeCompetence {
    uint32_t Ident;
    uint32_t IdentPalier;
    // Says which table IdentReferentiel points into, so the two fields have to change together.
    TypeGenreReferentiel GenreReferentiel;
    uint32_t IdentReferentiel;
    bool AvecSousItems;
    QString ReferenceBO;
    bool AvecValidationDomaine;
    int32_t OrdreDansPalier;
};
// Repeats the fields of the record in their declaration order; a field added to the struct belongs
// here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPalierPilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(GenreReferentiel),
                             TAV_CHAMP(IdentReferentiel), TAV_CHAMP(AvecSousItems),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(AvecValidationDomaine),
                             TAV_CHAMP(OrdreDansPalier))

struct TDescriptionNetRelationPalierPilierDeCompetence {
    static const TReferenceVuz<TypeRelationPalierPilierDeCompetence,
                               TypeNetRelationPalierPilierDeCompetence>
        References[1];
    // Kept apart from References because the target table differs from record to record, whereas a
    // stage is looked up in one fixed table.
    static const TReferenceGenreVuz<TypeRelationPalierPilierDeCompetence,
                                    TypeNetRelationPalierPilierDeCompetence>
        Genres[1];
    // Templated on both sides because the stored record and the article name these fields alike,
    // so the same assignments compile in either direction. The identifiers are left out, being the
    // business of the reference arrays.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // The genre is copied as a plain value, and it is also what the Genres entry reads from
        // the article to interpret the referential number.
        AVers.GenreReferentiel = ADe.GenreReferentiel;
        AVers.AvecSousItems = ADe.AvecSousItems;
        AVers.ReferenceBO = ADe.ReferenceBO;
        AVers.AvecValidationDomaine = ADe.AvecValidationDomaine;
        AVers.OrdreDansPalier = ADe.OrdreDansPalier;
    }
};

class TNetRelationPalierPilierDeCompetence
    : public TNetRelationGenreVuz<TypeRelationPalierPilierDeCompetence,
                                  TypeNetRelationPalierPilierDeCompetence,
                                  TDescriptionNetRelationPalierPilierDeCompetence> {
    TAV_CLASSE(TNetRelationPalierPilierDeCompetence, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 2017: always a pillar, its domain always validated; the read-only,
// XML and national-code fields no longer kept.
struct TypeNetRelationPalierPilierDeCompetenceAvant2017 {
    uint32_t Ident;
    uint32_t IdentPalier;
    // Plays the part of both GenreReferentiel and IdentReferentiel of the current layout, the
    // genre being implied.
    uint32_t IdentPilierDeCompetence;
    bool LectureSeule;
    bool AvecSousItems;
    QString ReferenceBO;
    // Present in the record, but CopierValeurs gives the article true whatever is stored here.
    bool AvecValidationDomaine;
    bool DepuisXML;
    int32_t OrdreDansPalier;
    QString IdLPC;
    QString CodeNOTANET;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPalierPilierDeCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(IdentPilierDeCompetence),
                             TAV_CHAMP(LectureSeule), TAV_CHAMP(AvecSousItems),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(AvecValidationDomaine),
                             TAV_CHAMP(DepuisXML), TAV_CHAMP(OrdreDansPalier), TAV_CHAMP(IdLPC),
                             TAV_CHAMP(CodeNOTANET))

struct TDescriptionNetRelationPalierPilierDeCompetenceAvant2017 {
    // Two plain references and no Genres array, since a pillar is the sole kind of referential
    // this layout can name.
    static const TReferenceVuz<TypeRelationPalierPilierDeCompetence,
                               TypeNetRelationPalierPilierDeCompetenceAvant2017>
        References[2];
    // One direction only, from stored record to article: there is no counterpart that fills this
    // layout from an article.
    static void CopierValeurs(const TypeNetRelationPalierPilierDeCompetenceAvant2017 &ADe,
                              TypeRelationPalierPilierDeCompetence &AVers);
};

class TNetRelationPalierPilierDeCompetenceAvant2017
    : public TNetRelationGenreAncienneVuz<
          TypeRelationPalierPilierDeCompetence, TypeNetRelationPalierPilierDeCompetenceAvant2017,
          TDescriptionNetRelationPalierPilierDeCompetenceAvant2017> {
    TAV_CLASSE(TNetRelationPalierPilierDeCompetenceAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20, timetable bases from 16, school-management bases
// from 12.
struct TInstanciateurRelationPalierPilierDeCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
