/*
 * Links a pupil's set of coefficients to the pupil, the set and the marking period, and asks a
 * base to create the table with a minimum version that depends on its product.
 */
#include "stored/familles/NetRelationEleveJeuCoefficient.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

// The three rows end with true. Where an identifier may be 0 for none, such as the parental link
// of a guardian, that flag is false.
const TReferenceVuz<TypeRelationEleveJeuCoefficient, TypeNetRelationEleveJeuCoefficient>
    TDescriptionNetRelationEleveJeuCoefficient::References[3] = {
        {&TypeRelationEleveJeuCoefficient::NumeroEleve,
         &TypeNetRelationEleveJeuCoefficient::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveJeuCoefficient::NumeroJeuCoefficient,
         &TypeNetRelationEleveJeuCoefficient::IdentJeuCoefficient,
         &TableVuz<&TBaseViVur::XiJeuCoefficient>, true},
        {&TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation,
         &TypeNetRelationEleveJeuCoefficient::IdentPeriode,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true}};

TNetXi *TInstanciateurRelationEleveJeuCoefficient::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                              uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEleveJeuCoefficient>(),
                               TXiRelationEleveJeuCoefficient::ClassType(),
                               QStringLiteral("RELATIONELEVEJEUCOEFFICIENT"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
