#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/DescriptionDateEffet.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

struct IParametresGrilleRW;

// The weekly grid's settings and the half-board with its four services (0 to 3: another
// number is refused with EArgumentInvalide). A change of the half-board's bounds, flags or
// full afternoon hours tells the grid displays once, only when a value changed. The shape of
// the grid is stored as given: carrying courses over is the base conversion's job.
// A new first day of the week (1 = Sunday to 7 = Saturday; another value is refused with
// EArgumentInvalide) moves a weekly grid's minimum effective date back to that weekday, or
// clears it when it falls before the year's first week; the date's own check may then
// refuse, after the day is written (the caller's transaction holds both).
#define TAV_METHODES_IServiceParametresGrille(METHODE)                                             \
    METHODE(void, ModifierPlacesParSequence, (ENTREE, uint32_t, AValeur))                          \
    METHODE(void, ModifierSequencesParJour, (ENTREE, uint32_t, AValeur))                           \
    METHODE(void, ModifierDureeSequence, (ENTREE, double, AValeur))                                \
    METHODE(void, ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase,               \
            (CONST, TypeDateEffet, ADateEffet), (ENTREE, uint32_t, AValeur))                       \
    METHODE(void, ModifierDemiPensionServiceActif, (ENTREE, uint32_t, AService),                   \
            (ENTREE, bool, AValeur))                                                               \
    METHODE(void, MettreDemiPensionServicesInactifFrom, (ENTREE, uint32_t, AService))              \
    METHODE(void, ModifierDemiPensionServiceEffectif, (ENTREE, uint32_t, AService),                \
            (ENTREE, uint32_t, AValeur))                                                           \
    METHODE(void, ModifierDemiPensionServiceDebutFin, (ENTREE, uint32_t, AService),                \
            (ENTREE, uint32_t, ADebut), (ENTREE, uint32_t, AFin))                                  \
    METHODE(void, ModifierDemiPensionDebutFin, (ENTREE, uint32_t, ADebut),                         \
            (ENTREE, uint32_t, AFin))                                                              \
    METHODE(void, ModifierDemiPensionDebutFinEtMAJServicesDPInactif, (ENTREE, uint32_t, ADebut),   \
            (ENTREE, uint32_t, AFin))                                                              \
    METHODE(void, ModifierDemiPensionActivations, (ENTREE, bool, AActivation),                     \
            (ENTREE, bool, AActivationRepartition))                                                \
    METHODE(void, ModifierJourneeContinue, (ENTREE, bool, AValeur),                                \
            (ENTREE, bool, AActualiserServicesDP),                                                 \
            (ENTREE, bool, AInitJoursLibresPrJourneeContinu))                                      \
    METHODE(void, ModifierAvecHeuresPleinesApresMidi, (ENTREE, bool, AValeur))                     \
    METHODE(void, ModifierGrilleImposeeparTav, (ENTREE, bool, AValeur))                            \
    METHODE(void, ModifierPlaceDemiJourneeAbsence, (ENTREE, uint32_t, AValeur))                    \
    METHODE(void, ModifierPlaceOuvertureEtablissement, (ENTREE, uint32_t, AValeur))                \
    METHODE(void, ModifierPlaceFermetureEtablissement, (ENTREE, uint32_t, AValeur))
TAV_INTERFACE_DECRITE(IServiceParametresGrille, IInterface,
                      "{ED765BCC-8A3D-48A7-AC51-601735673F8E}",
                      TAV_METHODES_IServiceParametresGrille)

class TServiceParametresGrille : public TServiceDizudo, public IServiceParametresGrille {
    TAV_INTERFACES(TServiceParametresGrille, TServiceDizudo, IServiceParametresGrille)
    TAV_CLASSE(TServiceParametresGrille, TServiceDizudo)
public:
    TServiceParametresGrille(TListeProxiesServicesInvocables *AListeProxies, TBaseXi *ABase);

    void ModifierPlacesParSequence(uint32_t AValeur) override;
    void ModifierSequencesParJour(uint32_t AValeur) override;
    void ModifierDureeSequence(double AValeur) override;
    void ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(
        const TypeDateEffet &ADateEffet, uint32_t AValeur) override;
    void ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) override;
    void MettreDemiPensionServicesInactifFrom(uint32_t AService) override;
    void ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) override;
    void ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut,
                                            uint32_t AFin) override;
    void ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) override;
    void ModifierDemiPensionDebutFinEtMAJServicesDPInactif(uint32_t ADebut, uint32_t AFin) override;
    void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
    void ModifierJourneeContinue(bool AValeur, bool AActualiserServicesDP,
                                 bool AInitJoursLibresPrJourneeContinu) override;
    void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
    void ModifierGrilleImposeeparTav(bool AValeur) override;
    void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override;
    void ModifierPlaceOuvertureEtablissement(uint32_t AValeur) override;
    void ModifierPlaceFermetureEtablissement(uint32_t AValeur) override;

    // The first place of the half-board period a day that is no longer continuous starts
    // with: four hours into the day, rounded up to a place, pulled back one sequence from the
    // end of a day too short for it. A day shorter than a sequence is refused
    // (EArgumentInvalide).
    static uint32_t DebutDemiPensionApresJourneeContinue(double ADureePlace,
                                                         uint32_t APlacesParJour,
                                                         uint32_t APlacesParSequence);

protected:
    void DefinirProxies() override;

private:
    // Keeps the four services within the half-board period while it is inactive.
    void RealignerServices();
    void ReinitialiserDemiPension();
    void NotifierDefinition();
    static int32_t Service(uint32_t AService);

    TPtr<IParametresGrilleRW> FParametres;
};
