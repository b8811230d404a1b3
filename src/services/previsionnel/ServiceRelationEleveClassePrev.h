/*
 * Declares the interface through which placements are created, moved, locked and deleted, and the
 * class that implements it on top of TServiceDizudo. The macro list describes the methods for
 * invocation by name, while the class declares the same methods as overrides; the two have to
 * agree. Two kinds of number are used to point at a placement: its own row number, or the pair of
 * simulation and pupil. Methods on arrays return an IResultat and take an option for errors, while
 * those on one element return nothing.
 */
#pragma once

// A pupil's place in one of next year's classes in a distribution simulation. A locked
// placement, or one in a class locked in the simulation, stays where it is; moving a pupil
// clears every failure recorded for him in the simulation.

#include "services/socle/ServiceDizudo.h"

#include "school/previsionnel/RelationEleveClassePrev.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Each METHODE entry gives the return type, the name and the parameters with their direction:
// SORTIE for a number handed back, VAR for a record passed by reference, OUVERT for an array
// received as a span. DefinirProxies looks these names up as strings, so a change here must be
// carried over to the overrides and to that method.
#define TAV_METHODES_IServiceRelationEleveClassePrev(METHODE)                                      \
    METHODE(void, CreerSurModele, (VAR, TypeRelationEleveClassePrev, ARelationEleveClassePrev),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSimulation), (ENTREE, uint32_t, ANumeroEleve),  \
            (ENTREE, uint32_t, ANumeroClassePrev), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(TPtr<IResultat>, CreerTableau, (ENTREE, uint32_t, ANumeroSimulation),                  \
            (OUVERT, uint32_t, ATableauEleves), (ENTREE, uint32_t, ANumeroClassePrev),             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierClassePrev, (ENTREE, uint32_t, ANumeroRelationEleveClassePrev),          \
            (ENTREE, uint32_t, ANumeroClassePrev))                                                 \
    METHODE(void, ModifierClassePrevDeSimulationEtEleve, (ENTREE, uint32_t, ANumeroSimulation),    \
            (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroClassePrev),               \
            (ENTREE, bool, AAvecCreation))                                                         \
    METHODE(TPtr<IResultat>, ModifierClassePrevTableau,                                            \
            (OUVERT, uint32_t, ATableauRelationsEleveClassePrev),                                  \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, TypeOptionOperationTableau, AOption))  \
    METHODE(TPtr<IResultat>, ModifierClassePrevDeTableauEleveEtSimulation,                         \
            (OUVERT, uint32_t, ATableauEleve), (ENTREE, uint32_t, ANumeroSimulation),              \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, bool, AAvecCreation),                  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationEleveClassePrev))                   \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsEleveClassePrev),                                  \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerTousDeSimulation, (ENTREE, uint32_t, ANumeroSimulation),     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Verrouiller, (ENTREE, uint32_t, ANumeroRelationEleveClassePrev),                 \
            (ENTREE, bool, AVerrou))                                                               \
    METHODE(TPtr<IResultat>, VerrouillerTableau,                                                   \
            (OUVERT, uint32_t, ATableauRelationsEleveClassePrev), (ENTREE, bool, AVerrou),         \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, NettoyerElevesSortis, (ENTREE, uint32_t, ANumeroSimulation))
// Joins the method list to the interface and its identifier, which must stay unique to this
// interface.
TAV_INTERFACE_DECRITE(IServiceRelationEleveClassePrev, IInterface,
                      "{6A6D0A4F-AA12-4ED7-A234-4A5732F85449}",
                      TAV_METHODES_IServiceRelationEleveClassePrev)

class TServiceRelationEleveClassePrev : public TServiceDizudo,
                                        public IServiceRelationEleveClassePrev {
    TAV_INTERFACES(TServiceRelationEleveClassePrev, TServiceDizudo, IServiceRelationEleveClassePrev)
    TAV_CLASSE(TServiceRelationEleveClassePrev, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Takes a complete record, so the caller is responsible for its simulation, pupil, class and
    // lock. ANumeroCree is 0 if the creation throws.
    void CreerSurModele(TypeRelationEleveClassePrev &ARelationEleveClassePrev,
                        uint32_t &ANumeroCree) override;
    // Makes a new row from the three numbers without looking for an existing placement; to move a
    // pupil who may already have one, use ModifierClassePrevDeSimulationEtEleve.
    void Creer(uint32_t ANumeroSimulation, uint32_t ANumeroEleve, uint32_t ANumeroClassePrev,
               uint32_t &ANumeroCree) override;
    // All pupils go into the same class of the same simulation. The numbers of the new placements
    // are not returned, and the result refers to pupils.
    TPtr<IResultat> CreerTableau(uint32_t ANumeroSimulation,
                                 std::span<const uint32_t> ATableauEleves,
                                 uint32_t ANumeroClassePrev,
                                 TypeOptionOperationTableau AOption) override;
    // A locked placement makes this return without change or error, so a caller who must know
    // whether the pupil moved has to read the row again.
    void ModifierClassePrev(uint32_t ANumeroRelationEleveClassePrev,
                            uint32_t ANumeroClassePrev) override;
    // A pupil with no placement gets one only with AAvecCreation.
    void ModifierClassePrevDeSimulationEtEleve(uint32_t ANumeroSimulation, uint32_t ANumeroEleve,
                                               uint32_t ANumeroClassePrev,
                                               bool AAvecCreation) override;
    // Takes placement numbers, not pupil numbers; the variant below is the one for pupils. Both
    // send everyone to a single class.
    TPtr<IResultat>
    ModifierClassePrevTableau(std::span<const uint32_t> ATableauRelationsEleveClassePrev,
                              uint32_t ANumeroClassePrev,
                              TypeOptionOperationTableau AOption) override;
    // Pupils skipped because the class or their placement is locked, or because they have no
    // placement and AAvecCreation is false, raise no error, so the absence of errors does not
    // prove that everyone moved.
    TPtr<IResultat>
    ModifierClassePrevDeTableauEleveEtSimulation(std::span<const uint32_t> ATableauEleve,
                                                 uint32_t ANumeroSimulation,
                                                 uint32_t ANumeroClassePrev, bool AAvecCreation,
                                                 TypeOptionOperationTableau AOption) override;
    // Removes the placement row and leaves the failures recorded for the pupil, which only a move
    // clears.
    void Supprimer(uint32_t ANumeroRelationEleveClassePrev) override;
    // Applies Supprimer to each number; AOption decides whether an error undoes the lot or lets
    // the walk continue.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveClassePrev,
                                     TypeOptionOperationTableau AOption) override;
    // Only the simulation's own placements: the others belong to other simulations.
    TPtr<IResultat> SupprimerTousDeSimulation(uint32_t ANumeroSimulation,
                                              TypeOptionOperationTableau AOption) override;
    // Sets the lock to AVerrou, so true locks and false releases. The lock concerns this placement
    // only and is distinct from the lock of a class in the simulation.
    void Verrouiller(uint32_t ANumeroRelationEleveClassePrev, bool AVerrou) override;
    // Gives all the listed placements the same lock state, with errors handled according to
    // AOption.
    TPtr<IResultat> VerrouillerTableau(std::span<const uint32_t> ATableauRelationsEleveClassePrev,
                                       bool AVerrou, TypeOptionOperationTableau AOption) override;
    // The placements of pupils who left before the later of now and the year's first day; a
    // placement whose pupil is gone from the table stays.
    void NettoyerElevesSortis(uint32_t ANumeroSimulation) override;

protected:
    // Binds each number parameter to its table, so placements, simulations, pupils and classes,
    // all plain uint32_t, are told apart when a method is invoked through the proxy.
    void DefinirProxies() override;
};
