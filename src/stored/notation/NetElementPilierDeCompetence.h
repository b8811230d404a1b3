#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/ElementPilierDeCompetence.h"

#include <cstdint>

// "ELEMENTPILIERDECOMPETENCE": an item of a pillar or of a group of subjects at a stage, by
// genre; a genre beyond both is "Referentiel inexistant".
struct TypeNetElementPilierDeCompetence {
    uint32_t Ident;
    TypeGenreReferentiel GenreReferentiel;
    uint32_t IdentReferentiel;
    uint32_t IdentPalier;
    int32_t Ordre;
    QString Libelle;
    QString LibelleBulletin;
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetElementPilierDeCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreReferentiel), TAV_CHAMP(IdentReferentiel),
                             TAV_CHAMP(IdentPalier), TAV_CHAMP(Ordre), TAV_CHAMP(Libelle),
                             TAV_CHAMP(LibelleBulletin), TAV_CHAMP(OrigineCreation))

struct TDescriptionNetElementPilierDeCompetence {
    static const TReferenceVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>
        References[1];
    static const TReferenceGenreVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>
        Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreReferentiel = ADe.GenreReferentiel;
        AVers.Ordre = ADe.Ordre;
        AVers.Libelle = ADe.Libelle;
        AVers.LibelleBulletin = ADe.LibelleBulletin;
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

class TNetElementPilierDeCompetence
    : public TNetRelationGenreVuz<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence,
                                  TDescriptionNetElementPilierDeCompetence> {
    TAV_CLASSE(TNetElementPilierDeCompetence, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The layout read below 2017: every element belongs to a pillar, made by the user, without a
// report-card label; the reference code and the XML flag are no longer kept.
struct TypeNetElementPilierDeCompetenceAvant2017 {
    uint32_t Ident;
    uint32_t IdentPilierDeCompetence;
    uint32_t IdentPalier;
    int32_t Ordre;
    QString CodeReference;
    QString Libelle;
    bool DepuisXML;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetElementPilierDeCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentPilierDeCompetence), TAV_CHAMP(IdentPalier),
                             TAV_CHAMP(Ordre), TAV_CHAMP(CodeReference), TAV_CHAMP(Libelle),
                             TAV_CHAMP(DepuisXML))

struct TDescriptionNetElementPilierDeCompetenceAvant2017 {
    static const TReferenceVuz<TypeElementPilierDeCompetence,
                               TypeNetElementPilierDeCompetenceAvant2017>
        References[2];
    static void CopierValeurs(const TypeNetElementPilierDeCompetenceAvant2017 &ADe,
                              TypeElementPilierDeCompetence &AVers);
};

class TNetElementPilierDeCompetenceAvant2017
    : public TNetRelationGenreAncienneVuz<TypeElementPilierDeCompetence,
                                          TypeNetElementPilierDeCompetenceAvant2017,
                                          TDescriptionNetElementPilierDeCompetenceAvant2017> {
    TAV_CLASSE(TNetElementPilierDeCompetenceAvant2017, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored in every base but common bases from 20, timetable bases from 16, school-management
// bases from 10.
struct TInstanciateurElementPilierDeCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
