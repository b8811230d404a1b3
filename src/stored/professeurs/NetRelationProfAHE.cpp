#include "stored/professeurs/NetRelationProfAHE.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/AHE.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfAHE, TypeNetRelationProfAHE>
    TDescriptionNetRelationProfAHE::References[2] = {
        {&TypeRelationProfAHE::NumeroAHE, &TypeNetRelationProfAHE::IdentAHE,
         &TableVuz<&TBaseViVur::XiAHE>, true},
        {&TypeRelationProfAHE::NumeroProfesseur, &TypeNetRelationProfAHE::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurRelationProfAHE::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfAHE>(), TXiRelationProfAHE::ClassType(),
        QStringLiteral("RELATIONPROFAHE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
