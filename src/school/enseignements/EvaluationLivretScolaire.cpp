/*
 * Stores the evaluations pupils receive on report-book items and finds them by pupil, by item or
 * by both. The constructor builds two indexes and proposes them to the reference declarations, and
 * the query methods then search those indexes or read one row by its number.
 */
#include "school/enseignements/EvaluationLivretScolaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiEvaluationLivretScolaire_Base::TXiEvaluationLivretScolaire_Base(TXiEleve &AEleves,
                                                                   TXiItemLivretScolaire &AItems)
    : TXiClientServeur(u"TXiEvaluationLivretScolaire"_s), FEleves(AEleves), FItems(AItems) {
    // Unique, so a pupil has at most one evaluation per item. With the pupil first, the same index
    // also serves searches on the pupil alone.
    FIndexEleveItem = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroItemLivretScolaire"_s});
    // The item comes second in the other index, so finding rows by item needs an index of its own.
    FIndexItem = CreerIndex(false, {u"NumeroItemLivretScolaire"_s});
    Referencements().ProposerIndex(*FIndexEleveItem);
    Referencements().ProposerIndex(*FIndexItem);
}

void TXiEvaluationLivretScolaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroItemLivretScolaire"_s}, &FItems, false);
}

uint32_t TXiEvaluationLivretScolaire::NumeroEvaluationDeItem(uint32_t AEleve,
                                                             uint32_t AItem) const {
    TypeEvaluationLivretScolaire cle{};
    cle.NumeroEleve = AEleve;
    cle.NumeroItemLivretScolaire = AItem;
    // Gives the row number, not the Evaluation value; 0 when the pair has no row.
    return FIndexEleveItem->NumeroDeCle(&cle);
}

TCardinalDynArray TXiEvaluationLivretScolaire::EvaluationsDeEleve(uint32_t AEleve) const {
    // The 1 compares only the first index column, so the item is ignored and the pupil's rows come
    // back in item order.
    return NumerosDeChamp(*FIndexEleveItem, &TypeEvaluationLivretScolaire::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiEvaluationLivretScolaire::EvaluationsDeItem(uint32_t AItem) const {
    return NumerosDeChamp(*FIndexItem, &TypeEvaluationLivretScolaire::NumeroItemLivretScolaire,
                          AItem);
}

uint32_t TXiEvaluationLivretScolaire::GetNumeroItem(uint32_t ANumero) const {
    TypeEvaluationLivretScolaire r{};
    // An unreadable row number gives 0, which callers must not take for an item.
    return Lire(ANumero, r) ? r.NumeroItemLivretScolaire : 0;
}

uint32_t TXiEvaluationLivretScolaire::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeEvaluationLivretScolaire::NumeroEleve);
}
