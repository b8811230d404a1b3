/*
 * Ties the stored father and son link between forecast teachers to its in-memory record, and
 * registers its table with a minimum version that depends on the product.
 */
#include "stored/professeurs/NetRelationProfesseurPrevisionnel.h"

#include "stored/socle/ChoixForme.h"

#include "school/professeurs/ProfesseurPrevisionnel.h"

#include "data/net/NetBase.h"

// Both ends go through the same table, XiProfesseurPrevisionnel, so only the field pairs tell
// father from son. Crossing them would still compile and would reverse the link.
const TReferenceVuz<TypeRelationProfesseurPrevisionnel, TypeNetRelationProfesseurPrevisionnel>
    TDescriptionNetRelationProfesseurPrevisionnel::References[2] = {
        {&TypeRelationProfesseurPrevisionnel::NumeroPere,
         &TypeNetRelationProfesseurPrevisionnel::IdentPere,
         &TableVuz<&TBaseViVur::XiProfesseurPrevisionnel>, true},
        {&TypeRelationProfesseurPrevisionnel::NumeroFils,
         &TypeNetRelationProfesseurPrevisionnel::IdentFils,
         &TableVuz<&TBaseViVur::XiProfesseurPrevisionnel>, true}};

TNetXi *TInstanciateurRelationProfesseurPrevisionnel::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfesseurPrevisionnel>(),
        TXiRelationProfesseurPrevisionnel::ClassType(),
        QStringLiteral("RELATIONPROFESSEURPREVISIONNEL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
