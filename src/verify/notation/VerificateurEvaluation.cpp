/*
 * Checks evaluation rows: lost references are handled field by field, then one row check makes
 * sure the evaluation does not stand on a sub-service or a missing service. Tester reads the
 * stored row and reports; CorrigerArticle only changes the field in the record it is handed. The
 * new service comes from the same climb as the one used for homework.
 */
#include "verify/notation/VerificateurEvaluation.h"

#include "verify/notation/VerificateurDevoir.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/Service.h"
#include "school/notation/Evaluation.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"

// Ends with a blank because the evaluation's number is appended to it, not formatted into it.
TAV_RESSOURCE(VerificateurEvaluation, RS_SousService, "Sous-Service associé à l'évaluation numéro ")

void TVerificateurEvaluation_Base::AjouterVerificateurs() {
    for (const char16_t *champ :
         {u"NumeroIndividu", u"NumeroService", u"NumeroRessource", u"NumeroMatiere",
          u"NumeroPeriodeNotation", u"NumeroFichierExterneDocJoint"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroNivAcqParDefaut"), 0));
}

void TVerificateurEvaluation::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurEvaluation::AjouterVerificateurs() {
    TVerificateurEvaluation_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurServiceDEvaluation>());
}

void TVerificateurServiceDEvaluation::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TypeEvaluation *evaluation = base.XiEvaluation->Get(ANumero);
    // An evaluation without service is accepted. This also lets a repaired row pass the next test
    // when the repair had to put 0.
    if (!evaluation || evaluation->NumeroService == 0) return;
    const TypeService *service = base.XiService->Get(evaluation->NumeroService);
    // A missing service and a sub-service give the same message, since both are repaired in the
    // same way.
    if (!service || service->GenreService == GS_SousMatiere)
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateurEvaluation_RS_SousService) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurServiceDEvaluation::CorrigerArticle(void *ARecord) {
    auto &evaluation = *static_cast<TypeEvaluation *>(ARecord);
    // A sub-service 31 under 30, where 30 is its own father, becomes 30; if 31 no longer exists
    // the field becomes 0. The record must be an evaluation, as the cast does not check it.
    evaluation.NumeroService = ServiceRacineVerifie(*BaseViVur(), evaluation.NumeroService);
}
