/*
 * Links pupils to the grants they receive and answers questions from either side. The same pair of
 * numbers is indexed in both orders, so that a search by grant and a search by pupil each find
 * their field in first place. The other methods build on these searches and then read a field of
 * the rows found.
 */
#include "school/familles/RelationBourseEleve.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationBourseEleve_Base::TXiRelationBourseEleve_Base(TXiBourse &ABourses, TXiEleve &AEleves)
    : TXiClientServeur(u"TXiRelationBourseEleve"_s), FBourses(ABourses), FEleves(AEleves) {
    // Unique on the pair: a pupil holds a given grant once, and several shares go in
    // NombreDeParts, not in several rows.
    FIndexBourseEleve = CreerIndex(true, {u"NumeroBourse"_s, u"NumeroEleve"_s});
    FIndexEleveBourse = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroBourse"_s});
    Referencements().ProposerIndex(*FIndexBourseEleve);
    Referencements().ProposerIndex(*FIndexEleveBourse);
}

void TXiRelationBourseEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Neither link is optional, hence false: 0 is not a valid grant or pupil here.
    DeclarerReferencement({u"NumeroBourse"_s}, &FBourses, false);
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
}

uint32_t TXiRelationBourseEleve::NumeroDeRelation(uint32_t ABourse, uint32_t AEleve) const {
    const TypeRelationBourseEleve cle{0, ABourse, AEleve, 0.0};
    return FIndexBourseEleve->NumeroDeCle(&cle);
}

uint32_t TXiRelationBourseEleve::NumeroDeRelationDEleve(uint32_t AEleve, uint32_t ABourse) const {
    // The key follows the field order of the record, grant before pupil, although the parameters
    // come the other way round.
    const TypeRelationBourseEleve cle{0, ABourse, AEleve, 0.0};
    return FIndexEleveBourse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationBourseEleve::RelationsDeBourse(uint32_t ABourse) const {
    return NumerosDeChamp(*FIndexBourseEleve, &TypeRelationBourseEleve::NumeroBourse, ABourse, 1);
}

TCardinalDynArray TXiRelationBourseEleve::RelationsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveBourse, &TypeRelationBourseEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiRelationBourseEleve::BoursesDEleve(uint32_t AEleve) const {
    TCardinalDynArray r = RelationsDEleve(AEleve);
    // Each relation number is overwritten by its grant number. The index sorts a pupil's rows by
    // grant, which gives the ascending order, and the unique pair rules out repeats.
    for (uint32_t &n : r) n = Get(n)->NumeroBourse;
    return r;
}

double TXiRelationBourseEleve::NombreDeParts(uint32_t AEleve, uint32_t ABourse) const {
    return ChampOu(Get(NumeroDeRelationDEleve(AEleve, ABourse)),
                   &TypeRelationBourseEleve::NombreDeParts);
}

uint32_t TXiRelationBourseEleve::GetNumeroBourse(uint32_t ARelation) const {
    return ChampOu(Get(ARelation), &TypeRelationBourseEleve::NumeroBourse);
}
