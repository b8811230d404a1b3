/*
 * Supplies the reference table linking an incident to an action considered for it, and creates the
 * stored table. The generic relation class does the conversion from these entries.
 */
#include "stored/viescolaire/NetRelationIncidentActionEnvisagee.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/ActionEnvisagee.h"
#include "school/viescolaire/Incident.h"

#include "data/net/NetBase.h"

// The stored Ident fields are matched with the in-memory Numero fields, each through the table it
// points into. Both entries end in true, so the incident and the action are both required.
const TReferenceVuz<TypeRelationIncidentActionEnvisagee, TypeNetRelationIncidentActionEnvisagee>
    TDescriptionNetRelationIncidentActionEnvisagee::References[2] = {
        {&TypeRelationIncidentActionEnvisagee::NumeroIncident,
         &TypeNetRelationIncidentActionEnvisagee::IdentIncident, &TableVuz<&TBaseViVur::XiIncident>,
         true},
        {&TypeRelationIncidentActionEnvisagee::NumeroActionEnvisagee,
         &TypeNetRelationIncidentActionEnvisagee::IdentActionEnvisagee,
         &TableVuz<&TBaseViVur::XiActionEnvisagee>, true}};

TNetXi *TInstanciateurRelationIncidentActionEnvisagee::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIncidentActionEnvisagee>(),
                               TXiRelationIncidentActionEnvisagee::ClassType(),
                               QStringLiteral("RELATIONINCIDENTACTIONENVISAGEE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
