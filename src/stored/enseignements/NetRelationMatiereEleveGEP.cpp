/*
 * Supplies the references from a pupil's subject to the pupil and to the subject, then creates the
 * stored table. Rank and way of choosing are plain values, so they do not appear here.
 */
#include "stored/enseignements/NetRelationMatiereEleveGEP.h"

#include "stored/socle/ChoixForme.h"

#include "school/eleves/EleveGEP.h"
#include "school/enseignements/MatiereGEP.h"

#include "data/net/NetBase.h"

// The order of the entries matches the order of the ids in the record. Each names its own table,
// so a new reference also needs the array size raised in the header.
const TReferenceVuz<TypeRelationMatiereEleveGEP, TypeNetRelationMatiereEleveGEP>
    TDescriptionNetRelationMatiereEleveGEP::References[2] = {
        {&TypeRelationMatiereEleveGEP::NumeroEleveGEP,
         &TypeNetRelationMatiereEleveGEP::IdentEleveGEP, &TableVuz<&TBaseViVur::XiEleveGEP>, true},
        {&TypeRelationMatiereEleveGEP::NumeroMatiereGEP,
         &TypeNetRelationMatiereEleveGEP::IdentMatiereGEP, &TableVuz<&TBaseViVur::XiMatiereGEP>,
         true}};

TNetXi *TInstanciateurRelationMatiereEleveGEP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                          uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationMatiereEleveGEP>(), TXiRelationMatiereEleveGEP::ClassType(),
        QStringLiteral("RELATIONMATIEREELEVEGEP"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
