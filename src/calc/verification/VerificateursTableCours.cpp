/*
 * Deletes a course found faulty by a check, and keeps the week A and week B cycles from
 * overlapping. Deletion goes through the services and hands back a text, which the shared
 * correction puts in AErreur whether the deletion worked or was refused. The frequency check works
 * in two steps on one object: Tester stores the common cycles in FDomaineCommun, and Corriger
 * relies on that stored value, so Tester has to run first.
 */
#include "calc/verification/VerificateursTableCours.h"

#include "calc/analyse/CoursComplexe.h"
#include "calc/contrats/AccesServices.h"
#include "calc/contrats/ServicesCoursAnnexes.h"
#include "calc/contrats/ServicesVerificationCours.h"
#include "calc/verification/OutilsVerificationCours.h"

#include "school/base/BaseViVur.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

// The arguments given to Format must follow the order of the placeholders: RS_SuppressionConseil
// takes the council first and the course second.
TAV_RESSOURCE(VerificateursTableCours, RS_Suppression, "Suppression du cours %d")
TAV_RESSOURCE(VerificateursTableCours, RS_SuppressionConseil,
              "Suppression du conseil de classe %d rattache au cours %d")
TAV_RESSOURCE(VerificateursTableCours, RS_EchecSuppression,
              "Echec à la suppression du cours %d : %s")
TAV_RESSOURCE(VerificateursTableCours, RS_DomaineFrequences,
              "Erreur domaine fréquences : %s est à la fois Qz1 et Qz2")
TAV_RESSOURCE(VerificateursTableCours, RS_Depositionne,
              "La correction dépositionne des cours. Faire celle-ci à la main")
TAV_RESSOURCE(VerificateursTableCours, RS_FrequencesCorrigees,
              "Correction domaine fréquences : %s est passé en Qz1 uniquement")

QString SupprimerCoursVerification(TBaseViVur &ABase, uint32_t ANumeroCours) {
    // Reading the course is inside the try as well, so a std::exception from the lookup also ends
    // as the refusal text and does not reach the caller.
    try {
        const TypeCours &cours = ABase.XiCours->GetExistant(ANumeroCours);
        // 0 stands for no council. A council course that has lost its council therefore falls
        // through to the plain course deletion below.
        const uint32_t conseil = cours.StatutCours == ConseilDeClasse
                                     ? ABase.XiConseilDeClasse->ConseilDuCours(ANumeroCours)
                                     : 0;
        if (conseil) {
            AccesServiceDeBase<IServiceSuppressionConseilDeClasse>(ABase)->Supprimer(conseil);
            return Format(TexteVerification(VerificateursTableCours_RS_SuppressionConseil), conseil,
                          ANumeroCours);
        }
        AccesServiceDeBase<IServiceCoursVerificateur>(ABase)->SupprimerCours(
            TypeDateEffet::MakeAnnuel, ANumeroCours, 3);
        return Format(TexteVerification(VerificateursTableCours_RS_Suppression), ANumeroCours);
    } catch (const std::exception &e) {
        return Format(TexteVerification(VerificateursTableCours_RS_EchecSuppression), ANumeroCours,
                      MessageExceptionVerification(e));
    }
}

void TVerificationCoursCorrectionSuppression::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                       TOptionsVerificationArticle &AOptions) {
    // AErreur is filled on success too, since the text is the only trace of what was done.
    AErreur = GenerationErreurStandard(SupprimerCoursVerification(*BaseViVur(), ANumero));
    AOptions.Relancer = false;
}

// --- TVerificateurDomaineFrequence ---

TBaseViVur &TVerificateurDomaineFrequence::Base() const {
    return *static_cast<TBaseViVur *>(BaseXi());
}

void TVerificateurDomaineFrequence::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    TParametresAnnee &annee = *Base().ParametresAnnee;
    // The product is the intersection: with Qz1 = {1, 3} and Qz2 = {2, 3}, the common part is {3}.
    FDomaineCommun = annee.GetDomaineFrequence(TypeFrequencePlace::QZ1) *
                     annee.GetDomaineFrequence(TypeFrequencePlace::QZ2);
    if (!FDomaineCommun.EstVide())
        AErreur = GenerationErreurStandard(
            Format(TexteVerification(VerificateursTableCours_RS_DomaineFrequences),
                   FDomaineCommun.ToString()));
}

void TVerificateurDomaineFrequence::Corriger(TPtr<IErreur> &AErreur,
                                             TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.Relancer = false;
    // Empty when the last test found nothing, or when no test has run; no transaction is opened
    // then.
    if (FDomaineCommun.EstVide()) return;
    TBaseViVur &b = Base();
    const TPtr<ITransactionBase> transaction = b.DebuterTransaction(false);
    try {
        TParametresAnnee &annee = *b.ParametresAnnee;
        const TypeDomaine qz1 = annee.GetDomaineFrequence(TypeFrequencePlace::QZ1);
        // Only week B gives up the shared cycles. With Qz1 = {1, 3} and Qz2 = {2, 3}, Qz1 is
        // passed unchanged and Qz2 becomes {2}.
        const TypeDomaine qz2 = annee.GetDomaineFrequence(TypeFrequencePlace::QZ2) - FDomaineCommun;
        TCardinalDynArray depositionnes;
        AccesServiceGestionFrequences(b)->AffecterDomainesFrequences(TypeDateEffet::MakeAnnuel, qz1,
                                                                     qz2, true, depositionnes);
        // The service has already applied the change when it lists the unplaced courses, so the
        // rollback is what puts the old frequencies back.
        if (!depositionnes.isEmpty()) {
            transaction->Rollback();
            AErreur = GenerationErreurStandard(
                TexteVerification(VerificateursTableCours_RS_Depositionne));
            return;
        }
        transaction->Commit();
    } catch (...) {
        // The exception may come once the transaction is closed, for instance from building the
        // report after the rollback, hence the test before rolling back.
        if (transaction->EstOuverte()) transaction->Rollback();
        throw;
    }
    AErreur = GenerationErreurStandard(
        Format(TexteVerification(VerificateursTableCours_RS_FrequencesCorrigees),
               FDomaineCommun.ToString()));
}
