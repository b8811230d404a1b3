/*
 * Translates a pupil's level in a pillar element between its stored record and its school record,
 * and creates the net table that holds it. Instancier hands the net class to the base; that class
 * reaches the reference list below through its description type. The record has one layout, so the
 * base version plays no part in choosing the class.
 */
#include "stored/notation/NetRelationEleveElementPilier.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/RelationElevePilierDeCompetence.h"

#include "data/net/NetBase.h"

// Each row ties a Numero field of the school record to the Ident field stored for it and to the
// table it points into. Only the acquisition level has false as its last flag.
const TReferenceVuz<TypeRelationEleveElementPilier, TypeNetRelationEleveElementPilier>
    TDescriptionNetRelationEleveElementPilier::References[4] = {
        {&TypeRelationEleveElementPilier::NumeroEleve,
         &TypeNetRelationEleveElementPilier::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveElementPilier::NumeroElementPilier,
         &TypeNetRelationEleveElementPilier::IdentElementPilier,
         &TableVuz<&TBaseViVur::XiElementPilierDeCompetence>, true},
        {&TypeRelationEleveElementPilier::NumeroRelationElevePilier,
         &TypeNetRelationEleveElementPilier::IdentRelationElevePilier,
         &TableVuz<&TBaseViVur::XiRelationElevePilierDeCompetence>, true},
        {&TypeRelationEleveElementPilier::NumeroNiveauDAcquisition,
         &TypeNetRelationEleveElementPilier::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};

TNetXi *TInstanciateurRelationEleveElementPilier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationEleveElementPilier>(), TXiRelationEleveElementPilier::ClassType(),
        QStringLiteral("RELATIONELEVEELEMENTPILIER"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
