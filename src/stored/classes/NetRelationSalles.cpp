/*
 * Supplies the two references of the link between a group of rooms and a room, and creates the
 * stored table for it.
 */
#include "stored/classes/NetRelationSalles.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Salle.h"

#include "data/net/NetBase.h"

// Both references lead to the table of rooms, since a group is itself a row there. The roles are
// told apart by the fields alone, so the group must stay paired with IdentGroupe and the room with
// IdentSalle.
const TReferenceVuz<TypeRelationSalles, TypeNetRelationSalles>
    TDescriptionNetRelationSalles::References[2] = {
        {&TypeRelationSalles::NumeroGroupe, &TypeNetRelationSalles::IdentGroupe,
         &TableVuz<&TBaseViVur::XiSalle>, true},
        {&TypeRelationSalles::NumeroSalle, &TypeNetRelationSalles::IdentSalle,
         &TableVuz<&TBaseViVur::XiSalle>, true}};

TNetXi *TInstanciateurRelationSalles::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // The two products have different thresholds: a base of version 15 stores this table for
    // Dorvane but not for Dizudo.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationSalles>(), TXiRelationSalles::ClassType(),
        QStringLiteral("RELATIONSALLES"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
