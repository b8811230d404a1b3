/*
 * Supplies the references from a teacher's subject to the teacher and to the subject, then creates
 * the stored table. The flags of the relation are plain values and are not treated here.
 */
#include "stored/enseignements/NetRelationProfMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfMatiere, TypeNetRelationProfMatiere>
    TDescriptionNetRelationProfMatiere::References[2] = {
        {&TypeRelationProfMatiere::NumeroProf, &TypeNetRelationProfMatiere::IdentProf,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationProfMatiere::NumeroMatiere, &TypeNetRelationProfMatiere::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurRelationProfMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // The minimum depends on the product of the base, not on its layout: the same table class is
    // used whatever the version.
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfMatiere>(), TXiRelationProfMatiere::ClassType(),
        QStringLiteral("RELATIONPROFMATIERE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}, {PKV_TAV, {0, 0, 0, 0}}}),
        ATaille, AOption, false);
}
