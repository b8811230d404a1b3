#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"

#include <cstdint>

// "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER": an alternance over a calendar period in a
// calendar (0: the default calendar).
struct TypeNetRelationAlternancePeriodeCalendrierCalendrier {
    uint32_t Ident;
    TypeOrigineCreationRAPCC OrigineCreation;
    uint32_t IdentAlternance;
    uint32_t IdentPeriode;
    uint32_t IdentCalendrier;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationAlternancePeriodeCalendrierCalendrier, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(IdentAlternance),
                             TAV_CHAMP(IdentPeriode), TAV_CHAMP(IdentCalendrier))

struct TDescriptionNetRelationAlternancePeriodeCalendrierCalendrier {
    static const TReferenceVuz<TypeRelationAlternancePeriodeCalendrierCalendrier,
                               TypeNetRelationAlternancePeriodeCalendrierCalendrier>
        References[3];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

class TNetRelationAlternancePeriodeCalendrierCalendrier
    : public TNetRelationVuz<TypeRelationAlternancePeriodeCalendrierCalendrier,
                             TypeNetRelationAlternancePeriodeCalendrierCalendrier,
                             TDescriptionNetRelationAlternancePeriodeCalendrierCalendrier> {
    TAV_CLASSE(TNetRelationAlternancePeriodeCalendrierCalendrier, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The empty link (origin OCRAPCC_Vide: the empty alternance over the whole year in the default
// calendar), whose number the table keeps; then the default calendar's yearly links of the
// predefined alternances.
class TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier
    : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier,
               TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
};

// Stored in every base.
struct TInstanciateurRelationAlternancePeriodeCalendrierCalendrier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
