#include "stored/suivi/NetRelationSpecialiteEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/Etablissement.h"
#include "school/suivi/Specialite.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationSpecialiteEtablissement, TypeNetRelationSpecialiteEtablissement>
    TDescriptionNetRelationSpecialiteEtablissement::References[2] = {
        {&TypeRelationSpecialiteEtablissement::NumeroSpecialite,
         &TypeNetRelationSpecialiteEtablissement::IdentSpecialite,
         &TableVuz<&TBaseViVur::XiSpecialite>, true},
        {&TypeRelationSpecialiteEtablissement::NumeroEtablissement,
         &TypeNetRelationSpecialiteEtablissement::IdentEtablissement,
         &TableVuz<&TBaseViVur::XiEtablissement>, true}};

TNetXi *TInstanciateurRelationSpecialiteEtablissement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationSpecialiteEtablissement>(),
                               TXiRelationSpecialiteEtablissement::ClassType(),
                               QStringLiteral("RELATIONSPECIALITEETABLISSEMENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
