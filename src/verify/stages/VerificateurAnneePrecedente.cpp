/*
 * Checks that the label of a previous-year article is built from the years of its first and last
 * dates, and replaces the article when it is not. Tester works out the expected label and leaves
 * it in FLibelleAttendu; Corriger relies on that value, so both must run on the same object, in
 * that order and for the same number. The correction goes through a service, which deletes the
 * article and creates it again from a corrected copy.
 */
#include "verify/stages/VerificateurAnneePrecedente.h"

#include "verify/contrats/ServiceAnneePrecedente.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/stages/AnneePrecedente.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/dates/Calendrier.h"
#include "core/socle/ChaineRessource.h"

#include <exception>

TAV_RESSOURCE(VerificateurAnneePrecedente, RS_Absent, "L'article n'est pas présent dans la base")
TAV_RESSOURCE(VerificateurAnneePrecedente, RS_Libelle,
              "Le libellé ne correspond aux dates renseignées")
TAV_RESSOURCE(VerificateurAnneePrecedente, RS_Impossible,
              "Mise en conformité du libellé impossible")

void TVerificateurAnneePrecedente::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurAnneePrecedente::AjouterVerificateurs() {
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurLibelleAnneePrecedente>());
}

void TVerificateurAnneePrecedente::VerifierConcordanceLibelleAnnee(TBaseViVur &ABase,
                                                                   TPtr<IErreur> &AResultat) {
    // Applies the label check alone, on an instance of its own, so it shares no expected label
    // with the registered check.
    TVerificateurTable::CorrigerUnitaire<TVerificateurAnneePrecedente>(
        &ABase, ABase.XiAnneePrecedente,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurLibelleAnneePrecedente>().get())},
        AResultat);
}

void TVerificateurLibelleAnneePrecedente::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Clearing first keeps the label of an earlier article from reaching Corriger when this one is
    // absent or correct.
    FLibelleAttendu.clear();
    const TypeAnneePrecedente *annee = BaseViVur()->XiAnneePrecedente->Get(ANumero);
    if (!annee) {
        GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurAnneePrecedente_RS_Absent),
                                 ANumero);
        return;
    }
    // Dates in September 2023 and August 2024 give "2023-2024"; two dates in 2024 give
    // "2024-2024".
    const QString attendu = QStringLiteral("%1-%2")
                                .arg(TMethodesCalendrier::Annee(annee->PremiereDate))
                                .arg(TMethodesCalendrier::Annee(annee->DerniereDate));
    if (attendu == annee->Libelle) return;
    FLibelleAttendu = attendu;
    GenerationErreurStandard(AErreur, TexteVerificateur(VerificateurAnneePrecedente_RS_Libelle),
                             ANumero);
}

void TVerificateurLibelleAnneePrecedente::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    if (FLibelleAttendu.isEmpty()) return;
    // Set ahead of the attempts, so it holds even when no service is obtained or the label is
    // taken.
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TXiAnneePrecedente &annees = *base.XiAnneePrecedente;
    const TypeAnneePrecedente *lue = annees.Get(ANumero);
    if (!lue) return;
    const TPtr<IServiceAnneePrecedente> service = ServiceDeCorrection<IServiceAnneePrecedente>(
        base, QStringLiteral("IServiceAnneePrecedente"), AErreur);
    if (!service) return;
    const auto impossible = [&] {
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurAnneePrecedente_RS_Impossible));
    };
    const uint32_t tenant = annees.AnneeDeLibelle(FLibelleAttendu);
    // Refused before anything is deleted: if article 4 expects "2023-2024" and article 9 already
    // holds it, both stay as they are. Finding the article itself is no conflict.
    if (tenant != 0 && tenant != ANumero) {
        impossible();
        return;
    }
    // The copy is taken before the deletion because lue points at the article about to be removed;
    // the other fields carry over unchanged.
    TypeAnneePrecedente annee = *lue;
    annee.Libelle = FLibelleAttendu;
    try {
        service->Supprimer(ANumero);
        uint32_t cree = 0;
        service->CreerSurModele(annee, cree);
    } catch (const std::exception &) {
        impossible();
    }
}
