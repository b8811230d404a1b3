/*
 * Checks that the table of time labels has the size implied by the number of places per day, and
 * has it rebuilt when it does not. Initialiser registers the check, whose Tester compares the
 * counts and whose Corriger calls the time-label service and then decides whether a new test is
 * worthwhile. Session time slots get a reference corrector keyed on their session number.
 */
#include "verify/calendrier/VerificateursHoraires.h"

#include "verify/contrats/ServiceLibelleHoraireVerifie.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/LibelleHoraire.h"
#include "school/parametres/ParametresGrille.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateursHoraires, RS_Incoherent,
              "Nombre articles libelles horaires incohérent avec le nombre de places par jour")

namespace {

// 08:00, as a fraction of a day.
constexpr TDateTime KDebutJournee = 1.0 / 3.0;

// The cast is unchecked: these verifiers must run on a TBaseViVur. The reference is mutable even
// though the verifier is const, which Corriger needs.
TBaseViVur &Base(const TVerificationTable &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

} // namespace

void TVerificateurLibelleHoraire::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurLibelleHoraire::AjouterVerificateurs() {
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurCoherencePlacesParJour>().get()));
}

void TVerificateurCoherencePlacesParJour::Tester(TPtr<IErreur> &AErreur,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = Base(*this);
    // With 10 places per day, (10 + 1) * 2 = 22 labels are expected; 20 or 24 would both be
    // reported.
    if (uint32_t(base.XiLibelleHoraire->NombreArticles()) !=
        NombreAttendu(base.ParametresGrille->GetPlacesParJour()))
        AErreur = GenerationErreurStandard(TexteVerificateur(VerificateursHoraires_RS_Incoherent));
}

void TVerificateurCoherencePlacesParJour::Corriger(TPtr<IErreur> &AErreur,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = Base(*this);
    const TPtr<IServiceLibelleHoraireVerifie> service =
        ServiceDeCorrection<IServiceLibelleHoraireVerifie>(
            base, QStringLiteral("IServiceLibelleHoraireVerifie"), AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    const int32_t avant = base.XiLibelleHoraire->NombreArticles();
    service->InitialiserParDefaut(KDebutJournee);
    // The count is read before and after the rebuild because the service returns no result here.
    // Going from 20 to 22 leaves the retest setting alone; staying at 20 turns it off.
    if (base.XiLibelleHoraire->NombreArticles() == avant) AOptions.SetReverifier(false);
}

void TVerificateurHoraireSession_Base::AjouterVerificateurs() {
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(QStringLiteral("NumeroSession")));
}

void TVerificateurHoraireSession::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}
