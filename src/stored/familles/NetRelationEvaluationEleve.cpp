/*
 * Links a pupil's level in an element of an evaluation to its tables and asks a base to create the
 * table with a minimum version for its product.
 */
#include "stored/familles/NetRelationEvaluationEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/NiveauDAcquisition.h"

#include "data/net/NetBase.h"

// The first row points to the relation between the evaluation and its element, not to the
// evaluation itself, which is reached through that relation. The level ends with false, unlike the
// element and the pupil.
const TReferenceVuz<TypeRelationEvaluationEleve, TypeNetRelationEvaluationEleve>
    TDescriptionNetRelationEvaluationEleve::References[3] = {
        {&TypeRelationEvaluationEleve::NumeroRelationEvaluationSousItem,
         &TypeNetRelationEvaluationEleve::IdentRelationEvaluationSousItem,
         &TableVuz<&TBaseViVur::XiRelationEvaluationSousItem>, true},
        {&TypeRelationEvaluationEleve::NumeroEleve, &TypeNetRelationEvaluationEleve::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEvaluationEleve::NumeroNiveauDAcquisition,
         &TypeNetRelationEvaluationEleve::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};

TNetXi *TInstanciateurRelationEvaluationEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEvaluationEleve>(), TXiRelationEvaluationEleve::ClassType(),
        QStringLiteral("RELATIONEVALUATIONELEVE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
