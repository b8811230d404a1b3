#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/Entreprise.h"

#include <cstdint>

// An internship place (a company) belongs to a head office (another company); one head office
// at most per place.
struct TypeRelationLieuxDeStageSiegeSocial {
    uint32_t Ident;
    uint32_t NumeroSiegeSocial; // never 0
    uint32_t NumeroEntreprise;  // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationLieuxDeStageSiegeSocial, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSiegeSocial), TAV_CHAMP(NumeroEntreprise))

class TXiRelationLieuxDeStageSiegeSocial_Base
    : public TXiClientServeur<TypeRelationLieuxDeStageSiegeSocial> {
    TAV_CLASSE_XI(TXiRelationLieuxDeStageSiegeSocial_Base, TXiClientServeur_)
public:
    explicit TXiRelationLieuxDeStageSiegeSocial_Base(TXiEntreprise &AEntreprises);
    void DeclarerReferencements() override;

protected:
    TXiEntreprise &FEntreprises;
    using TIndex = TIndexComparaison<TypeRelationLieuxDeStageSiegeSocial>;
    TIndex *FIndexLieu; // unique
    TIndex *FIndexSiege;
};

class TXiRelationLieuxDeStageSiegeSocial : public TXiRelationLieuxDeStageSiegeSocial_Base {
    TAV_CLASSE_XI(TXiRelationLieuxDeStageSiegeSocial, TXiRelationLieuxDeStageSiegeSocial_Base)
public:
    using TXiRelationLieuxDeStageSiegeSocial_Base::TXiRelationLieuxDeStageSiegeSocial_Base;

    // 0 when none.
    uint32_t RelationDeLieu(uint32_t AEntreprise) const;
    TCardinalDynArray LieuxDuSiege(uint32_t ASiege) const;
    // The company itself when it is a head office, else its link's head office; 0 without a
    // readable link.
    uint32_t SiegeSocialDeEntreprise(uint32_t AEntreprise) const;
    bool ASiegeSocial(uint32_t AEntreprise) const { return RelationDeLieu(AEntreprise) != 0; }
};
