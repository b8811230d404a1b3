/*
 * Ties the two references of a message-to-document link to their tables, and creates the stored
 * table of such links. The net class reaches the pairs through its description type, while
 * Instancier hands that class, the class of the table in memory and the stored name to
 * CreerNetTable.
 */
#include "stored/communication/NetRelationMessageDocJointEtablissement.h"

#include "stored/socle/ChoixForme.h"

#include "school/communication/DocJointEtablissement.h"
#include "school/communication/Message.h"

#include "data/net/NetBase.h"

// Each entry pairs a number in memory with a stored ident and gives the function that finds their
// table. Both idents are uint32_t, so crossing the fields of the two entries would still compile,
// and would look up each ident in the wrong table.
const TReferenceVuz<TypeRelationMessageDocJointEtablissement,
                    TypeNetRelationMessageDocJointEtablissement>
    TDescriptionNetRelationMessageDocJointEtablissement::References[2] = {
        {&TypeRelationMessageDocJointEtablissement::NumeroMessage,
         &TypeNetRelationMessageDocJointEtablissement::IdentMessage,
         &TableVuz<&TBaseViVur::XiMessage>, true},
        {&TypeRelationMessageDocJointEtablissement::NumeroDocJointEtablissement,
         &TypeNetRelationMessageDocJointEtablissement::IdentDocJointEtablissement,
         &TableVuz<&TBaseViVur::XiDocJointEtablissement>, true}};

TNetXi *TInstanciateurRelationMessageDocJointEtablissement::Instancier(TNetBase &ABase,
                                                                       uint32_t ATaille,
                                                                       uint8_t AOption) {
    // One form covers the stored versions from 27 on, so the class is passed directly, with no
    // choice by base version.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationMessageDocJointEtablissement>(),
                               TXiRelationMessageDocJointEtablissement::ClassType(),
                               QStringLiteral("RELATIONMESSAGEDOCJOINTETABLISSEMENT"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
