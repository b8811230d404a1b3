#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/RelationNiveauPeriodeNotation.h"

#include <cstdint>

// "RELATIONNIVEAUPERIODENOTATION": a marking period of a level; a predefined pair carries its
// origin.
struct TypeNetRelationNiveauPeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation;
    uint32_t IdentNiveau;
    uint32_t IdentPeriodeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationNiveauPeriodeNotation, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(IdentNiveau),
                             TAV_CHAMP(IdentPeriodeNotation))

struct TDescriptionNetRelationNiveauPeriodeNotation {
    static const TReferenceVuz<TypeRelationNiveauPeriodeNotation,
                               TypeNetRelationNiveauPeriodeNotation>
        References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

class TNetRelationNiveauPeriodeNotation
    : public TNetRelationVuz<TypeRelationNiveauPeriodeNotation,
                             TypeNetRelationNiveauPeriodeNotation,
                             TDescriptionNetRelationNiveauPeriodeNotation> {
    TAV_CLASSE(TNetRelationNiveauPeriodeNotation, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The two predefined pairs of a new base, linked only in a table that was empty before the
// managers ran: the third-year level and the mock national-diploma period, the final-year level
// and the mock baccalaureate period, each found by its origin (a missing one skips its pair);
// an existing link of the pair is given the pair's origin. A link that cannot be made is kept
// as the manager's error, and the other pair is still linked.
class TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationNiveauPeriodeNotation,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
};

// Stored in every base but common bases from 20.
struct TInstanciateurRelationNiveauPeriodeNotation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
