/*
 * Checks the rows of the internship follow-up table. References that need no special reading are
 * declared by field name, with deletion or zero as the remedy. The letter model and the author
 * have checks of their own, because some of their values are valid without naming a row, or depend
 * on a second field. For these two, Tester only reads and reports, and CorrigerArticle changes the
 * record it is given, with no service called here.
 */
#include "verify/stages/VerificateurSuiviStage.h"

#include "school/base/BaseViVur.h"
#include "school/stages/SuiviStage.h"
#include "school/viescolaire/LettreType.h"

#include "data/verification/CorrecteurArticle.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurSuiviStage, RS_LettreType, "NumeroLettreType incorrect")
TAV_RESSOURCE(VerificateurSuiviStage, RS_Individu, "Numero Individu non reference")

void TVerificateurSuiviStage_Base::AjouterVerificateurs() {
    const auto suppression = [this](const char16_t *AChamp) {
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(AChamp)));
    };
    const auto aZero = [this](const char16_t *AChamp) {
        DeclarerCorrecteurReference(Creer<TCorrecteurModification>(QString::fromUtf16(AChamp), 0));
    };
    // Only the internship and the subject take the follow-up with them; the references below can
    // be empty in a row that is kept.
    suppression(u"NumeroStage");
    suppression(u"NumeroObjetDossier");
    aZero(u"NumeroLieuDossier");
    aZero(u"NumeroSMSTypeEntreprise");
    aZero(u"NumeroMaitreDeStage");
    // Clears the number alone. The kind of person, GenreIndividu, is handled by the author check,
    // which rewrites both fields.
    aZero(u"NumeroIndividu");
}

void TVerificateurSuiviStage::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// Adds to the inherited correctors, which would be lost without the first call.
void TVerificateurSuiviStage::AjouterVerificateurs() {
    TVerificateurSuiviStage_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurLettreTypeDeSuiviStage>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreIndividuDeSuiviStage>());
}

void TVerificateurSuiviStage::VerifierReferenceIndividu(TBaseViVur &ABase,
                                                        TPtr<IErreur> &AResultat) {
    VerifierUnitaire<TVerificateurSuiviStage, TVerificateurGenreIndividuDeSuiviStage>(
        ABase, ABase.XiSuiviStage, AResultat);
}

void TVerificateurLettreTypeDeSuiviStage::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeSuiviStage *s = base.XiSuiviStage->Get(ANumero);
    // The special values are ruled out before the table is asked, since neither has a row there: 0
    // and KLettreTypeSuiviStageTous pass at once, while a model 12 passes only if row 12 exists.
    if (!s || s->NumeroLettreType == 0 || s->NumeroLettreType == KLettreTypeSuiviStageTous ||
        base.XiLettreType->Existe(s->NumeroLettreType))
        return;
    GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurSuiviStage_RS_LettreType),
                             ANumero);
}

void TVerificateurLettreTypeDeSuiviStage::CorrigerArticle(void *ARecord) {
    static_cast<TypeSuiviStage *>(ARecord)->NumeroLettreType = 0;
}

void TVerificateurGenreIndividuDeSuiviStage::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypeSuiviStage *s = base.XiSuiviStage->Get(ANumero);
    if (!s) return;
    // The kind chooses the table in which the number is looked up, so the same number can be sound
    // for one kind and lost for another. A kind without a table passes whatever its number.
    const TXiClientServeur_ *personnes = base.XiDeGenreIndividuAuteur(s->GenreIndividu);
    if (!personnes || personnes->Existe(s->NumeroIndividu)) return;
    GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurSuiviStage_RS_Individu),
                             ANumero);
}

// Kind and number change together: a number set to 0 under the old kind would still be looked up
// in that kind's table at the next test.
void TVerificateurGenreIndividuDeSuiviStage::CorrigerArticle(void *ARecord) {
    auto &s = *static_cast<TypeSuiviStage *>(ARecord);
    s.GenreIndividu = GIA_Administratif;
    s.NumeroIndividu = 0;
}
