#include "stored/cours/NetRelationClasseMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationClasseMatiere, TypeNetRelationClasseMatiere>
    TDescriptionNetRelationClasseMatiere::References[2] = {
        {&TypeRelationClasseMatiere::NumeroClasse, &TypeNetRelationClasseMatiere::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeRelationClasseMatiere::NumeroMatiere, &TypeNetRelationClasseMatiere::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurRelationClasseMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                        uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationClasseMatiere>(), TXiRelationClasseMatiere::ClassType(),
        QStringLiteral("RELATIONCLASSEMATIERE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
