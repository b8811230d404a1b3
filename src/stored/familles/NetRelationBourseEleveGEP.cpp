/*
 * Supplies the two references of a grant given to a national pupil and creates the table that
 * stores them. Both links are required, and the TNetRelationVuz base uses the array to convert
 * them.
 */
#include "stored/familles/NetRelationBourseEleveGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/EleveGEP.h"
#include "school/familles/Bourse.h"

#include "data/net/NetBase.h"

// The pupil is looked up in XiEleveGEP here, where the ordinary grant relation uses XiEleve.
const TReferenceVuz<TypeRelationBourseEleveGEP, TypeNetRelationBourseEleveGEP>
    TDescriptionNetRelationBourseEleveGEP::References[2] = {
        {&TypeRelationBourseEleveGEP::NumeroBourse, &TypeNetRelationBourseEleveGEP::IdentBourse,
         &TableVuz<&TBaseViVur::XiBourse>, true},
        {&TypeRelationBourseEleveGEP::NumeroEleveGEP, &TypeNetRelationBourseEleveGEP::IdentEleveGEP,
         &TableVuz<&TBaseViVur::XiEleveGEP>, true}};

TNetXi *TInstanciateurRelationBourseEleveGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                         uint8_t AOption) {
    // The minimum is the same for each product, so the product isn't consulted.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationBourseEleveGEP>(),
                               TXiRelationBourseEleveGEP::ClassType(),
                               QStringLiteral("RELATIONBOURSEELEVEGEP"), TypeVersion{24, 0, 0, 0},
                               ATaille, AOption, false);
}
