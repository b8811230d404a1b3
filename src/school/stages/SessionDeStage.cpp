/*
 * Sets up the indexes and outgoing references of the internship sessions, then answers lookups
 * through them. The constructor must create the indexes first, since the lookups by questionnaire
 * and by type dereference them.
 */
#include "school/stages/SessionDeStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiQuestionnaireStage &AQuestionnaires,
                                               TXiTypeDeStage &ATypes)
    : TXiClientServeur(u"TXiSessionDeStage"_s), FQuestionnaires(AQuestionnaires), FTypes(ATypes) {
    FIndexTypeLibelle = CreerIndex(false, {u"NumeroTypeDeStage"_s, u"Libelle"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexTypeLibelleSansCasse = CreerIndex(false, {u"NumeroTypeDeStage"_s, u"Libelle^"_s});
    FIndexQuestionnaire = CreerIndex(false, {u"NumeroQuestionnaireStage"_s});
    // The two indexes offered here begin with the fields that DeclarerReferencements declares as
    // references.
    Referencements().ProposerIndex(*FIndexTypeLibelle);
    Referencements().ProposerIndex(*FIndexQuestionnaire);
}

void TXiSessionDeStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument differs as the fields do: a session may have no questionnaire (0), but its
    // type is never 0.
    DeclarerReferencement({u"NumeroQuestionnaireStage"_s}, &FQuestionnaires, true);
    DeclarerReferencement({u"NumeroTypeDeStage"_s}, &FTypes, false);
}

void TXiSessionDeStage::ValeursParDefautDe(TypeSessionDeStage &ARecord) const {
    // Must come first, as emptying the record afterwards would wipe the two numbers set below.
    ViderArticle(&ARecord);
    ARecord.NumeroTypeDeStage = FTypes.NumeroTypeEnEntreprise();
    ARecord.NumeroQuestionnaireStage = FQuestionnaires.NumeroQuestionnaireStandard();
}

TCardinalDynArray TXiSessionDeStage::SessionsDeQuestionnaire(uint32_t AQuestionnaire) const {
    return NumerosDeChamp(*FIndexQuestionnaire, &TypeSessionDeStage::NumeroQuestionnaireStage,
                          AQuestionnaire);
}

TCardinalDynArray TXiSessionDeStage::SessionsDeTypeDeStage(uint32_t AType) const {
    // Searches on the type alone, the first of the index's two fields; the second, the label,
    // orders the sessions within that type.
    return NumerosDeChamp(*FIndexTypeLibelleSansCasse, &TypeSessionDeStage::NumeroTypeDeStage,
                          AType, 1);
}

uint32_t TXiSessionDeStage::GetNumeroQuestionnaireStage(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSessionDeStage::NumeroQuestionnaireStage);
}

bool TXiSessionDeStage::EstAvecAbsenceRessource(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSessionDeStage::AvecAbsenceRessource);
}
