/*
 * Checks the public holidays and corrects those that fail. Three row checks compare the start and
 * end dates with the school year and with each other, and leave the correction to their base
 * class. The fourth looks for cancellations and substitute courses under the holiday and keeps
 * what it finds in two members that its correction reads, so a correction must follow a test of
 * the same holiday. That correction has two stages, chosen by the number of corrections: first
 * remove the adjustments and ask for a new test, then, if that was not enough, remove the holiday
 * itself.
 */
#include "verify/calendrier/VerificateurJourFerie.h"

#include "verify/contrats/ServicesJoursFeriesVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/requetes/RequetesSubstituts.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurJourFerie, RS_Debut, "DateDebut incorrect pour le JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_Fin, "DateFin incorrect pour le JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_DebutFin,
              "DateDebut > DateFin incorrect pour le JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_Amenagements,
              "Amenagements à la semaine sous le jour férié numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_SuppressionAmenagements,
              "Supression cours de subsitution et annulations sous le jour férié numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_SuppressionJourFerie, "Suppression du JourFerie numéro ")
TAV_RESSOURCE(VerificateurJourFerie, RS_AvecDepositionnement, " avec dépositionnement de cours.")

namespace {

// The last day a holiday may touch is the first date plus this many days.
constexpr double KJoursAnnee = 364;

// Both bounds are accepted. With a first date of 1000, the dates 1000 to 1364 pass, which makes
// 365 days, while 999 and 1365 are outside. The year's own last date is not consulted.
bool HorsAnnee(const TBaseViVur &ABase, TDateTime ADate) {
    const TDateTime premiere = ABase.ParametresAnnee->GetPremiereDate();
    return ADate < premiere || ADate > premiere + KJoursAnnee;
}

void Signaler(TVerificationArticle &AVerification, TPtr<IErreur> &AErreur,
              const TChaineRessource &ATexte, uint32_t ANumero) {
    AVerification.GenerationErreurStandard(
        AErreur, TexteVerificateur(ATexte) + QString::number(ANumero), ANumero);
}

} // namespace

void TVerificateurJourFerie::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

// The three date checks are added ahead of the adjustments check, which uses the two dates as a
// range.
void TVerificateurJourFerie::AjouterVerificateurs() {
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDateDebutDeJourFerie>());
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurDateFinDeJourFerie>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDateDebutEtFinDeJourFerie>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurPasDAmenagementsALaSemaineSousJourFerie>());
}

void TVerificateurDateDebutDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                               TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    // A number with no row gives no error, here and in the other tests.
    if (j && HorsAnnee(*BaseViVur(), j->DateDebut))
        Signaler(*this, AErreur, VerificateurJourFerie_RS_Debut, ANumero);
}

void TVerificateurDateFinDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    if (j && HorsAnnee(*BaseViVur(), j->DateFin))
        Signaler(*this, AErreur, VerificateurJourFerie_RS_Fin, ANumero);
}

void TVerificateurDateDebutEtFinDeJourFerie::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                    TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TypeJourFerie *j = BaseViVur()->XiJourFerie->Get(ANumero);
    // Equal dates pass, so a holiday may last a single day.
    if (j && j->DateDebut > j->DateFin)
        Signaler(*this, AErreur, VerificateurJourFerie_RS_DebutFin, ANumero);
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Tester(TPtr<IErreur> &AErreur,
                                                                  uint32_t ANumero,
                                                                  TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (!FAnnulations) {
        FAnnulations = std::make_unique<TAssociationCardinalDomaine>();
        FSubstituts = std::make_unique<TAssociationCardinalDomaine>();
    }
    // The same object tests one holiday after another. Without this emptying, the findings of the
    // previous holiday would be reported, and then corrected, under this one.
    FAnnulations->Vider();
    FSubstituts->Vider();
    const TBaseViVur &base = *BaseViVur();
    const TypeJourFerie *j = base.XiJourFerie->Get(ANumero);
    // Returning after the emptying leaves nothing from an earlier holiday for a correction to act
    // on.
    if (!j) return;
    // Fills both collections in one query, limited to cancellations by absence or by hand between
    // the holiday's two dates.
    base.RequetesSubstituts->CollecterNonAssuresEntreDates(
        nullptr, FAnnulations.get(), FSubstituts.get(),
        TypeCausesAnnulationCours{cacAbsence, cacManuelle}, j->DateDebut, j->DateFin);
    // A substitute standing for a history course is the history's, not an adjustment.
    for (const TypeCardinalDomaine &s : FSubstituts->Associations())
        for (const uint32_t normal :
             base.XiRelationCoursSubstitut->CoursNormauxDuSubstitutSurDomaine(s.Numero, s.Domaine))
            if (const TypeCours *c = base.XiCours->Get(normal);
                c && c->StatutCours == EnseignementHistorique) {
                // One history course is enough: the substitute is withdrawn over the full domain,
                // not just the weeks examined, so its other normal courses need no look.
                FSubstituts->RetirerDomaine(s.Numero, DomainePlein);
                break;
            }
    // Counted after the history substitutes are withdrawn, so a holiday with only those passes.
    if (FAnnulations->Count() + FSubstituts->Count() > 0)
        Signaler(*this, AErreur, VerificateurJourFerie_RS_Amenagements, ANumero);
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    TPtr<IServiceParametresConfiguration> configuration;
    TPtr<IServiceSubstitutVerifie> substituts;
    TPtr<IServiceJourFerieVerifie> feries;
    // The count is 1 on the first correction of this holiday; any other value leads to the removal
    // of the holiday.
    const bool premiere = AOptions.NombreCorrections == 1;
    configuration = ServiceDeCorrection<IServiceParametresConfiguration>(
        base, QStringLiteral("IServiceParametresConfiguration"), AErreur);
    // Only the service needed by the current stage is looked up. If the configuration service is
    // missing, both others stay null, so the single test below covers either failure before
    // anything is changed.
    if (configuration) {
        if (premiere)
            substituts = ServiceDeCorrection<IServiceSubstitutVerifie>(
                base, QStringLiteral("IServiceSubstitutVerifie"), AErreur);
        else
            feries = ServiceDeCorrection<IServiceJourFerieVerifie>(
                base, QStringLiteral("IServiceJourFerieVerifie"), AErreur);
    }
    if (!substituts && !feries) {
        AOptions.SetArret(true);
        return;
    }
    // A copy, so the dates used below do not depend on the table's row while the services change
    // the data. The row must exist, which the test established before reporting.
    const TypeJourFerie j = *base.XiJourFerie->Get(ANumero);
    // Locked weeks would refuse the changes of their courses.
    const TypeDomaine verrou = base.ParametresConfiguration->GetDomaineVerrouCycles();
    // The old locked domain is saved just above, since an empty domain now replaces it. Every way
    // out of the block below must put it back.
    configuration->ModifierDomaineVerrouillageCycles(TypeDomaine());
    try {
        if (premiere) {
            // Works on the collections filled by the last test, without searching again.
            substituts->SupprimerCoursDeSubstitutionEtAnnulations({}, FAnnulations->Associations());
            substituts->TransformerCoursDeSubstitutionEnExceptionnels(FSubstituts->Associations());
            AErreur =
                NouvelleErreur(TexteVerificateur(VerificateurJourFerie_RS_SuppressionAmenagements) +
                               QString::number(ANumero));
            // The new test decides what follows: a clean result ends the matter, while a new error
            // brings a second correction, which takes the other branch.
            AOptions.SetReverifier(true);
        } else {
            AOptions.SetArret(true);
            const TypeIntervalDateTime intervalle[] = {
                TypeIntervalDateTime(j.DateDebut, j.DateFin)};
            // The result tells whether courses lost their place, and only serves to complete the
            // message.
            const bool depositionnes = feries->ModifierLesDatesFeriees(
                TypeDateEffet{}, intervalle, {}, false, false, false, false, {});
            AErreur = NouvelleErreur(
                TexteVerificateur(VerificateurJourFerie_RS_SuppressionJourFerie) +
                QString::number(ANumero) +
                (depositionnes ? TexteVerificateur(VerificateurJourFerie_RS_AvecDepositionnement)
                               : QString()));
        }
    } catch (...) {
        // Restores the lock before passing the exception on; otherwise a failed correction would
        // leave the cycles unlocked.
        configuration->ModifierDomaineVerrouillageCycles(verrou);
        throw;
    }
    configuration->ModifierDomaineVerrouillageCycles(verrou);
}
