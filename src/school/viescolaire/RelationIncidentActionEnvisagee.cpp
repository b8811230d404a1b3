/*
 * Records which actions were noted for which incidents. A unique index on (incident, action)
 * serves the exact pair lookup and, by its first field, the list for an incident; a second index
 * serves the search from the action side. The lookups return row numbers of this table, and
 * fetching the rows is left to the caller.
 */
#include "school/viescolaire/RelationIncidentActionEnvisagee.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/ActionEnvisagee.h"
#include "school/viescolaire/Incident.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationIncidentActionEnvisagee;

TXiRelationIncidentActionEnvisagee::TXiRelationIncidentActionEnvisagee(TXiActionEnvisagee &AActions,
                                                                       TXiIncident &AIncidents)
    : TXiClientServeur(u"TXiRelationIncidentActionEnvisagee"_s), FActions(AActions),
      FIncidents(AIncidents) {
    FIndexIncidentAction = CreerIndex(true, {u"NumeroIncident"_s, u"NumeroActionEnvisagee"_s});
    FIndexAction = CreerIndex(false, {u"NumeroActionEnvisagee"_s});
    for (auto *index : {FIndexIncidentAction, FIndexAction}) Referencements().ProposerIndex(*index);
}

void TXiRelationIncidentActionEnvisagee::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroActionEnvisagee"_s}, &FActions, false);
    DeclarerReferencement({u"NumeroIncident"_s}, &FIncidents, false);
}

uint32_t TXiRelationIncidentActionEnvisagee::RelationIncidentAction(uint32_t AIncident,
                                                                    uint32_t AAction) const {
    // Filled by position: Ident, incident, action. The three are all uint32_t, so reordering the
    // struct would swap values with no compile error. Incident 12 and action 5 give {0, 12, 5},
    // where the 0 is outside the index key.
    const TypeLien cle{0, AIncident, AAction};
    return FIndexIncidentAction->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationIncidentActionEnvisagee::RelationsDAction(uint32_t AAction) const {
    return NumerosDeChamp(*FIndexAction, &TypeLien::NumeroActionEnvisagee, AAction);
}

TCardinalDynArray TXiRelationIncidentActionEnvisagee::RelationsDIncident(uint32_t AIncident) const {
    // The 1 limits the match to the first key field, so the action stays free and sets the order.
    return NumerosDeChamp(*FIndexIncidentAction, &TypeLien::NumeroIncident, AIncident, 1);
}
