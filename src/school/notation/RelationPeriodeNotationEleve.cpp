/*
 * Keeps the mention a pupil received for a grading period and finds it from the pupil, the mention
 * or the period. The constructor builds three indexes, one for each starting point. Searches
 * return row numbers, and MentionDeRelation turns such a number into a mention.
 * MentionDeElevePourPeriode chains the pair lookup and that read.
 */
#include "school/notation/RelationPeriodeNotationEleve.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationPeriodeNotationEleve;

TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base(
    TXiEleve &AEleves, TXiMention &AMentions, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiRelationPeriodeNotationEleve"_s), FEleves(AEleves),
      FMentions(AMentions), FPeriodes(APeriodes) {
    const QString periode = u"NumeroPeriodeNotation"_s;
    FIndexElevePeriode = CreerIndex(true, {u"NumeroEleve"_s, periode});
    FIndexMentionPeriode = CreerIndex(false, {u"NumeroMention"_s, periode});
    // The period comes second in both other indexes, so a search by period alone needs its own.
    FIndexPeriode = CreerIndex(false, {periode});
}

void TXiRelationPeriodeNotationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMention"_s}, &FMentions, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

uint32_t TXiRelationPeriodeNotationEleve::NumeroRelationPeriodeEleve(uint32_t AEleve,
                                                                     uint32_t APeriode) const {
    // The index compares only the pupil and the period, so the mention and the comment can stay
    // empty in the key.
    TypeRelation cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroPeriodeNotation = APeriode;
    return FIndexElevePeriode->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationPeriodeNotationEleve::NumerosRelationsDeEleve(uint32_t AEleve) const {
    // The final 1 restricts the comparison to the pupil, the leading field; the rows then come
    // sorted by period.
    return NumerosDeChamp(*FIndexElevePeriode, &TypeRelation::NumeroEleve, AEleve, 1);
}

TCardinalDynArray
TXiRelationPeriodeNotationEleve::NumerosRelationsDeMention(uint32_t AMention) const {
    return NumerosDeChamp(*FIndexMentionPeriode, &TypeRelation::NumeroMention, AMention, 1);
}

TCardinalDynArray
TXiRelationPeriodeNotationEleve::NumerosRelationsDePeriodeNotation(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeRelation::NumeroPeriodeNotation, APeriode);
}

uint32_t TXiRelationPeriodeNotationEleve::MentionDeRelation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeRelation::NumeroMention);
}

// Relies on MentionDeRelation to accept the result of a pair lookup that found nothing.
uint32_t TXiRelationPeriodeNotationEleve::MentionDeElevePourPeriode(uint32_t AEleve,
                                                                    uint32_t APeriode) const {
    return MentionDeRelation(NumeroRelationPeriodeEleve(AEleve, APeriode));
}
