/*
 * Maps the link between an infirmary visit and a symptom, and creates its table from version 22.
 * Each end has one fixed table and is required, so two entries describe the whole row apart from
 * its own identifier.
 */
#include "stored/viescolaire/NetRelationSymptomeMedicalPassageInfirmerie.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/PassageInfirmerie.h"
#include "school/viescolaire/SymptomeMedical.h"

#include "data/net/NetBase.h"

// Members of the same name are paired across the two records, but their values differ: one side
// holds in-memory numbers, the other stored identifiers. The table in each entry makes the
// translation, so it must be the one its number refers to.
const TReferenceVuz<TypeRelationSymptomeMedicalPassageInfirmerie,
                    TypeNetRelationSymptomeMedicalPassageInfirmerie>
    TDescriptionNetRelationSymptomeMedicalPassageInfirmerie::References[2] = {
        {&TypeRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
         &TypeNetRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
         &TableVuz<&TBaseViVur::XiPassageInfirmerie>, true},
        {&TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
         &TypeNetRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
         &TableVuz<&TBaseViVur::XiSymptomeMedical>, true}};

TNetXi *TInstanciateurRelationSymptomeMedicalPassageInfirmerie::Instancier(TNetBase &ABase,
                                                                           uint32_t ATaille,
                                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationSymptomeMedicalPassageInfirmerie>(),
                               TXiRelationSymptomeMedicalPassageInfirmerie::ClassType(),
                               QStringLiteral("RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
