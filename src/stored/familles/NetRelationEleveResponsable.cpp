/*
 * Links a guardian relation to the pupil, the guardian and the parental link, and asks a base to
 * create its table with a minimum version for its product.
 */
#include "stored/familles/NetRelationEleveResponsable.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/LienParente.h"
#include "school/familles/Responsable.h"

#include "data/net/NetBase.h"

// Only the parental link ends with false: its identifier may be 0, for no link. The pupil and the
// guardian end with true.
const TReferenceVuz<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable>
    TDescriptionNetRelationEleveResponsable::References[3] = {
        {&TypeRelationEleveResponsable::NumeroEleve, &TypeNetRelationEleveResponsable::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveResponsable::NumeroResponsable,
         &TypeNetRelationEleveResponsable::IdentResponsable, &TableVuz<&TBaseViVur::XiResponsable>,
         true},
        {&TypeRelationEleveResponsable::NumeroLienParente,
         &TypeNetRelationEleveResponsable::IdentLienParente, &TableVuz<&TBaseViVur::XiLienParente>,
         false}};

TNetXi *TInstanciateurRelationEleveResponsable::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEleveResponsable>(), TXiRelationEleveResponsable::ClassType(),
        QStringLiteral("RELATIONELEVERESPONSABLE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {11, 0, 0, 0}}}),
        ATaille, AOption, false);
}
