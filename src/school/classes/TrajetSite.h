#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/numerique/Duree.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/types/InfoTypeDuree.h"

#include <cstdint>

class TXiSite;

// The travel time from one site to another; the way back is a row of its own.
struct TypeTrajetSite {
    uint32_t Ident;
    uint32_t NumeroSiteA; // departure
    uint32_t NumeroSiteB; // arrival
    TypeDuree DureeTrajet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTrajetSite, TAV_CHAMP(Ident), TAV_CHAMP(NumeroSiteA),
                             TAV_CHAMP(NumeroSiteB), TAV_CHAMP(DureeTrajet))

class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite> {
    TAV_CLASSE_XI(TXiTrajetSite_Base, TXiClientServeur_)
public:
    explicit TXiTrajetSite_Base(TXiSite &ASites);

    void DeclarerReferencements() override;

protected:
    TXiSite &FSites;
    TIndexComparaison<TypeTrajetSite> *FIndexAB; // unique
    TIndexComparaison<TypeTrajetSite> *FIndexBA;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
    TAV_CLASSE_XI(TXiTrajetSite, TXiTrajetSite_Base)
public:
    using TXiTrajetSite_Base::TXiTrajetSite_Base;

    // By arrival site.
    TCardinalDynArray TrajetsDepuisSite(uint32_t ASite) const;
    // By departure site.
    TCardinalDynArray TrajetsVersSite(uint32_t ASite) const;
    // The journey from A to B only: a caller wanting either way asks twice. ADuree is
    // meaningful only when the answer is true.
    bool DureeTrajet(uint32_t ASiteA, uint32_t ASiteB, TypeDuree &ADuree) const;
};
