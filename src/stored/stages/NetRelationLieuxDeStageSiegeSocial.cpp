#include "stored/stages/NetRelationLieuxDeStageSiegeSocial.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Entreprise.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationLieuxDeStageSiegeSocial, TypeNetRelationLieuxDeStageSiegeSocial>
    TDescriptionNetRelationLieuxDeStageSiegeSocial::References[2] = {
        {&TypeRelationLieuxDeStageSiegeSocial::NumeroSiegeSocial,
         &TypeNetRelationLieuxDeStageSiegeSocial::IdentSiegeSocial,
         &TableVuz<&TBaseViVur::XiEntreprise>, true},
        {&TypeRelationLieuxDeStageSiegeSocial::NumeroEntreprise,
         &TypeNetRelationLieuxDeStageSiegeSocial::IdentEntreprise,
         &TableVuz<&TBaseViVur::XiEntreprise>, true}};

TNetXi *TInstanciateurRelationLieuxDeStageSiegeSocial::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationLieuxDeStageSiegeSocial>(),
                               TXiRelationLieuxDeStageSiegeSocial::ClassType(),
                               QStringLiteral("RELATIONLIEUXDESTAGESIEGESOCIAL"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
