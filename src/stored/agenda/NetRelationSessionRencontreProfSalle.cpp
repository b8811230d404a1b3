/*
 * Ties a teacher, a room and a meeting session together in one stored row. All three links are
 * required, and each is resolved in its own table. The instantiator creates the table with a
 * minimum version that depends on the product of the base.
 */
#include "stored/agenda/NetRelationSessionRencontreProfSalle.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/SessionRencontre.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// The three entries are independent of each other, but a row makes sense only when all are
// present: without the session, for instance, nothing would say when the teacher holds the room.
const TReferenceVuz<TypeRelationSessionRencontreProfSalle, TypeNetRelationSessionRencontreProfSalle>
    TDescriptionNetRelationSessionRencontreProfSalle::References[3] = {
        {&TypeRelationSessionRencontreProfSalle::NumeroProfesseur,
         &TypeNetRelationSessionRencontreProfSalle::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationSessionRencontreProfSalle::NumeroSalle,
         &TypeNetRelationSessionRencontreProfSalle::IdentSalle, &TableVuz<&TBaseViVur::XiSalle>,
         true},
        {&TypeRelationSessionRencontreProfSalle::NumeroSessionRencontre,
         &TypeNetRelationSessionRencontreProfSalle::IdentSessionRencontre,
         &TableVuz<&TBaseViVur::XiSessionRencontre>, true}};

TNetXi *TInstanciateurRelationSessionRencontreProfSalle::Instancier(TNetBase &ABase,
                                                                    uint32_t ATaille,
                                                                    uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationSessionRencontreProfSalle>(),
        TXiRelationSessionRencontreProfSalle::ClassType(),
        QStringLiteral("RELATIONSESSIONRENCONTREPROFSALLE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
