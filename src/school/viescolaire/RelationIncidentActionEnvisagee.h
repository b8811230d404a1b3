/*
 * Declares the rows linking an incident to an action noted for it, and the table class that finds
 * them by pair, by action or by incident. The linked tables are forward declared because they
 * appear here just as references; code that uses their members needs their own headers.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiActionEnvisagee;
class TXiIncident;

// An action noted for an incident, once each.
struct TypeRelationIncidentActionEnvisagee {
    uint32_t Ident;
    uint32_t NumeroIncident;        // never 0
    uint32_t NumeroActionEnvisagee; // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationIncidentActionEnvisagee, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroIncident), TAV_CHAMP(NumeroActionEnvisagee))

class TXiRelationIncidentActionEnvisagee
    : public TXiClientServeur<TypeRelationIncidentActionEnvisagee> {
    TAV_CLASSE_XI(TXiRelationIncidentActionEnvisagee, TXiClientServeur_)
public:
    TXiRelationIncidentActionEnvisagee(TXiActionEnvisagee &AActions, TXiIncident &AIncidents);
    void DeclarerReferencements() override;

    // 0 when none.
    uint32_t RelationIncidentAction(uint32_t AIncident, uint32_t AAction) const;
    TCardinalDynArray RelationsDAction(uint32_t AAction) const;
    // By action.
    TCardinalDynArray RelationsDIncident(uint32_t AIncident) const;

private:
    // Both tables must outlive this one, which keeps references and not copies.
    TXiActionEnvisagee &FActions;
    TXiIncident &FIncidents;
    TIndexComparaison<TypeRelationIncidentActionEnvisagee> *FIndexIncidentAction; // unique
    // Repeats are allowed: one action can be noted for several incidents.
    TIndexComparaison<TypeRelationIncidentActionEnvisagee> *FIndexAction;
};
