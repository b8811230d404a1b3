/*
 * Interface and class for the planned classes of a simulation and their settings there. Two kinds
 * of key are in use: deletion takes the number of the relation row, while the setters take the
 * pair of simulation and class and look the row up. A class must therefore be attached with Creer
 * or CreerTableau before its settings can be changed.
 */
#pragma once

// One of next year's classes in one distribution simulation: whether it is locked, takes
// repeaters, and which pupils it mixes.

#include "services/socle/ServiceDizudo.h"

#include "school/previsionnel/Mixite.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// ANumeroClassePrev and ANumeroRelationSimulationClassePrev have the same C++ type but index
// different tables, so the compiler does not catch one passed for the other.
#define TAV_METHODES_IServiceRelationSimulationClassePrev(METHODE)                                 \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSimulation),                                    \
            (ENTREE, uint32_t, ANumeroClassePrev), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(TPtr<IResultat>, CreerTableau, (ENTREE, uint32_t, ANumeroSimulation),                  \
            (OUVERT, uint32_t, ATableauClassePrev), (ENTREE, TypeOptionOperationTableau, AOption)) \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationSimulationClassePrev))              \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Verrouiller, (ENTREE, uint32_t, ANumeroSimulation),                              \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, bool, AVerrou))                        \
    METHODE(void, InterdireRedoublant, (ENTREE, uint32_t, ANumeroSimulation),                      \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, bool, AInterdireRedoublant))           \
    METHODE(void, ModifierMixite, (ENTREE, uint32_t, ANumeroSimulation),                           \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, TypeMixite, AMixite))
// The method list gives the names that DefinirProxies quotes as text; both have to change
// together.
TAV_INTERFACE_DECRITE(IServiceRelationSimulationClassePrev, IInterface,
                      "{C6C31330-D1DA-483E-8922-E3A862ADDE62}",
                      TAV_METHODES_IServiceRelationSimulationClassePrev)

class TServiceRelationSimulationClassePrev : public TServiceDizudo,
                                             public IServiceRelationSimulationClassePrev {
    TAV_INTERFACES(TServiceRelationSimulationClassePrev, TServiceDizudo,
                   IServiceRelationSimulationClassePrev)
    TAV_CLASSE(TServiceRelationSimulationClassePrev, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Unlocked, repeaters allowed, mixed.
    void Creer(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
               uint32_t &ANumeroCree) override;
    // Attaches several classes to one simulation, with the same starting settings as Creer.
    TPtr<IResultat> CreerTableau(uint32_t ANumeroSimulation,
                                 std::span<const uint32_t> ATableauClassePrev,
                                 TypeOptionOperationTableau AOption) override;
    // Detaching a class loses its lock, repeater and mix settings, since they live in the deleted
    // row.
    void Supprimer(uint32_t ANumeroRelationSimulationClassePrev) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;
    // A class outside the simulation raises EExceptionArticleInexistant.
    void Verrouiller(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev, bool AVerrou) override;
    // True refuses repeaters. Like Verrouiller, it needs the class to be in the simulation.
    void InterdireRedoublant(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
                             bool AInterdireRedoublant) override;
    // Changes the mix alone; the lock and the repeater flag are kept.
    void ModifierMixite(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
                        TypeMixite AMixite) override;

protected:
    // Describes the interface to the proxy and links its numbers to the simulation, class and
    // relation tables.
    void DefinirProxies() override;

private:
    // The template is defined in the .cpp, so it can be used only there; a call from another
    // source file would not link.
    template <class F>
    void ModifierRelation(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev, F AChanger);
};
