#include "stored/professeurs/NetRelationProfNiveau.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Niveau.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationProfNiveau, TypeNetRelationProfNiveau>
    TDescriptionNetRelationProfNiveau::References[2] = {
        {&TypeRelationProfNiveau::NumeroProf, &TypeNetRelationProfNiveau::IdentProf,
         &TableVuz<&TBaseViVur::XiProfesseur>, true},
        {&TypeRelationProfNiveau::NumeroNiveau, &TypeNetRelationProfNiveau::IdentNiveau,
         &TableVuz<&TBaseViVur::XiNiveau>, true}};

TNetXi *TInstanciateurRelationProfNiveau::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfNiveau>(), TXiRelationProfNiveau::ClassType(),
        QStringLiteral("RELATIONPROFNIVEAU"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
