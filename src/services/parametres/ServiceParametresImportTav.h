/*
 * Declares the service that changes the settings of the automatic timetable import, described so
 * that it can be called through an interface. The macro list gives the name and parameters of each
 * operation, TAV_INTERFACE_DECRITE builds the interface from it, and the class overrides the same
 * operations. The private ModifierLecture is the common path for a change: its caller supplies a
 * callable for the field concerned, and the template deals with copying the record and handing it
 * back. As a template declared without a body, it can be used only where its definition is
 * visible.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "school/types/ParametresLectureAutoTav.h"

#include "core/services/InterfaceDecrite.h"

#include <cstdint>

// The settings of the automatic reading of timetable files. Each operation changes one field
// of the block's record and hands the whole record back: the block journals only the
// fields that changed. A generation date's position runs from 0 to 8; another is refused
// with EArgumentInvalide and nothing is stored.
#define TAV_METHODES_IServiceParametresImportTav(METHODE)                                          \
    METHODE(void, ModifierFrequenceDActivation, (ENTREE, TypeFrequenceDActivation, AFrequence))    \
    METHODE(void, ModifierHeureImport, (ENTREE, double, AHeureImport))                             \
    METHODE(void, ModifierIntervalleDImport, (ENTREE, uint32_t, AIntervalle))                      \
    METHODE(void, ModifierRepertoireDeLecture, (CONST, QString, ARepertoire))                      \
    METHODE(void, ModifierDateGenerationTav, (ENTREE, double, ADateGenerationTav),                 \
            (ENTREE, uint32_t, AIndice))                                                           \
    METHODE(void, ModifierDateTimeProchainImportAutoTav, (ENTREE, double, ADateTime))              \
    METHODE(void, AjouterMessageDAlerteImportAutoTav,                                              \
            (ENTREE, TypeMessageAlerteImportAutoTav, AMessageAlerteImportAutoTav))                 \
    METHODE(void, AjouterMessagesDAlerteImportAutoTav,                                             \
            (CONST, TypeEnsembleMessagesDAlerte, AMessagesAlerteImportAutoTav))                    \
    METHODE(void, ViderMessagesDAlerteImportAutoTav)                                               \
    METHODE(void, ModifierImportAutomatiqueDe, (ENTREE, TypeImportAutomatique, AImport))           \
    METHODE(void, ModifierIgnorerGAEV, (ENTREE, bool, AValeur))                                    \
    METHODE(void, ModifierForcerAffectationRessources, (ENTREE, bool, AValeur))                    \
    METHODE(void, ModifierMisEnPause, (ENTREE, bool, AValeur))
// An operation has to agree in two places, its entry in the list above and its override in the
// class below. Since the methods are marked override, a parameter type that differs between the
// two stops the compilation instead of creating a separate overload.
TAV_INTERFACE_DECRITE(IServiceParametresImportTav, IInterface,
                      "{C0953CBE-118A-446D-A6FF-6DCFC737D853}",
                      TAV_METHODES_IServiceParametresImportTav)

class TServiceParametresImportTav : public TServiceDizudo, public IServiceParametresImportTav {
    TAV_INTERFACES(TServiceParametresImportTav, TServiceDizudo, IServiceParametresImportTav)
    TAV_CLASSE(TServiceParametresImportTav, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequence) override;
    void ModifierHeureImport(double AHeureImport) override;
    void ModifierIntervalleDImport(uint32_t AIntervalle) override;
    void ModifierRepertoireDeLecture(const QString &ARepertoire) override;
    // The date comes first and its position second. Both are arithmetic types, so swapped
    // arguments would convert implicitly and still compile.
    void ModifierDateGenerationTav(double ADateGenerationTav, uint32_t AIndice) override;
    void ModifierDateTimeProchainImportAutoTav(double ADateTime) override;
    void AjouterMessageDAlerteImportAutoTav(
        TypeMessageAlerteImportAutoTav AMessageAlerteImportAutoTav) override;
    // Takes a set of messages where the method above takes a single one. The set arrives by const
    // reference, as its CONST entry in the list requires, while ENTREE parameters arrive by value.
    void AjouterMessagesDAlerteImportAutoTav(
        const TypeEnsembleMessagesDAlerte &AMessagesAlerteImportAutoTav) override;
    void ViderMessagesDAlerteImportAutoTav() override;
    void ModifierImportAutomatiqueDe(TypeImportAutomatique AImport) override;
    void ModifierIgnorerGAEV(bool AValeur) override;
    void ModifierForcerAffectationRessources(bool AValeur) override;
    void ModifierMisEnPause(bool AValeur) override;

protected:
    // Overrides the hook of TServiceDizudo in which a service declares its proxies.
    void DefinirProxies() override;

private:
    // Copies the block's record, lets AChanger change it and hands it back whole.
    template <class F> void ModifierLecture(F AChanger);
};
