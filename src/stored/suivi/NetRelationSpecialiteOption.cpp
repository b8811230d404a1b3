#include "stored/suivi/NetRelationSpecialiteOption.h"

#include "stored/socle/ChoixForme.h"

#include "school/suivi/Option.h"
#include "school/suivi/Specialite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationSpecialiteOption, TypeNetRelationSpecialiteOption>
    TDescriptionNetRelationSpecialiteOption::References[2] = {
        {&TypeRelationSpecialiteOption::NumeroSpecialite,
         &TypeNetRelationSpecialiteOption::IdentSpecialite, &TableVuz<&TBaseViVur::XiSpecialite>,
         true},
        {&TypeRelationSpecialiteOption::NumeroOption, &TypeNetRelationSpecialiteOption::IdentOption,
         &TableVuz<&TBaseViVur::XiOption>, true}};

TNetXi *TInstanciateurRelationSpecialiteOption::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationSpecialiteOption>(),
                               TXiRelationSpecialiteOption::ClassType(),
                               QStringLiteral("RELATIONSPECIALITEOPTION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
