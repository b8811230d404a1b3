/*
 * Declares the link between a company and a trade, with a base class that holds the indexes and
 * references and a derived class that offers the queries. Queries return either link numbers, to
 * be read through the table, or, for a company's trades, the trade numbers themselves.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/familles/Entreprise.h"
#include "school/stages/Metier.h"

#include <cstdint>

// A company practises a trade.
struct TypeRelationEntrepriseMetier {
    uint32_t Ident;
    uint32_t NumeroEntreprise; // never 0
    uint32_t NumeroMetier;     // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEntrepriseMetier, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEntreprise), TAV_CHAMP(NumeroMetier))

class TXiRelationEntrepriseMetier_Base : public TXiClientServeur<TypeRelationEntrepriseMetier> {
    TAV_CLASSE_XI(TXiRelationEntrepriseMetier_Base, TXiClientServeur_)
public:
    TXiRelationEntrepriseMetier_Base(TXiEntreprise &AEntreprises, TXiMetier &AMetiers);
    void DeclarerReferencements() override;

protected:
    // Both tables are held by reference, so they must outlive this one.
    TXiEntreprise &FEntreprises;
    TXiMetier &FMetiers;
    using TIndex = TIndexComparaison<TypeRelationEntrepriseMetier>;
    TIndex *FIndexPaire; // unique: (company, trade)
    // Not unique: one trade may be linked to several companies.
    TIndex *FIndexMetier;
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
    TAV_CLASSE_XI(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base)
public:
    using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t AEntreprise, uint32_t AMetier) const;
    // Returns numbers of link rows, not of trades; use MetiersDeEntreprise for the trades
    // themselves.
    TCardinalDynArray RelationsDeEntreprise(uint32_t AEntreprise) const;
    TCardinalDynArray RelationsDeMetier(uint32_t AMetier) const;
    // By trade number.
    TypeListeCardinal MetiersDeEntreprise(uint32_t AEntreprise) const;
};
