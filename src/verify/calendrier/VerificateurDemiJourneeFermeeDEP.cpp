/*
 * Checks that the closed half-days fall within the school year, bounds included, and has those
 * outside deleted. The table check registers a single whole-table check, which counts in one pass
 * the rows before and after the year and reports both counts in one error. Its correction does not
 * reuse the counts: it hands the year's two dates to a service that deletes everything outside
 * them in one call.
 */
#include "verify/calendrier/VerificateurDemiJourneeFermeeDEP.h"

#include "verify/contrats/ServiceGestionDEPVerifie.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/viescolaire/DemiJourneeFermeeDEP.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cmath>

TAV_RESSOURCE(VerificateurDemiJourneeFermeeDEP, RS_HorsAnnee,
              "des demi-journée fermées pour DEP existent en dehors de l'année scolaire : %d "
              "avant et %d après")
TAV_RESSOURCE(VerificateurDemiJourneeFermeeDEP, RS_Suppression,
              "Suppression des demi journée fermées DEP hors année scolaire")

namespace {

// The cast is unchecked: these checks must only be run on a school database.
TBaseViVur &BaseDEP(const TVerificationTable &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

// The year's first and last days as whole days: a half-day is stored on its day.
TDateTime PremierJourDEP(const TBaseViVur &ABase) {
    return std::floor(ABase.ParametresAnnee->GetPremiereDate());
}
TDateTime DernierJourDEP(const TBaseViVur &ABase) {
    return std::floor(ABase.ParametresAnnee->GetDerniereDate());
}

} // namespace

void TVerificateurDemiJourneeFermeeDEP::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDemiJourneeFermeeDEP::AjouterVerificateurs() {
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurDemiJourneeFermeeDansAnneeScolaire>().get()));
}

void TVerificateurDemiJourneeFermeeDansAnneeScolaire::Tester(TPtr<IErreur> &AErreur,
                                                             TOptionsVerificationArticle &) {
    // Cleared first, so a null error on return means that every half-day is inside the year.
    AErreur = nullptr;
    const TBaseViVur &base = BaseDEP(*this);
    const TDateTime premier = PremierJourDEP(base), dernier = DernierJourDEP(base);
    int32_t avant = 0, apres = 0;
    const TXiDemiJourneeFermeeDEP &table = *base.XiDemiJourneeFermeeDEP;
    for (const uint32_t n : table.TousLesNumeros()) {
        const TypeDemiJourneeFermeeDEP *d = table.Get(n);
        if (!d) continue;
        // Rounding down drops the time of day. With a last day of 200, a half-day at 200.5 becomes
        // 200 and still counts as inside.
        const TDateTime jour = std::floor(d->Date);
        if (jour < premier)
            ++avant;
        else if (jour > dernier)
            ++apres;
    }
    // One row on either side is enough, and the message gives both counts even when one is 0.
    if (avant != 0 || apres != 0)
        AErreur = GenerationErreurStandard(
            Format(TexteVerificateur(VerificateurDemiJourneeFermeeDEP_RS_HorsAnnee), avant, apres));
}

void TVerificateurDemiJourneeFermeeDansAnneeScolaire::Corriger(
    TPtr<IErreur> &AErreur, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // One call covers the whole table, so the stop is requested at once, whether or not the
    // service is then found.
    AOptions.SetArret(true);
    const TBaseViVur &base = BaseDEP(*this);
    const TPtr<IServiceGestionDEPVerifie> service = ServiceDeCorrection<IServiceGestionDEPVerifie>(
        base, QStringLiteral("IServiceGestionDEPVerifie"), AErreur);
    // AErreur is left as the service lookup set it.
    if (!service) return;
    service->SupprimerDemiJourneesFermeesHorsDates(base.ParametresAnnee->GetPremiereDate(),
                                                   base.ParametresAnnee->GetDerniereDate(),
                                                   OOT_ContinuerSiErreur);
    AErreur = GenerationErreurStandard(
        TexteVerificateur(VerificateurDemiJourneeFermeeDEP_RS_Suppression));
}
