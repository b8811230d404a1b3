/*
 * Ties the stored link between a substitute and a subject to its in-memory record, and registers
 * its table with a minimum version that depends on the product.
 */
#include "stored/professeurs/NetRelationRemplacantMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// There is no separate table of substitutes here: a substitute's number is looked up in
// XiProfesseur like any teacher's, the subject's in XiMatiere.
const TReferenceVuz<TypeRelationRemplacantMatiere, TypeNetRelationRemplacantMatiere>
    TDescriptionNetRelationRemplacantMatiere::References[2] = {
        {&TypeRelationRemplacantMatiere::NumeroRemplacant,
         &TypeNetRelationRemplacantMatiere::IdentRemplacant, &TableVuz<&TBaseViVur::XiProfesseur>,
         true},
        {&TypeRelationRemplacantMatiere::NumeroMatiere,
         &TypeNetRelationRemplacantMatiere::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurRelationRemplacantMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationRemplacantMatiere>(), TXiRelationRemplacantMatiere::ClassType(),
        QStringLiteral("RELATIONREMPLACANTMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
