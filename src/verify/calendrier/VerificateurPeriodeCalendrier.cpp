/*
 * Checks the calendar periods, beyond their references, in three ways: a period belongs to at
 * least one calendar, its weeks lie within the year, and it has at least one week. The first two
 * skip the predefined whole-year period and leave the correction to their base class. The third
 * applies to every period and corrects in two steps: it deletes the period through a service and
 * asks for a new test, then gives up if the period is still found empty.
 */
#include "verify/calendrier/VerificateurPeriodeCalendrier.h"

#include "verify/contrats/ServicesPeriodesSequencesVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurPeriodeCalendrier, RS_SansCalendrier,
              "Aucun calendrier n'existe pour le Periode numéro ")
TAV_RESSOURCE(VerificateurPeriodeCalendrier, RS_HorsAnnee,
              "Domaine hors année scolaire pour la Periode numéro ")
TAV_RESSOURCE(VerificateurPeriodeCalendrier, RS_Vide,
              "Domaine vide pour la période calendrier numéro ")
TAV_RESSOURCE(VerificateurPeriodeCalendrier, RS_Suppression,
              "Suppression de la periode calendrier ")
TAV_RESSOURCE(VerificateurPeriodeCalendrier, RS_SuppressionImpossible,
              "Correction/Suppression impossible de la periode calendrier ")

namespace {

QString TextePeriode(const TChaineRessource &AChaine, uint32_t ANumero) {
    return TexteVerificateur(AChaine) + QString::number(ANumero);
}

// The period of ANumero, unless it is the whole year, which the first two checks exempt.
const TypePeriodeCalendrier *PeriodeNonPredefinie(const TBaseViVur &ABase, uint32_t ANumero) {
    const TXiPeriodeCalendrier &periodes = *ABase.XiPeriodeCalendrier;
    // Null stands for both the predefined period and a number with no row, so callers exempt the
    // two with one test.
    return ANumero == periodes.NumeroPeriodePredefinie() ? nullptr : periodes.Get(ANumero);
}

} // namespace

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurPeriodeCalendrier)
TAV_INITIALISER_VERIFICATEUR(TVerificateurPeriodeCalendrier)
void TVerificateurPeriodeCalendrier::AjouterVerificateurs() {
    // The base adds the reference checks, which would be lost without this call.
    TVerificateurPeriodeCalendrier_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<
                               TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier>());
    AjouterVerificationArticle(NouvelleVerificationArticle<
                               TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire>());
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurDomainePeriodeDePeriodeCalendrier>());
}

void TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    // The calendars are looked up only for a period that is not exempt.
    if (PeriodeNonPredefinie(base, ANumero) &&
        base.XiRelationAlternancePeriodeCalendrierCalendrier->CalendriersDePeriode(ANumero)
            .IsEmpty())
        GenerationErreurStandard(
            AErreur, TextePeriode(VerificateurPeriodeCalendrier_RS_SansCalendrier, ANumero),
            ANumero);
}

void TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const TypePeriodeCalendrier *p = PeriodeNonPredefinie(base, ANumero);
    // The comparison is inclusion, not size. With a year of weeks 1 to 44, a period on weeks 40 to
    // 45 fails because of week 45 alone. An empty period is included in any year and passes here;
    // the next check catches it.
    if (p && !(p->DomainePeriode <= base.RequetesDomaines->DomaineAnnee()))
        GenerationErreurStandard(
            AErreur, TextePeriode(VerificateurPeriodeCalendrier_RS_HorsAnnee, ANumero), ANumero);
}

void TVerificateurDomainePeriodeDePeriodeCalendrier::Tester(TPtr<IErreur> &AErreur,
                                                            uint32_t ANumero,
                                                            TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Read straight from the table, without the exemption, so an empty whole-year period is
    // reported too.
    const TypePeriodeCalendrier *p = BaseViVur()->XiPeriodeCalendrier->Get(ANumero);
    if (p && p->DomainePeriode.EstVide())
        GenerationErreurStandard(
            AErreur, TextePeriode(VerificateurPeriodeCalendrier_RS_Vide, ANumero), ANumero);
}

void TVerificateurDomainePeriodeDePeriodeCalendrier::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // A second correction means the period was still empty after the deletion. Trying again would
    // repeat the same call, so the correction stops and says that it failed.
    if (AOptions.NombreCorrections > 1) {
        AOptions.SetArret(true);
        AErreur = NouvelleErreur(
            TextePeriode(VerificateurPeriodeCalendrier_RS_SuppressionImpossible, ANumero));
        return;
    }
    const TPtr<IServicePeriodeCalendrierVerifiee> service =
        ServiceDeCorrection<IServicePeriodeCalendrierVerifiee>(
            *BaseViVur(), QStringLiteral("IServicePeriodeCalendrierVerifiee"), AErreur);
    // Without the service nothing is deleted, and AErreur stays as the lookup left it.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    service->Supprimer(ANumero);
    // Reports the deletion as done; the new test requested next is what confirms it.
    AErreur = NouvelleErreur(TextePeriode(VerificateurPeriodeCalendrier_RS_Suppression, ANumero));
    AOptions.SetReverifier(true);
}
