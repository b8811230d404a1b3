/*
 * Finds the root folders of a progression whose order is still 0 and places each one after the
 * last folder of its progression. The table verifier first declares the correction for a lost
 * progression, then adds this check, which works folder by folder. Tester writes an error naming
 * the progression and the folder, and Corriger asks a service for the new order. Corriger reads
 * the last order from the table at each call, so it needs no state from Tester.
 */
#include "verify/cahierdetextes/VerificateurDossierProgression.h"

#include "verify/contrats/ServicesCahierDeTexteVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "queries/cahierdetextes/RequetesVisuCahierDeTexte.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/DossierProgression.h"
#include "school/cahierdetextes/Progression.h"
#include "school/cahierdetextes/RelationDossierProgression.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <exception>

TAV_RESSOURCE(VerificateurDossierProgression, RS_OrdreNonAssigne, "Progression %s - Dossier %s")
TAV_RESSOURCE(VerificateurDossierProgression, RS_OrdreNonModifie,
              "Ordre du dossier de la progression non modifié")

void TVerificateurDossierProgression_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroProgression")));
}

void TVerificateurDossierProgression::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDossierProgression::AjouterVerificateurs() {
    TVerificateurDossierProgression_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDossierProgressionRacineOrdreNonAssigne>());
}

// Runs the order check alone, without the reference correction that the full verifier declares.
void TVerificateurDossierProgression::VerifierDossierProgressionRacineOrdreNonAssigne(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDossierProgression>(
        &ABase, ABase.XiDossierProgression,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurDossierProgressionRacineOrdreNonAssigne>().get())},
        AResultat);
}

void TVerificateurDossierProgressionRacineOrdreNonAssigne::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiDossierProgression &dossiers = *base.XiDossierProgression;
    // An order of 0 means not assigned. A folder that is not a root is passed over even when its
    // order is 0.
    if (dossiers.GetOrdre(ANumero) != 0 || !base.XiRelationDossierProgression->EstRacine(ANumero))
        return;
    const uint32_t progression = dossiers.GetNumeroProgression(ANumero);
    // The display queries live above the school layer: a base without them names the
    // progression by its title, which is what they give without detail.
    const QString titre =
        base.RequetesVisuCahierDeTexte
            ? base.RequetesVisuCahierDeTexte->StrTitreProgression(progression, false)
            : base.XiProgression->GetExistant(progression).Titre;
    // The folder's number goes with the error, which ties the finding to that one record.
    GenerationErreurStandard(
        AErreur,
        Format(TexteVerificateur(VerificateurDossierProgression_RS_OrdreNonAssigne), titre,
               dossiers.GetTitre(ANumero)),
        ANumero);
}

void TVerificateurDossierProgressionRacineOrdreNonAssigne::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceDossierProgressionVerifie> service =
        ServiceDeCorrection<IServiceDossierProgressionVerifie>(
            base, QStringLiteral("IServiceDossierProgression"), AErreur);
    // The other folders need the same service, so its absence ends the loop instead of failing
    // again for each of them.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    const TXiDossierProgression &dossiers = *base.XiDossierProgression;
    // Read at each correction and not once per run. If the last order is 4, the first folder gets
    // 5, and a second one in the same progression gets 6 once the table holds that 5.
    const int32_t dernier = dossiers.DernierOrdre(dossiers.GetNumeroProgression(ANumero));
    try {
        service->ModifierOrdre(ANumero, dernier + 1, false);
    } catch (const std::exception &) {
        // The exception's own text is dropped for a fixed message tied to the folder, and the loop
        // stops. When the service succeeds nothing is written here, so unlike the orphan
        // detachments, a good correction leaves no report.
        GenerationErreurStandard(
            AErreur, TexteVerificateur(VerificateurDossierProgression_RS_OrdreNonModifie), ANumero);
        AOptions.SetArret(true);
    }
}
