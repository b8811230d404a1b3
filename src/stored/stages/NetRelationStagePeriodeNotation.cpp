#include "stored/stages/NetRelationStagePeriodeNotation.h"

#include "stored/socle/ChoixForme.h"

#include "school/notation/PeriodeNotation.h"
#include "school/stages/Stage.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationStagePeriodeNotation, TypeNetRelationStagePeriodeNotation>
    TDescriptionNetRelationStagePeriodeNotation::References[2] = {
        {&TypeRelationStagePeriodeNotation::NumeroStage,
         &TypeNetRelationStagePeriodeNotation::IdentStage, &TableVuz<&TBaseViVur::XiStage>, true},
        {&TypeRelationStagePeriodeNotation::NumeroPeriodeNotation,
         &TypeNetRelationStagePeriodeNotation::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, true}};

TNetXi *TInstanciateurRelationStagePeriodeNotation::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationStagePeriodeNotation>(),
                               TXiRelationStagePeriodeNotation::ClassType(),
                               QStringLiteral("RELATIONSTAGEPERIODENOTATION"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
