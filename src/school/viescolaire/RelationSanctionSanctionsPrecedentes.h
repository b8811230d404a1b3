/*
 * Describes a link from one sanction to an earlier one, and the table that holds such links.
 * Queries start from either end and give relation numbers, or directly the earlier sanctions.
 */
#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiSanction;

// A sanction revoking the suspension of an earlier one; each pair once.
struct TypeRelationSanctionSanctionsPrecedentes {
    uint32_t Ident;
    // Leads the unique key, so one sanction may have several earlier ones.
    uint32_t NumeroSanction;           // the revoking sanction
    uint32_t NumeroSanctionPrecedente; // the earlier, suspended one
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationSanctionSanctionsPrecedentes, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSanction), TAV_CHAMP(NumeroSanctionPrecedente))

class TXiRelationSanctionSanctionsPrecedentes
    : public TXiClientServeur<TypeRelationSanctionSanctionsPrecedentes> {
    TAV_CLASSE_XI(TXiRelationSanctionSanctionsPrecedentes, TXiClientServeur_)
public:
    explicit TXiRelationSanctionSanctionsPrecedentes(TXiSanction &ASanctions);
    void DeclarerReferencements() override;

    TCardinalDynArray RelationsDeSanction(uint32_t ASanction) const;
    // The opposite direction: ASanction is matched against the earlier sanction of each pair.
    TCardinalDynArray RelationsDeSanctionPrecedente(uint32_t ASanction) const;
    // The sanctions ASanction revokes, ascending.
    TypeListeCardinal SanctionsPrecedentes(uint32_t ASanction) const;

private:
    // Held by reference and not owned; both fields of a row refer to it.
    TXiSanction &FSanctions;
    TIndexComparaison<TypeRelationSanctionSanctionsPrecedentes> *FIndexSanction; // unique
    TIndexComparaison<TypeRelationSanctionSanctionsPrecedentes> *FIndexPrecedente;
};
