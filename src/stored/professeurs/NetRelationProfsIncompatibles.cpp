/*
 * Ties the stored pair of incompatible teachers to its in-memory record, and registers its table
 * with a minimum version that depends on the product.
 */
#include "stored/professeurs/NetRelationProfsIncompatibles.h"

#include "stored/socle/ChoixForme.h"

#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// Both ends are looked up in XiProfesseur. The places are kept: the first number goes with
// IdentProf1 and the second with IdentProf2, with no sorting here.
const TReferenceVuz<TypeRelationProfsIncompatibles, TypeNetRelationProfsIncompatibles>
    TDescriptionNetRelationProfsIncompatibles::References[2] = {
        {&TypeRelationProfsIncompatibles::NumeroProf1,
         &TypeNetRelationProfsIncompatibles::IdentProf1, &TableVuz<&TBaseViVur::XiProfesseur>,
         true},
        {&TypeRelationProfsIncompatibles::NumeroProf2,
         &TypeNetRelationProfsIncompatibles::IdentProf2, &TableVuz<&TBaseViVur::XiProfesseur>,
         true}};

TNetXi *TInstanciateurRelationProfsIncompatibles::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationProfsIncompatibles>(), TXiRelationProfsIncompatibles::ClassType(),
        QStringLiteral("RELATIONPROFSINCOMPATIBLES"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
