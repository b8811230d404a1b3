#include "stored/stages/NetRelationProfessionSituation.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Profession.h"
#include "school/familles/Situation.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfessionSituation, TypeNetRelationProfessionSituation>
    TDescriptionNetRelationProfessionSituation::References[2] = {
        {&TypeRelationProfessionSituation::NumeroProfession,
         &TypeNetRelationProfessionSituation::IdentProfession, &TableVuz<&TBaseViVur::XiProfession>,
         true},
        {&TypeRelationProfessionSituation::NumeroSituation,
         &TypeNetRelationProfessionSituation::IdentSituation, &TableVuz<&TBaseViVur::XiSituation>,
         true}};

TNetXi *TInstanciateurRelationProfessionSituation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfessionSituation>(), TXiRelationProfessionSituation::ClassType(),
        QStringLiteral("RELATIONPROFESSIONSITUATION"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
