/*
 * Ties classes to the meeting sessions they take part in, through two required references, and
 * creates the stored table with a minimum version that depends on the product of the base.
 */
#include "stored/agenda/NetRelationClasseSessionRencontre.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/SessionRencontre.h"
#include "school/classes/Classe.h"

#include "data/net/NetBase.h"

// Both links are marked true, required, because a row that lacks its class or its session relates
// nothing. The array size must match the one declared in the header.
const TReferenceVuz<TypeRelationClasseSessionRencontre, TypeNetRelationClasseSessionRencontre>
    TDescriptionNetRelationClasseSessionRencontre::References[2] = {
        {&TypeRelationClasseSessionRencontre::NumeroClasse,
         &TypeNetRelationClasseSessionRencontre::IdentClasse, &TableVuz<&TBaseViVur::XiClasse>,
         true},
        {&TypeRelationClasseSessionRencontre::NumeroSession,
         &TypeNetRelationClasseSessionRencontre::IdentSession,
         &TableVuz<&TBaseViVur::XiSessionRencontre>, true}};

TNetXi *TInstanciateurRelationClasseSessionRencontre::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationClasseSessionRencontre>(),
        TXiRelationClasseSessionRencontre::ClassType(),
        QStringLiteral("RELATIONCLASSESESSIONRENCONTRE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
