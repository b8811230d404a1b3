/*
 * Describes the apprenticeship tax rows in their two layouts, with a description and an adapter
 * for each. A description splits the work in two: CopierValeurs carries the plain values, and
 * References lists the links to other tables. The older description reuses the current one's copy
 * and adds what its row lacks.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/familles/TaxeApprentissage.h"

#include <cstdint>

// "TAXEAPPRENTISSAGE": the apprenticeship tax a company pays for a year, the company required,
// the collector optional.
struct TypeNetTaxeApprentissage {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    int32_t Annee;
    double Montant;
    int32_t Effectif;
    uint32_t IdentCollecteurTaxeApprentissage;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTaxeApprentissage, TAV_CHAMP(Ident), TAV_CHAMP(IdentEntreprise),
                             TAV_CHAMP(Annee), TAV_CHAMP(Montant), TAV_CHAMP(Effectif),
                             TAV_CHAMP(IdentCollecteurTaxeApprentissage))

// Before 26: no collector.
struct TypeNetTaxeApprentissageAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentEntreprise;
    int32_t Annee;
    double Montant;
    int32_t Effectif;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTaxeApprentissageAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentEntreprise), TAV_CHAMP(Annee), TAV_CHAMP(Montant),
                             TAV_CHAMP(Effectif))

struct TDescriptionNetTaxeApprentissage {
    static const TReferenceVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissage> References[2];
    // Works in both directions because the names match on both sides. Ident and the references are
    // left out, so they are not set here.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.Annee = ADe.Annee;
        AVers.Montant = ADe.Montant;
        AVers.Effectif = ADe.Effectif;
    }
};

// The older layout's company, and no collector.
struct TDescriptionNetTaxeApprentissageAvant26 {
    static const TReferenceVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissageAvant26_0_0>
        References[1];
    // Can only be used towards the article: the older row has no
    // NumeroCollecteurTaxeApprentissage, so copying to it would not compile.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        TDescriptionNetTaxeApprentissage::CopierValeurs(ADe, AVers);
        // The row holds nothing for this field, so it is set explicitly; 0 means no collector.
        AVers.NumeroCollecteurTaxeApprentissage = 0;
    }
};

class TNetTaxeApprentissage
    : public TNetRelationVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissage,
                             TDescriptionNetTaxeApprentissage> {
    TAV_CLASSE(TNetTaxeApprentissage, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Built on TNetRelationAncienneVuz, unlike the current adapter, as its description can fill an
// article but not a row.
class TNetTaxeApprentissageAvant26_0_0
    : public TNetRelationAncienneVuz<TypeTaxeApprentissage, TypeNetTaxeApprentissageAvant26_0_0,
                                     TDescriptionNetTaxeApprentissageAvant26> {
    TAV_CLASSE(TNetTaxeApprentissageAvant26_0_0, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 25.
struct TInstanciateurTaxeApprentissage {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
