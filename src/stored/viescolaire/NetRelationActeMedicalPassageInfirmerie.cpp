/*
 * Supplies the reference table linking a medical act to an infirmary visit, and creates the stored
 * table. The generic relation class uses the references to turn stored identifiers into in-memory
 * numbers.
 */
#include "stored/viescolaire/NetRelationActeMedicalPassageInfirmerie.h"

#include "stored/socle/ChoixForme.h"

#include "school/viescolaire/ActeMedical.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include "data/net/NetBase.h"

// Each entry pairs an in-memory field with the stored field of the same name and the table it
// points into. The closing true marks both as required, since the link means nothing with one end
// missing.
const TReferenceVuz<TypeRelationActeMedicalPassageInfirmerie,
                    TypeNetRelationActeMedicalPassageInfirmerie>
    TDescriptionNetRelationActeMedicalPassageInfirmerie::References[2] = {
        {&TypeRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
         &TypeNetRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
         &TableVuz<&TBaseViVur::XiPassageInfirmerie>, true},
        {&TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical,
         &TypeNetRelationActeMedicalPassageInfirmerie::NumeroActeMedical,
         &TableVuz<&TBaseViVur::XiActeMedical>, true}};

TNetXi *TInstanciateurRelationActeMedicalPassageInfirmerie::Instancier(TNetBase &ABase,
                                                                       uint32_t ATaille,
                                                                       uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationActeMedicalPassageInfirmerie>(),
                               TXiRelationActeMedicalPassageInfirmerie::ClassType(),
                               QStringLiteral("RELATIONACTEMEDICALPASSAGEINFIRMERIE"),
                               TypeVersion{22, 0, 0, 0}, ATaille, AOption, false);
}
