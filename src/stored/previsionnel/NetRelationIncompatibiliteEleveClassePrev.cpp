/*
 * Ties a forbidden placement to its simulation, pupil and forecast class, and creates the table of
 * these prohibitions.
 */
#include "stored/previsionnel/NetRelationIncompatibiliteEleveClassePrev.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/SimulationRepartitionEleve.h"

#include "data/net/NetBase.h"

// All three references are required, whereas the table of placements leaves the forecast class
// optional: a pupil may be waiting for a class, but a prohibition without a class would forbid
// nothing.
const TReferenceVuz<TypeRelationIncompatibiliteEleveClassePrev,
                    TypeNetRelationIncompatibiliteEleveClassePrev>
    TDescriptionNetRelationIncompatibiliteEleveClassePrev::References[3] = {
        {&TypeRelationIncompatibiliteEleveClassePrev::NumeroSimulation,
         &TypeNetRelationIncompatibiliteEleveClassePrev::IdentSimulation,
         &TableVuz<&TBaseViVur::XiSimulationRepartitionEleve>, true},
        {&TypeRelationIncompatibiliteEleveClassePrev::NumeroEleve,
         &TypeNetRelationIncompatibiliteEleveClassePrev::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationIncompatibiliteEleveClassePrev::NumeroClassePrev,
         &TypeNetRelationIncompatibiliteEleveClassePrev::IdentClassePrev,
         &TableVuz<&TBaseViVur::XiClassePrev>, true}};

TNetXi *TInstanciateurRelationIncompatibiliteEleveClassePrev::Instancier(TNetBase &ABase,
                                                                         uint32_t ATaille,
                                                                         uint8_t AOption) {
    // The minimum is 26 while simulations are stored from 25, so a base at version 25 can hold
    // simulations and placements but no prohibitions.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIncompatibiliteEleveClassePrev>(),
                               TXiRelationIncompatibiliteEleveClassePrev::ClassType(),
                               QStringLiteral("RELATIONINCOMPATIBILITEELEVECLASSEPREV"),
                               TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
}
