/*
 * Ties a pupil and a compatibility group to their tables and creates the relation that records the
 * group's members.
 */
#include "stored/previsionnel/NetRelationEleveGroupeCompatibilite.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"

#include "data/net/NetBase.h"

// Both references are required: a membership has no meaning if either side is missing.
const TReferenceVuz<TypeRelationEleveGroupeCompatibilite, TypeNetRelationEleveGroupeCompatibilite>
    TDescriptionNetRelationEleveGroupeCompatibilite::References[2] = {
        {&TypeRelationEleveGroupeCompatibilite::NumeroEleve,
         &TypeNetRelationEleveGroupeCompatibilite::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>,
         true},
        {&TypeRelationEleveGroupeCompatibilite::NumeroGroupeCompatibilite,
         &TypeNetRelationEleveGroupeCompatibilite::IdentGroupeCompatibilite,
         &TableVuz<&TBaseViVur::XiGroupeCompatibiliteEleve>, true}};

TNetXi *TInstanciateurRelationEleveGroupeCompatibilite::Instancier(TNetBase &ABase,
                                                                   uint32_t ATaille,
                                                                   uint8_t AOption) {
    // The minimum of 26 matches that of the compatibility groups. Lowering it here alone would
    // open the relation to bases that do not store the groups it requires.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEleveGroupeCompatibilite>(),
                               TXiRelationEleveGroupeCompatibilite::ClassType(),
                               QStringLiteral("RELATIONELEVEGROUPECOMPATIBILITE"),
                               TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
