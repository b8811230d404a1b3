#include "stored/cours/NetRelationCoursEtiquette.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationCoursEtiquette, TypeNetRelationCoursEtiquette>
    TDescriptionNetRelationCoursEtiquette::References[2] = {
        {&TypeRelationCoursEtiquette::NumeroCours, &TypeNetRelationCoursEtiquette::IdentCours,
         &TableVuz<&TBaseViVur::XiCours>, true},
        {&TypeRelationCoursEtiquette::NumeroEtiquetteCours,
         &TypeNetRelationCoursEtiquette::IdentEtiquetteCours,
         &TableVuz<&TBaseViVur::XiEtiquetteCours>, true}};

TNetXi *TInstanciateurRelationCoursEtiquette::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationCoursEtiquette>(), TXiRelationCoursEtiquette::ClassType(),
        QStringLiteral("RELATIONCOURSETIQUETTE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
