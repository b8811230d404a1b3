/*
 * Supplies the references from a subject to its national subject and creates the stored table.
 * Both ends have fixed tables, and one layout serves all versions, so the class is passed without
 * a choice by version.
 */
#include "stored/enseignements/NetRelationMatiereMatiereGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Matiere.h"
#include "school/enseignements/MatiereGEP.h"

#include "data/net/NetBase.h"

// XiMatiere and XiMatiereGEP are different tables with similar names. Both ids are plain integers,
// so a mix-up between them would compile and give wrong rows.
const TReferenceVuz<TypeRelationMatiereMatiereGEP, TypeNetRelationMatiereMatiereGEP>
    TDescriptionNetRelationMatiereMatiereGEP::References[2] = {
        {&TypeRelationMatiereMatiereGEP::NumeroMatiere,
         &TypeNetRelationMatiereMatiereGEP::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>, true},
        {&TypeRelationMatiereMatiereGEP::NumeroMatiereGEP,
         &TypeNetRelationMatiereMatiereGEP::IdentMatiereGEP, &TableVuz<&TBaseViVur::XiMatiereGEP>,
         true}};

TNetXi *TInstanciateurRelationMatiereMatiereGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationMatiereMatiereGEP>(), TXiRelationMatiereMatiereGEP::ClassType(),
        QStringLiteral("RELATIONMATIEREMATIEREGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
