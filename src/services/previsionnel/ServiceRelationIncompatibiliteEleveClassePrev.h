/*
 * Interface and implementing class for bans between pupils and planned classes, valid inside one
 * simulation. Bans are added by simulation, class and pupil, but removed by the number of their
 * own row. There is no operation to edit one: changing a ban means deleting it and creating
 * another.
 */
#pragma once

// The pupils a distribution simulation may not place in one of next year's classes.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The order of the parameters matters: simulation, class and pupil are plain uint32_t, so swapping
// two in a call still compiles and stores the wrong triple.
#define TAV_METHODES_IServiceRelationIncompatibiliteEleveClassePrev(METHODE)                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSimulation),                                    \
            (ENTREE, uint32_t, ANumeroClassePrev), (ENTREE, uint32_t, ANumeroEleve),               \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, CreerTableau, (ENTREE, uint32_t, ANumeroSimulation),                  \
            (ENTREE, uint32_t, ANumeroClassePrev), (OUVERT, uint32_t, ATableauEleves),             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationIncompatibiliteEleveClassePrev))    \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsIncompatibiliteEleveClassePrev),                   \
            (ENTREE, TypeOptionOperationTableau, AOption))
// Takes the list above as its last argument. The overrides below must keep the same signatures, or
// the class stays abstract or fails to compile.
TAV_INTERFACE_DECRITE(IServiceRelationIncompatibiliteEleveClassePrev, IInterface,
                      "{22B70735-2150-45A1-9A73-2F724CBD6A9E}",
                      TAV_METHODES_IServiceRelationIncompatibiliteEleveClassePrev)

class TServiceRelationIncompatibiliteEleveClassePrev
    : public TServiceDizudo,
      public IServiceRelationIncompatibiliteEleveClassePrev {
    TAV_INTERFACES(TServiceRelationIncompatibiliteEleveClassePrev, TServiceDizudo,
                   IServiceRelationIncompatibiliteEleveClassePrev)
    TAV_CLASSE(TServiceRelationIncompatibiliteEleveClassePrev, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A pupil already barred from the class is the table's unique-key refusal.
    void Creer(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev, uint32_t ANumeroEleve,
               uint32_t &ANumeroCree) override;
    // Bars several pupils from one class. An element already barred is refused as in Creer, and
    // AOption decides whether that undoes the others.
    TPtr<IResultat> CreerTableau(uint32_t ANumeroSimulation, uint32_t ANumeroClassePrev,
                                 std::span<const uint32_t> ATableauEleves,
                                 TypeOptionOperationTableau AOption) override;
    // The number is that of the ban, so other bans of the same pupil stay in place.
    void Supprimer(uint32_t ANumeroRelationIncompatibiliteEleveClassePrev) override;
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsIncompatibiliteEleveClassePrev,
                     TypeOptionOperationTableau AOption) override;

protected:
    // Quotes the method and parameter names as text, so it has to follow a rename in the list.
    void DefinirProxies() override;
};
