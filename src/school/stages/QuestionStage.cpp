/*
 * Keeps the table of internship questions and finds them by exact text or by predefined origin,
 * each through its own index. Text lookups see case because the constructor gives Libelle its own
 * comparator.
 */
#include "school/stages/QuestionStage.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiQuestionStage_Base::TXiQuestionStage_Base() : TXiClientServeur(u"TXiQuestionStage"_s) {
    // The layer's text order ignores case: two texts differing by case are two questions.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

uint32_t TXiQuestionStage::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeQuestionStage::Libelle, ALibelle);
}

uint32_t TXiQuestionStage::NumeroDOrigine(TypeOrigineCreationQuestionStage AOrigine) const {
    // The leading :: is required: without it the name would resolve to this member, which hides
    // the free function.
    return ::NumeroDOrigine(*FIndexOrigine, AOrigine);
}

QString TXiQuestionStage::LibelleDeQuestion(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeQuestionStage::Libelle);
}
