#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/classes/TrajetSite.h"

#include <cstdint>

// "TRAJETSITE": the travel time between two sites, both required.
struct TypeNetTrajetSite {
    uint32_t Ident;
    uint32_t IdentSiteA;
    uint32_t IdentSiteB;
    TypeDuree DureeTrajet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetTrajetSite, TAV_CHAMP(Ident), TAV_CHAMP(IdentSiteA),
                             TAV_CHAMP(IdentSiteB), TAV_CHAMP(DureeTrajet))

struct TDescriptionNetTrajetSite {
    static const TReferenceVuz<TypeTrajetSite, TypeNetTrajetSite> References[2];
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        AVers.DureeTrajet = ADe.DureeTrajet;
    }
};

class TNetTrajetSite
    : public TNetRelationVuz<TypeTrajetSite, TypeNetTrajetSite, TDescriptionNetTrajetSite> {
    TAV_CLASSE(TNetTrajetSite, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Stored from 20 in a Dizudo base, 12 in a Dorvane one, always in the others.
struct TInstanciateurTrajetSite {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
