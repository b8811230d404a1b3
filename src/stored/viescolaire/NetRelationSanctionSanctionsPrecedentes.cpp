/*
 * Maps the link from a sanction to an earlier one it revokes, and creates its table from version
 * 22. Both ends are resolved in the same sanction table, so only the field tells the revoking
 * sanction from the revoked one.
 */
#include "stored/viescolaire/NetRelationSanctionSanctionsPrecedentes.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/Sanction.h"

#include "data/net/NetBase.h"

// The order within each entry matters: exchanging the two stored members would still compile,
// since both are uint32_t, but would reverse the direction of each link. Both references are
// marked as required, a link with one end having no meaning.
const TReferenceVuz<TypeRelationSanctionSanctionsPrecedentes,
                    TypeNetRelationSanctionSanctionsPrecedentes>
    TDescriptionNetRelationSanctionSanctionsPrecedentes::References[2] = {
        {&TypeRelationSanctionSanctionsPrecedentes::NumeroSanction,
         &TypeNetRelationSanctionSanctionsPrecedentes::IdentSanction,
         &TableVuz<&TBaseViVur::XiSanction>, true},
        {&TypeRelationSanctionSanctionsPrecedentes::NumeroSanctionPrecedente,
         &TypeNetRelationSanctionSanctionsPrecedentes::IdentSanctionPrecedente,
         &TableVuz<&TBaseViVur::XiSanction>, true}};

TNetXi *TInstanciateurRelationSanctionSanctionsPrecedentes::Instancier(TNetBase &ABase,
                                                                       uint32_t ATaille,
                                                                       uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationSanctionSanctionsPrecedentes>(),
                               TXiRelationSanctionSanctionsPrecedentes::ClassType(),
                               QStringLiteral("RELATIONSANCTIONSANCTIONSPRECEDENTES"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
