/*
 * Converts runs of a questionnaire between their stored layouts and the record used in memory, and
 * picks the layout by base version. Both reading paths go through one shared template for the
 * fields they have in common, then fill the settings and the maximum duration in their own way.
 * Writing is defined for the current layout alone. Idents become numbers on reading and numbers
 * become idents on writing, with problems passed to the error list.
 */
#include "stored/cahierdetextes/NetExecutionQCM.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

namespace {

// The references and the fields both layouts share, read.
template <class TNet>
void LireCommun(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                TypeExecutionQCM &AArticle) {
    // A template can serve both structs because these fields bear the same names in each.
    // Parametres and DureeMaxQCM are left to the callers: the older layout has no such set and
    // holds the duration as a double.
    AArticle.Ident = ANet.Ident;
    AArticle.DateDebutPublication = ANet.DateDebutPublication;
    AArticle.DateFinPublication = ANet.DateFinPublication;
    AArticle.ModeQuestionnaire = ANet.ModeQuestionnaire;
    AArticle.ModeCorrection = ANet.ModeCorrection;
    AArticle.NombreQuestionsSoumises = ANet.NombreQuestionsSoumises;
    AArticle.PublierCorrige = ANet.PublierCorrige;
    // Without a base each translation gets a null table instead of dereferencing a null pointer.
    const TBaseViVur *b = ATable.BaseViVur();
    AArticle.NumeroQCM =
        TraduireIdentEnNumero(b ? b->XiQCM : nullptr, ANet.IdentQCM, true, &ATable, AErreurs);
    // False makes the assessment optional, as is the homework-book element below; a run can stand
    // without either.
    AArticle.NumeroDevoir = TraduireIdentEnNumero(b ? b->XrEverer : nullptr, ANet.IdentDevoir,
                                                  false, &ATable, AErreurs);
    AArticle.NumeroRelationCDTElement =
        TraduireIdentEnNumero(b ? b->XiRelationCahierDeTexteElement : nullptr,
                              ANet.IdentRelationCDTElement, false, &ATable, AErreurs);
}

} // namespace

void TNetExecutionQCM::ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetExecutionQCM &ANet,
                                          TypeExecutionQCM &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    AArticle.Parametres = ANet.Parametres;
    AArticle.DureeMaxQCM = ANet.DureeMaxQCM;
}

// Mirrors the reading field by field, so a field added to one direction must be added to the other
// or it is lost on a round trip.
void TNetExecutionQCM::ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeExecutionQCM &AArticle,
                                        TypeNetExecutionQCM &ANet, uint8_t, uint32_t) {
    ANet.Ident = AArticle.Ident;
    ANet.DateDebutPublication = AArticle.DateDebutPublication;
    ANet.DateFinPublication = AArticle.DateFinPublication;
    ANet.ModeQuestionnaire = AArticle.ModeQuestionnaire;
    ANet.Parametres = AArticle.Parametres;
    ANet.ModeCorrection = AArticle.ModeCorrection;
    ANet.DureeMaxQCM = AArticle.DureeMaxQCM;
    ANet.NombreQuestionsSoumises = AArticle.NombreQuestionsSoumises;
    ANet.PublierCorrige = AArticle.PublierCorrige;
    const TBaseViVur *b = BaseViVur();
    ANet.IdentQCM =
        TraduireNumeroEnIdent(b ? b->XiQCM : nullptr, AArticle.NumeroQCM, true, this, AErreurs);
    ANet.IdentDevoir = TraduireNumeroEnIdent(b ? b->XrEverer : nullptr, AArticle.NumeroDevoir,
                                             false, this, AErreurs);
    ANet.IdentRelationCDTElement =
        TraduireNumeroEnIdent(b ? b->XiRelationCahierDeTexteElement : nullptr,
                              AArticle.NumeroRelationCDTElement, false, this, AErreurs);
}

void TNetExecutionQCMAvant26_0_0::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                     const TypeNetExecutionQCMAvant26_0_0 &ANet,
                                                     TypeExecutionQCM &AArticle, uint8_t) {
    LireCommun(*this, AErreurs, ANet, AArticle);
    // The old double goes straight into the Valeur of the duration, with no conversion of unit.
    AArticle.DureeMaxQCM.Valeur = ANet.DureeMaxQCM;
    TypeParametresQCM p;
    // Pairs each old Boolean with its member of the set. With only AutoriserLaNavigation and
    // RessentiRepondant true, p ends up holding PQCM_AutoriserLaNavigation and
    // PQCM_RessentiRepondant.
    const std::pair<bool, TypeParametreQCM> drapeaux[] = {
        {ANet.AutoriserLaNavigation, PQCM_AutoriserLaNavigation},
        {ANet.MelangerLesQuestions, PQCM_MelangerLesQuestions},
        {ANet.MelangerLesReponses, PQCM_MelangerLesReponses},
        {ANet.RessentiRepondant, PQCM_RessentiRepondant},
        {ANet.AccepterLesReponsesIncompletes, PQCM_AccepterLesReponsesIncompletes},
        {ANet.TolererDesReponsesFausses, PQCM_TolererDesReponsesFausses}};
    for (const auto &[present, parametre] : drapeaux)
        if (present) p.Inclure(parametre);
    AArticle.Parametres = p;
}

TNetXi *TInstanciateurExecutionQCM::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    // A base of version 25 gets the layout with separate Booleans, one of version 26 the current
    // one.
    return ABase.CreerNetTable(ChoisirForme(ABase.VersionBase(),
                                            {{{26}, ClasseNetXi<TNetExecutionQCMAvant26_0_0>()}},
                                            ClasseNetXi<TNetExecutionQCM>()),
                               TXiExecutionQCM::ClassType(), QStringLiteral("EXECUTIONQCM"),
                               TypeVersion{24, 0, 0}, ATaille, AOption, false);
}
