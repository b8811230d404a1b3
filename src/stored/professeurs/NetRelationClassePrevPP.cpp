#include "stored/professeurs/NetRelationClassePrevPP.h"

#include "stored/socle/ChoixForme.h"

#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationClassePrevPP, TypeNetRelationClassePrevPP>
    TDescriptionNetRelationClassePrevPP::References[2] = {
        {&TypeRelationClassePrevPP::NumeroClassePrev, &TypeNetRelationClassePrevPP::IdentClassePrev,
         &TableVuz<&TBaseViVur::XiClassePrev>, true},
        {&TypeRelationClassePrevPP::NumeroProfesseur, &TypeNetRelationClassePrevPP::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurRelationClassePrevPP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationClassePrevPP>(), TXiRelationClassePrevPP::ClassType(),
        QStringLiteral("RELATIONCLASSEPREVPP"), TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
