/*
 * Translates a pupil's bonus in a service between its school record and two stored layouts that
 * differ only in how the bonus is held. Instancier selects the net class from the base version,
 * and the description of that class pairs the identifiers and copies the bonus, converting it for
 * the older layout.
 */
#include "stored/notation/NetRelationEleveService.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Eleve.h"
#include "school/notation/RelationPeriodeNotationService.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationEleveService, TypeNetRelationEleveService>
    TDescriptionNetRelationEleveService::References[2] = {
        {&TypeRelationEleveService::NumeroEleve, &TypeNetRelationEleveService::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationEleveService::NumeroRelationPeriodeNotationService,
         &TypeNetRelationEleveService::IdentRelationPeriodeService,
         &TableVuz<&TBaseViVur::XiRelationPeriodeNotationService>, true}};
// Same two references as above, bound to the older record type: member pointers belong to one
// struct, so the list cannot be shared.
const TReferenceVuz<TypeRelationEleveService, TypeNetRelationEleveServiceAvant26_0_0>
    TDescriptionNetRelationEleveServiceAvant26_0_0::References[2] = {
        {&TypeRelationEleveService::NumeroEleve,
         &TypeNetRelationEleveServiceAvant26_0_0::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>,
         true},
        {&TypeRelationEleveService::NumeroRelationPeriodeNotationService,
         &TypeNetRelationEleveServiceAvant26_0_0::IdentRelationPeriodeService,
         &TableVuz<&TBaseViVur::XiRelationPeriodeNotationService>, true}};
void TDescriptionNetRelationEleveServiceAvant26_0_0::CopierValeurs(
    const TypeNetRelationEleveServiceAvant26_0_0 &ADe, TypeRelationEleveService &AVers) {
    // The stored bonus is a 16-bit packed mark and the school record expects a TypeNote, so it is
    // converted and not assigned directly.
    AVers.Bonus = NoteDeNoteV1(ADe.Bonus);
}

TNetXi *TInstanciateurRelationEleveService::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                       uint8_t AOption) {
    // A version 25 base gets the Avant26_0_0 class; from 26 on the default, current class is used.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetRelationEleveServiceAvant26_0_0>()}},
                     ClasseNetXi<TNetRelationEleveService>()),
        TXiRelationEleveService::ClassType(), QStringLiteral("RELATIONELEVESERVICE"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
