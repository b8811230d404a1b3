/*
 * Defines how a pupil's commitment is linked to other tables and asks a base to create the
 * "RELATIONELEVEENGAGEMENT" table.
 */
#include "stored/familles/NetRelationEleveEngagement.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/Engagement.h"

#include "data/net/NetBase.h"

// Pairs each in-memory number with its stored identifier and the table it refers to. Another
// identifier needs a row here and a larger bound in the header.
const TReferenceVuz<TypeRelationEleveEngagement, TypeNetRelationEleveEngagement>
    TDescriptionNetRelationEleveEngagement::References[2] = {
        {&TypeRelationEleveEngagement::NumeroEleve, &TypeNetRelationEleveEngagement::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveEngagement::NumeroEngagement,
         &TypeNetRelationEleveEngagement::IdentEngagement, &TableVuz<&TBaseViVur::XiEngagement>,
         true}};

TNetXi *TInstanciateurRelationEleveEngagement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEleveEngagement>(),
                               TXiRelationEleveEngagement::ClassType(),
                               QStringLiteral("RELATIONELEVEENGAGEMENT"), TypeVersion{25, 0, 0, 0},
                               ATaille, AOption, false);
}
