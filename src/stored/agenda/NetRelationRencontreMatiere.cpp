/*
 * Ties a meeting to its subjects through one required and two optional references, and creates the
 * stored table with the same minimum version for every product.
 */
#include "stored/agenda/NetRelationRencontreMatiere.h"

#include "stored/socle/ChoixForme.h"

#include "school/agenda/Rencontre.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// Only the meeting is marked true. The two subject links are false, so a row with neither subject
// is still a valid one. Both look in the same table, XiMatiere, and differ only in the fields they
// join.
const TReferenceVuz<TypeRelationRencontreMatiere, TypeNetRelationRencontreMatiere>
    TDescriptionNetRelationRencontreMatiere::References[3] = {
        {&TypeRelationRencontreMatiere::NumeroRencontre,
         &TypeNetRelationRencontreMatiere::IdentRencontre, &TableVuz<&TBaseViVur::XiRencontre>,
         true},
        {&TypeRelationRencontreMatiere::NumeroMatiere,
         &TypeNetRelationRencontreMatiere::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>, false},
        {&TypeRelationRencontreMatiere::NumeroMatiereUtilisateur,
         &TypeNetRelationRencontreMatiere::IdentMatiereUtilisateur,
         &TableVuz<&TBaseViVur::XiMatiere>, false}};

TNetXi *TInstanciateurRelationRencontreMatiere::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                           uint8_t AOption) {
    // The minimum is a plain constant here, without regard to the product: any base at 19 is below
    // 20.0.0.0.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationRencontreMatiere>(),
                               TXiRelationRencontreMatiere::ClassType(),
                               QStringLiteral("RELATIONRENCONTREMATIERE"), TypeVersion{20, 0, 0, 0},
                               ATaille, AOption, false);
}
