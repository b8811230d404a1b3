#include "stored/cours/NetRelationMatiereEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationMatiereEleve, TypeNetRelationMatiereEleve>
    TDescriptionNetRelationMatiereEleve::References[2] = {
        {&TypeRelationMatiereEleve::NumeroMatiere, &TypeNetRelationMatiereEleve::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true},
        {&TypeRelationMatiereEleve::NumeroEleve, &TypeNetRelationMatiereEleve::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true}};

TNetXi *TInstanciateurRelationMatiereEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationMatiereEleve>(), TXiRelationMatiereEleve::ClassType(),
        QStringLiteral("RELATIONMATIEREELEVE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
}
