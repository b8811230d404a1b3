/*
 * Creates the RELATIONJOURNALISATIONECHECCASDISCIPLINE table, with minimum version 27 whatever the
 * product, and defines the references used to convert its rows. Each row links one journal record
 * to one discipline, so several disciplines for a record take several rows.
 */
#include "stored/eleves/NetRelationJournalisationEchecCASDiscipline.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/JournalisationEchecCAS.h"
#include "school/personnels/Discipline.h"

#include "data/net/NetBase.h"

// For each side: the number in the program's record, the ident in the stored one, then the table
// where that ident is looked up.
const TReferenceVuz<TypeRelationJournalisationEchecCASDiscipline,
                    TypeNetRelationJournalisationEchecCASDiscipline>
    TDescriptionNetRelationJournalisationEchecCASDiscipline::References[2] = {
        {&TypeRelationJournalisationEchecCASDiscipline::NumeroJournalisationEchecCAS,
         &TypeNetRelationJournalisationEchecCASDiscipline::IdentJournalisationEchecCAS,
         &TableVuz<&TBaseViVur::XiJournalisationEchecCAS>, true},
        {&TypeRelationJournalisationEchecCASDiscipline::NumeroDiscipline,
         &TypeNetRelationJournalisationEchecCASDiscipline::IdentDiscipline,
         &TableVuz<&TBaseViVur::XiDiscipline>, true}};

TNetXi *TInstanciateurRelationJournalisationEchecCASDiscipline::Instancier(TNetBase &ABase,
                                                                           uint32_t ATaille,
                                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationJournalisationEchecCASDiscipline>(),
                               TXiRelationJournalisationEchecCASDiscipline::ClassType(),
                               QStringLiteral("RELATIONJOURNALISATIONECHECCASDISCIPLINE"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
