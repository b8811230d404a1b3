#include "stored/personnels/NetRelationInspecteurDiscipline.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Discipline.h"
#include "school/personnels/InspecteurPedagogique.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationInspecteurDiscipline, TypeNetRelationInspecteurDiscipline>
    TDescriptionNetRelationInspecteurDiscipline::References[2] = {
        {&TypeRelationInspecteurDiscipline::NumeroInspecteur,
         &TypeNetRelationInspecteurDiscipline::IdentInspecteur,
         &TableVuz<&TBaseViVur::XiInspecteurPedagogique>, true},
        {&TypeRelationInspecteurDiscipline::NumeroDiscipline,
         &TypeNetRelationInspecteurDiscipline::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, true}};

TNetXi *TInstanciateurRelationInspecteurDiscipline::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationInspecteurDiscipline>(),
                               TXiRelationInspecteurDiscipline::ClassType(),
                               QStringLiteral("RELATIONINSPECTEURDISCIPLINE"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
