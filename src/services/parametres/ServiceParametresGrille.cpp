/*
 * Changes the settings of the weekly grid and of the half-board through FParametres, the writable
 * view of the base's grid block. Plain setters store their value; others carry the change on to
 * the configuration, day, dispensation or exit-permission services. NotifierDefinition tells the
 * grid displays when the half-board or the shape of the day has changed. RealignerServices and
 * ReinitialiserDemiPension read their inputs back from the block, so the new period or flag must
 * be stored before they run. Operations made of several dependent steps hold them in a
 * transaction.
 */
#include "services/parametres/ServiceParametresGrille.h"

#include "services/contrats/ServicesAutourDesParametres.h"
#include "services/socle/ServiceBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/ServiceParametresConfiguration.h"

#include "school/base/BaseViVur.h"
#include "school/cours/JourDeCycle.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "data/base/ServicesBase.h"
#include "data/transactions/TransactionBase.h"

#include "core/dates/Calendrier.h"
#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/InvocateurMultiple.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <cmath>

TAV_RESSOURCE(ServiceParametresGrille, RS_ServiceDPInvalide,
              "Service de demi-pension %s hors des services 0 à 3")
TAV_RESSOURCE(ServiceParametresGrille, RS_JourSemaineInvalide,
              "Premier jour de la semaine %s hors des jours 1 à 7")
TAV_RESSOURCE(ServiceParametresGrille, RS_GrilleIncoherente,
              "Grille incohérente : %s places par jour pour %s places par séquence")

namespace {

// The loops and the check in Service follow this count, but the text of RS_ServiceDPInvalide
// spells out 0 to 3 and has to be changed with it.
constexpr uint32_t NombreServicesDP = 4;

} // namespace

// The base class is built before the members, so BaseViVur() can already be called when
// FParametres is initialised from it.
TServiceParametresGrille::TServiceParametresGrille(TListeProxiesServicesInvocables *AListeProxies,
                                                   TBaseXi *ABase)
    : TServiceDizudo(AListeProxies, ABase),
      FParametres(Interroger<IParametresGrilleRW>(BaseViVur()->ParametresGrille)) {}

void TServiceParametresGrille::DefinirProxies() {
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocableAuto<IServiceParametresGrille>(), TypesClientsServicesMetier, false));
}

// Turns the caller's service number into the signed index that the block's accessors take. Because
// the parameter is unsigned, a negative number converted on the way in becomes a huge one and is
// refused as well.
int32_t TServiceParametresGrille::Service(uint32_t AService) {
    // The block holds four services: another number would write outside them.
    if (AService >= NombreServicesDP)
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(ServiceParametresGrille_RS_ServiceDPInvalide),
                   QString::number(AService)));
    return int32_t(AService);
}

// Looks up the INotifieurCSGrille invoker in the storage's manager and calls it. Without a
// storage, a manager or a notifier it does nothing, so settings can be changed when no display is
// listening.
void TServiceParametresGrille::NotifierDefinition() {
    IBaseTrans *stockage = BaseXi()->Stockage();
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return;
    const auto invocateur =
        GetInvocateur<INotifieurCSGrille>(*stockage->GetGestionnaireInvocateurs());
    if (const auto notifieur = InterfaceInvocateur<INotifieurCSGrille>(invocateur.get()))
        notifieur->ApresChangementDefinitionGrille();
}

void TServiceParametresGrille::ModifierPlacesParSequence(uint32_t AValeur) {
    FParametres->SetPlacesParSequence(AValeur);
}

void TServiceParametresGrille::ModifierSequencesParJour(uint32_t AValeur) {
    FParametres->SetSequencesParJour(AValeur);
}

void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
    FParametres->SetDureeSequence(AValeur);
}

void TServiceParametresGrille::ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
    const TypeDateEffet &, uint32_t AValeur) {
    // Stepping back to a weekday that does not exist would never end.
    if (AValeur < 1 || AValeur > 7)
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(ServiceParametresGrille_RS_JourSemaineInvalide),
                   QString::number(AValeur)));
    FParametres->SetPremierJourSemaine(AValeur);
    // The effective date only has to start on the first day of the week when the grid repeats
    // weekly; with another cycle the new weekday is stored and the work ends here.
    if (FParametres->GetGrillesTavEnCycle() != TMG_CycleHebdomadaire) return;
    TParametresConfiguration &configuration = *BaseViVur()->ParametresConfiguration;
    double minimum = configuration.GetDateEffetMinimum();
    // These three values are markers and not dates, so there is nothing to move back. -1 is also
    // what is written below when the date is cleared.
    if (minimum == -1 || minimum == -2 || minimum == -3) return;
    // Six steps at most reach any weekday (bounded for a date that is no number).
    const auto jourPrecedent = [AValeur](double ADate) {
        // With AValeur 2, a date on weekday 5 goes back three days, through 4 and 3 to 2; a date
        // already on weekday 2 stays put.
        for (int pas = 0;
             pas < 7 && uint32_t(TMethodesCalendrier::JourDeLaSemaine(ADate)) != AValeur; ++pas)
            ADate -= 1;
        return ADate;
    };
    const double premiere = jourPrecedent(BaseViVur()->ParametresAnnee->GetPremiereDate());
    // Both dates are brought to the start of their week before they are compared, so a minimum
    // inside the year's first week is kept. With Monday as first day, a year starting on a
    // Wednesday goes back two days and a minimum on the Thursday goes back three: both reach the
    // same Monday.
    minimum = jourPrecedent(minimum);
    bool fixe = configuration.GetDateEffetFixe();
    // A cleared date cannot stay fixed, so the flag is dropped with it.
    if (minimum < premiere) {
        minimum = -1;
        fixe = false;
    }
    DonnerService<IServiceParametresConfiguration>(*BaseXi())->ModifierDateEffetMinimum(minimum,
                                                                                        fixe);
}

void TServiceParametresGrille::ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) {
    FParametres->SetServiceDemiPensionActif(Service(AService), AValeur);
}

// Deactivates the given service and those after it: 2 switches off services 2 and 3. The number
// does not go through Service, so 4 or more is accepted and changes nothing.
void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t AService) {
    for (uint32_t s = AService; s < NombreServicesDP; ++s)
        FParametres->SetServiceDemiPensionActif(int32_t(s), false);
}

void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t AService,
                                                                  uint32_t AValeur) {
    FParametres->SetEffectifServiceDemiPension(Service(AService), AValeur);
}

void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t AService,
                                                                  uint32_t ADebut, uint32_t AFin) {
    // The number is checked before the first write, so a refused service leaves the block
    // untouched.
    const int32_t s = Service(AService);
    // The comparison has to come before the setters, since the getters would afterwards return the
    // new bounds and no change would be seen.
    const bool change = FParametres->GetDebutServiceDemiPension(s) != ADebut ||
                        FParametres->GetFinServiceDemiPension(s) != AFin;
    FParametres->SetDebutServiceDemiPension(s, ADebut);
    FParametres->SetFinServiceDemiPension(s, AFin);
    if (change) NotifierDefinition();
}

// Moves the period alone and leaves the bounds of the four services as they are.
// ModifierDemiPensionDebutFinEtMAJServicesDPInactif is the variant that realigns them too.
void TServiceParametresGrille::ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) {
    const bool change =
        FParametres->GetDebutDemiPension() != ADebut || FParametres->GetFinDemiPension() != AFin;
    FParametres->SetDebutDemiPension(ADebut);
    FParametres->SetFinDemiPension(AFin);
    if (change) NotifierDefinition();
}

// Fits each service into the period D to F, and leaves them all alone when the half-board is
// active. With a period of 8 to 10, an empty service 3 to 3 becomes 8 to 9, a service 6 to 7
// becomes 8 to 9, and a service 12 to 14 becomes 9 to 10.
void TServiceParametresGrille::RealignerServices() {
    TGardeTransaction transaction(*BaseXi());
    if (!FParametres->GetActivationDemiPension()) {
        const uint32_t D = FParametres->GetDebutDemiPension(), F = FParametres->GetFinDemiPension();
        // The shortest length a clamped service is given: one place, or none when the period
        // itself is empty. With D and F both 8, a service ends up as 8 to 8.
        const uint32_t s = D != F ? 1 : 0;
        for (int32_t service = 0; service < int32_t(NombreServicesDP); ++service) {
            uint32_t d = FParametres->GetDebutServiceDemiPension(service);
            uint32_t f = FParametres->GetFinServiceDemiPension(service);
            // An empty service has no position worth keeping and restarts on the first place of
            // the period; the clamps below then apply to it as to the others.
            if (f == d) {
                d = D;
                f = D + 1;
            }
            if (d < D) d = D;
            if (f <= D) f = D + s;
            if (d >= F) d = F - s;
            if (f > F) f = F;
            // A service already in place is skipped, so it is neither written nor announced.
            if (d == FParametres->GetDebutServiceDemiPension(service) &&
                f == FParametres->GetFinServiceDemiPension(service))
                continue;
            ModifierDemiPensionServiceDebutFin(uint32_t(service), d, f);
        }
    }
    transaction.Valider();
}

void TServiceParametresGrille::ModifierDemiPensionDebutFinEtMAJServicesDPInactif(uint32_t ADebut,
                                                                                 uint32_t AFin) {
    TGardeTransaction transaction(*BaseXi());
    // The period is stored first because RealignerServices reads D and F back from the block. The
    // outer transaction covers both steps.
    ModifierDemiPensionDebutFin(ADebut, AFin);
    RealignerServices();
    transaction.Valider();
}

void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation,
                                                              bool AActivationRepartition) {
    // Both flags are compared before either is written, and a change of one or both gives a single
    // notification.
    const bool change =
        FParametres->GetActivationDemiPension() != AActivation ||
        FParametres->GetActivationRepartitionDemiPension() != AActivationRepartition;
    FParametres->SetActivationDemiPension(AActivation);
    FParametres->SetActivationRepartitionDemiPension(AActivationRepartition);
    if (change) NotifierDefinition();
}

// Counts the places needed to cover four hours. Places of an hour and a half give 4 / 1.5 = 2.67,
// hence 3. In a day of only 3 places with sequences of 1, place 3 would lie past the end, so the
// result is 3 - 1 = 2. The test on ADureePlace is written as a negation so that a value that is
// not a number is refused too.
uint32_t TServiceParametresGrille::DebutDemiPensionApresJourneeContinue(
    double ADureePlace, uint32_t APlacesParJour, uint32_t APlacesParSequence) {
    // Four hours as a fraction of a day: the double just above the one nearest 1/6.
    // A day shorter than a sequence, or places of no length, give no place to start from
    // (the difference below would wrap).
    if (APlacesParJour < APlacesParSequence || !(ADureePlace > 0))
        throw EArgumentInvalide(
            Format(ChargerChaineRessourceTraduite(ServiceParametresGrille_RS_GrilleIncoherente),
                   QString::number(APlacesParJour), QString::number(APlacesParSequence)));
    constexpr double QuatreHeures = 0.16666666666666669;
    const double q = QuatreHeures / ADureePlace;
    const double entier = std::trunc(q);
    uint32_t n = uint32_t(entier) + (q > entier ? 1 : 0);
    if (n >= APlacesParJour) n = APlacesParJour - APlacesParSequence;
    return n;
}

// Gives the half-board its default state for the kind of day already stored in the block. A
// continuous day gets an empty period at its end: with 8 places, 8 to 8. Otherwise the period
// lasts one sequence from the computed start: start 3 and sequences of 2 give 3 to 5. It sends no
// notification, which is left to the caller.
void TServiceParametresGrille::ReinitialiserDemiPension() {
    uint32_t D = 0;
    if (FParametres->GetJourneeContinue()) {
        D = FParametres->GetPlacesParJour();
    } else {
        D = DebutDemiPensionApresJourneeContinue(FParametres->GetDureePlace(),
                                                 FParametres->GetPlacesParJour(),
                                                 FParametres->GetPlacesParSequence());
    }
    const uint32_t F =
        FParametres->GetJourneeContinue() ? D : D + FParametres->GetPlacesParSequence();
    FParametres->SetDebutDemiPension(D);
    FParametres->SetFinDemiPension(F);
    FParametres->SetActivationDemiPension(false);
    FParametres->SetActivationRepartitionDemiPension(false);
    for (int32_t service = 0; service < int32_t(NombreServicesDP); ++service) {
        FParametres->SetDebutServiceDemiPension(service, D);
        FParametres->SetFinServiceDemiPension(service, D + 1);
        FParametres->SetEffectifServiceDemiPension(service, 0);
        FParametres->SetServiceDemiPensionActif(service, false);
    }
}

// The order matters: the flag is stored first because ReinitialiserDemiPension reads it, and the
// services are realigned last on the period just reset. The half-board is reset only when the flag
// really changes, so a repeated call with the same value keeps the existing bounds.
void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur, bool AActualiserServicesDP,
                                                       bool AInitJoursLibresPrJourneeContinu) {
    TGardeTransaction transaction(*BaseXi());
    bool change = FParametres->GetJourneeContinue() != AValeur;
    FParametres->SetJourneeContinue(AValeur);
    if (change) ReinitialiserDemiPension();
    if (AActualiserServicesDP) {
        // A requested realignment counts as a change, so the displays are told even when the flag
        // keeps its value.
        change = true;
        RealignerServices();
    }
    if (AInitJoursLibresPrJourneeContinu && FParametres->GetJourneeContinue()) {
        change = true;
        TGardeTransaction jours(*BaseXi());
        const TXiJourDeCycle &joursDeCycle = *BaseViVur()->XiJourDeCycle;
        const TCardinalDynArray numeros = joursDeCycle.TousLesNumeros();
        if (!numeros.isEmpty()) {
            const auto service = DonnerService<IServiceJourDeCycle>(*BaseXi());
            // The list holds day numbers while the service expects the day's Indice, hence the
            // lookup. Each day of the cycle is marked as not entirely free.
            for (const uint32_t numero : numeros)
                service->ModifierJourneeCompleteLibre(joursDeCycle.GetExistant(numero).Indice,
                                                      false);
        }
        jours.Valider();
    }
    // The displays are told while the transaction is still open, after all the writes above.
    if (change) NotifierDefinition();
    transaction.Valider();
}

void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
    const bool change = FParametres->GetAvecHeuresPleinesApresMidi() != AValeur;
    FParametres->SetAvecHeuresPleinesApresMidi(AValeur);
    if (change) NotifierDefinition();
}

void TServiceParametresGrille::ModifierGrilleImposeeparTav(bool AValeur) {
    FParametres->SetGrilleImposeeparTav(AValeur);
}

void TServiceParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) {
    // The old place is read before the setter because the dispensation service needs both the old
    // and the new one.
    const uint32_t ancienne = FParametres->GetPlaceDemiJourneeAbsence();
    FParametres->SetPlaceDemiJourneeAbsence(AValeur);
    // An unchanged place ends here, so neither the dispensations nor the displays are touched.
    if (ancienne == AValeur) return;
    DonnerService<IServiceDispense>(*BaseXi())->ModifierPlaceDemiJournee(ancienne, AValeur);
    IBaseTrans *stockage = BaseXi()->Stockage();
    if (!stockage || !stockage->GetGestionnaireInvocateurs()) return;
    // Uses the same lookup as NotifierDefinition but calls a different event, since the half-day
    // limit moves and not the grid's definition.
    const auto invocateur =
        GetInvocateur<INotifieurCSGrille>(*stockage->GetGestionnaireInvocateurs());
    if (const auto notifieur = InterfaceInvocateur<INotifieurCSGrille>(invocateur.get()))
        notifieur->ApresChangementPlaceDemiJourneeAbsence();
}

// Stores the opening place before asking the exit-permission service to align its bounds. The
// synchronisation is requested even when the value is the same.
void TServiceParametresGrille::ModifierPlaceOuvertureEtablissement(uint32_t AValeur) {
    FParametres->SetPlaceOuvertureEtablissement(AValeur);
    DonnerService<IServiceAutorisationSortie>(*BaseXi())
        ->SynchroniserBornesAvecOuvertureEtablissement();
}

// The closing place uses the same synchronisation call as the opening place, again after the new
// value is stored.
void TServiceParametresGrille::ModifierPlaceFermetureEtablissement(uint32_t AValeur) {
    FParametres->SetPlaceFermetureEtablissement(AValeur);
    DonnerService<IServiceAutorisationSortie>(*BaseXi())
        ->SynchroniserBornesAvecOuvertureEtablissement();
}
