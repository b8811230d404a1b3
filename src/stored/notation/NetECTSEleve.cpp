/*
 * Gives the ECTSELEVE table its two links to other tables and the factory that creates it in a
 * base.
 */
#include "stored/notation/NetECTSEleve.h"

#include "school/classes/Eleve.h"
#include "school/notation/RelationPeriodeNotationService.h"

#include "data/net/NetBase.h"

// Each entry pairs an article's number with the stored ident and the table that translates between
// them; the closing true makes the link required.
const TReferenceVuz<TypeECTSEleve, TypeNetECTSEleve> TDescriptionNetECTSEleve::References[2] = {
    {&TypeECTSEleve::NumeroEleve, &TypeNetECTSEleve::IdentEleve, TableVuz<&TBaseViVur::XiEleve>,
     true},
    {&TypeECTSEleve::NumeroRelationPeriodeNotationService,
     &TypeNetECTSEleve::IdentRelationPeriodeNotationService,
     TableVuz<&TBaseViVur::XiRelationPeriodeNotationService>, true}};

TNetXi *TInstanciateurECTSEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetECTSEleve>(), TXiECTSEleve::ClassType(),
                               QStringLiteral("ECTSELEVE"), TypeVersion{21, 0, 0, 0}, ATaille,
                               AOption, false);
}
