/*
 * Keeps the satisfaction questionnaires and guards the standard one: editing and deleting are both
 * refused unless the row exists and comes from the user.
 */
#include "school/stages/QuestionnaireStage.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiQuestionnaireStage_Base::TXiQuestionnaireStage_Base()
    : TXiClientServeur(u"TXiQuestionnaireStage"_s) {
    // No case-sensitive comparator is set here, unlike for question texts, so the layer's
    // case-insensitive order decides which names count as equal.
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiQuestionnaireStage::EstQuestionnaireUtilisateur(uint32_t ANumero) const {
    const TypeQuestionnaireStage *r = Get(ANumero);
    return r && r->OrigineCreation == OCQS_Utilisateur;
}

bool TXiQuestionnaireStage::EstModifiable(uint32_t ANumero) const {
    // The origin test only narrows the base class's rule, which still has the last word.
    return EstQuestionnaireUtilisateur(ANumero) &&
           TXiQuestionnaireStage_Base::EstModifiable(ANumero);
}

bool TXiQuestionnaireStage::EstSupprimable(uint32_t ANumero) const {
    return EstQuestionnaireUtilisateur(ANumero) &&
           TXiQuestionnaireStage_Base::EstSupprimable(ANumero);
}

uint32_t
TXiQuestionnaireStage::NumeroDeOrigine(TypeOrigineCreationQuestionnaireStage AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}
