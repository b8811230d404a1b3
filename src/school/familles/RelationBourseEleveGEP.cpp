/*
 * Links imported pupils to their grants, with no number of shares. Two indexes hold the same pair
 * in opposite orders, one for searches by grant and one for searches by pupil, and the list of a
 * pupil's grants is derived from the second.
 */
#include "school/familles/RelationBourseEleveGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationBourseEleveGEP_Base::TXiRelationBourseEleveGEP_Base(TXiBourse &ABourses,
                                                               TXiEleveGEP &AElevesGEP)
    : TXiClientServeur(u"TXiRelationBourseEleveGEP"_s), FBourses(ABourses), FElevesGEP(AElevesGEP) {
    FIndexBourseEleve = CreerIndex(true, {u"NumeroBourse"_s, u"NumeroEleveGEP"_s});
    FIndexEleveBourse = CreerIndex(true, {u"NumeroEleveGEP"_s, u"NumeroBourse"_s});
    Referencements().ProposerIndex(*FIndexBourseEleve);
    Referencements().ProposerIndex(*FIndexEleveBourse);
}

void TXiRelationBourseEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The false marks both links as required, so a row cannot go without its grant or its imported
    // pupil.
    DeclarerReferencement({u"NumeroBourse"_s}, &FBourses, false);
    DeclarerReferencement({u"NumeroEleveGEP"_s}, &FElevesGEP, false);
}

TCardinalDynArray TXiRelationBourseEleveGEP::RelationsDeBourse(uint32_t ABourse) const {
    return NumerosDeChamp(*FIndexBourseEleve, &TypeRelationBourseEleveGEP::NumeroBourse, ABourse,
                          1);
}

TCardinalDynArray TXiRelationBourseEleveGEP::RelationsDEleveGEP(uint32_t AEleveGEP) const {
    // The pupil is the leading field of this index, so all rows of one pupil lie together, sorted
    // by grant.
    return NumerosDeChamp(*FIndexEleveBourse, &TypeRelationBourseEleveGEP::NumeroEleveGEP,
                          AEleveGEP, 1);
}

TCardinalDynArray TXiRelationBourseEleveGEP::BoursesDEleveGEP(uint32_t AEleveGEP) const {
    TCardinalDynArray r = RelationsDEleveGEP(AEleveGEP);
    // Replaces relation numbers by grant numbers in the same array; the order by grant is kept.
    for (uint32_t &n : r) n = Get(n)->NumeroBourse;
    return r;
}
