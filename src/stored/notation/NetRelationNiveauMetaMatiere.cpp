/*
 * Translates the link between a level and a group of subjects to and from its stored record, and
 * creates its net table. The row consists of identifiers alone, so the reference list does all the
 * translation and the description adds no value copy.
 */
#include "stored/notation/NetRelationNiveauMetaMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"

#include "data/net/NetBase.h"

// Both references have true as their last flag.
const TReferenceVuz<TypeRelationNiveauMetaMatiere, TypeNetRelationNiveauMetaMatiere>
    TDescriptionNetRelationNiveauMetaMatiere::References[2] = {
        {&TypeRelationNiveauMetaMatiere::NumeroNiveau,
         &TypeNetRelationNiveauMetaMatiere::IdentNiveau, &TableVuz<&TBaseViVur::XiNiveau>, true},
        {&TypeRelationNiveauMetaMatiere::NumeroMetaMatiere,
         &TypeNetRelationNiveauMetaMatiere::IdentMetaMatiere, &TableVuz<&TBaseViVur::XiMetaMatiere>,
         true}};

TNetXi *TInstanciateurRelationNiveauMetaMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    // One class serves whatever the base version, and both products listed share the minimum
    // 20.0.0.0.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationNiveauMetaMatiere>(),
                               TXiRelationNiveauMetaMatiere::ClassType(),
                               QStringLiteral("RELATIONNIVEAUMETAMATIERE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
