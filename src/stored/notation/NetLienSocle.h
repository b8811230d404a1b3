#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/LienSocle.h"

#include <cstdint>

// "LIENSOCLE": an element of a competence tree (an element of a pillar, a competence or a
// sub-item, in the table of its genre) attached to a common-base pillar.
struct TypeNetLienSocle {
    uint32_t Ident;
    TypeGenreElementCompetence GenreElementCompetenceSource;
    uint32_t IdentElementCompetenceSource;
    uint32_t IdentPilierDeCompetence;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetLienSocle, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreElementCompetenceSource),
                             TAV_CHAMP(IdentElementCompetenceSource),
                             TAV_CHAMP(IdentPilierDeCompetence))

// Both required; a source of another genre (a stage, a pillar) reads and writes as 0 with
// "Article ElementCompetence inexistant pour le genre".
struct TDescriptionNetLienSocle {
    static const TReferenceVuz<TypeLienSocle, TypeNetLienSocle> References[1];
    static const TReferenceGenreVuz<TypeLienSocle, TypeNetLienSocle> Genres[1];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.GenreElementCompetenceSource = ADe.GenreElementCompetenceSource;
    }
};

class TNetLienSocle
    : public TNetRelationGenreVuz<TypeLienSocle, TypeNetLienSocle, TDescriptionNetLienSocle> {
    TAV_CLASSE(TNetLienSocle, TNetViVur)
public:
    using TNetRelationGenreVuz::TNetRelationGenreVuz;
};

// The initial grids of the competence framework: read from the shipped reference through
// IInitialisationCompetences, only where the base's dispatcher allows it (a base without one
// gets none); a check-only run makes nothing.
class TGestionnaireArticlesInitiauxBaseCompetence : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxBaseCompetence, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored from 2017 whatever the product; the framework's manager declared in every base.
struct TInstanciateurLienSocle {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
