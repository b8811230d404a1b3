#include "verify/notation/VerificateurRelationDevoirService.h"

#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/enseignements/Service.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"
#include "school/requetes/RequetesEleve.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurRelationDevoirService, RS_ServiceIncoherent, "NumeroService incohérent")
TAV_RESSOURCE(VerificateurRelationDevoirService, RS_ModificationEffectuee,
              "Modification article effectuée")

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
    for (const char16_t *champ : {u"NumeroDevoir", u"NumeroService"})
        DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QString::fromUtf16(champ)));
    DeclarerCorrecteurReference(
        Creer<TCorrecteurModification>(QStringLiteral("NumeroPeriodeNotationSecondaire"), 0));
}

void TVerificateurRelationDevoirService::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
    TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurServiceRelationDevoirService>());
}

void TVerificateurServiceRelationDevoirService::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FService = 0;
    TBaseViVur &base = *BaseViVur();
    const TypeRelationDevoirService *relation = base.XiRelationDevoirService->Get(ANumero);
    if (!relation || !base.XiService->Existe(relation->NumeroService)) return;
    const TypeDevoir *devoir = base.XrEverer->Get(relation->NumeroDevoir);
    const TypeService &service = base.XiService->GetExistant(relation->NumeroService);
    if (devoir) {
        const uint32_t attendu = service.EstServicePartie()
                                     ? base.XiService->NumeroServicePere(relation->NumeroService)
                                     : relation->NumeroService;
        if (devoir->NumeroService == attendu) return;
        const TCardinalDynArray eleves = base.XiNoteDEleve->ElevesDeDevoir(relation->NumeroDevoir);
        const bool groupe = service.NumeroGroupe != 0;
        bool tous = true;
        for (const uint32_t e : eleves)
            tous = tous && (groupe ? base.RequetesEleve->EstEleveDansGroupeALaDate(
                                         e, service.NumeroGroupe, devoir->DateDevoir)
                                   : base.RequetesEleve->EstEleveDansClasseALaDate(
                                         e, service.NumeroClasse, devoir->DateDevoir));
        if (tous) FService = attendu;
    }
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationDevoirService_RS_ServiceIncoherent),
        ANumero);
}

void TVerificateurServiceRelationDevoirService::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                         TOptionsVerificationArticle &AOptions) {
    if (FService == 0) {
        TVerificationArticleVuzCorrectionSuppression::Corriger(AErreur, ANumero, AOptions);
        return;
    }
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceDevoir> service =
        ServiceDeCorrection<IServiceDevoir>(base, QStringLiteral("IServiceDevoir"), AErreur);
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->ModifierService(base.XiRelationDevoirService->GetExistant(ANumero).NumeroDevoir,
                             FService, false);
    GenerationErreurStandard(
        AErreur, TexteVerificateur(VerificateurRelationDevoirService_RS_ModificationEffectuee),
        ANumero);
    AOptions.SetReverifier(true);
}
