/*
 * Creates the table linking pupils to grants, with one of two stored layouts depending on the
 * version of the base. Each layout needs its own reference array because the member pointers are
 * tied to the stored type, yet both fill the same in-memory record.
 */
#include "stored/familles/NetRelationBourseEleve.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/familles/Bourse.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationBourseEleve, TypeNetRelationBourseEleve>
    TDescriptionNetRelationBourseEleve::References[2] = {
        {&TypeRelationBourseEleve::NumeroBourse, &TypeNetRelationBourseEleve::IdentBourse,
         &TableVuz<&TBaseViVur::XiBourse>, true},
        {&TypeRelationBourseEleve::NumeroEleve, &TypeNetRelationBourseEleve::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true}};
// Same two required links as above, so a change to one array normally concerns the other.
const TReferenceVuz<TypeRelationBourseEleve, TypeNetRelationBourseEleveAvant2017_0_0>
    TDescriptionNetRelationBourseEleveAvant2017_0_0::References[2] = {
        {&TypeRelationBourseEleve::NumeroBourse,
         &TypeNetRelationBourseEleveAvant2017_0_0::IdentBourse, &TableVuz<&TBaseViVur::XiBourse>,
         true},
        {&TypeRelationBourseEleve::NumeroEleve,
         &TypeNetRelationBourseEleveAvant2017_0_0::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>,
         true}};

TNetXi *TInstanciateurRelationBourseEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                      uint8_t AOption) {
    // The limit is exclusive: a base at 2016 gets the layout without parts, one at 2017 the
    // current layout.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetRelationBourseEleveAvant2017_0_0>()}},
                     ClasseNetXi<TNetRelationBourseEleve>()),
        TXiRelationBourseEleve::ClassType(), QStringLiteral("RELATIONBOURSEELEVE"),
        TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
}
