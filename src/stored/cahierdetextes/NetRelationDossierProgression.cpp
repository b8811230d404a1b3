#include "stored/cahierdetextes/NetRelationDossierProgression.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/DossierProgression.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationDossierProgression, TypeNetRelationDossierProgression>
    TDescriptionNetRelationDossierProgression::References[2] = {
        {&TypeRelationDossierProgression::NumeroPere, &TypeNetRelationDossierProgression::IdentPere,
         &TableVuz<&TBaseViVur::XiDossierProgression>, true},
        {&TypeRelationDossierProgression::NumeroFils, &TypeNetRelationDossierProgression::IdentFils,
         &TableVuz<&TBaseViVur::XiDossierProgression>, true}};

TNetXi *TInstanciateurRelationDossierProgression::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDossierProgression>(),
                               TXiRelationDossierProgression::ClassType(),
                               QStringLiteral("RELATIONDOSSIERPROGRESSION"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
