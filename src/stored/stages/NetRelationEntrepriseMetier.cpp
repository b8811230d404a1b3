#include "stored/stages/NetRelationEntrepriseMetier.h"

#include "stored/socle/ChoixForme.h"

#include "school/familles/Entreprise.h"
#include "school/stages/Metier.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationEntrepriseMetier, TypeNetRelationEntrepriseMetier>
    TDescriptionNetRelationEntrepriseMetier::References[2] = {
        {&TypeRelationEntrepriseMetier::NumeroEntreprise,
         &TypeNetRelationEntrepriseMetier::IdentEntreprise, &TableVuz<&TBaseViVur::XiEntreprise>,
         true},
        {&TypeRelationEntrepriseMetier::NumeroMetier, &TypeNetRelationEntrepriseMetier::IdentMetier,
         &TableVuz<&TBaseViVur::XiMetier>, true}};

TNetXi *TInstanciateurRelationEntrepriseMetier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEntrepriseMetier>(),
                               TXiRelationEntrepriseMetier::ClassType(),
                               QStringLiteral("RELATIONENTREPRISEMETIER"), TypeVersion{20, 0, 0, 0},
                               ATaille, AOption, false);
}
