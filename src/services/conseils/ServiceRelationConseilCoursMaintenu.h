/*
 * Declares the service that creates the links and deletes them, singly or as a table, behind one
 * interface. The base class supplies the constructors, and the proxies are set up through an
 * override.
 */
#pragma once

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// The links between a council and the courses kept in spite of it; the only writer of their
// table.
class TServiceRelationConseilCoursMaintenu : public TServiceDizudo,
                                             public IServiceRelationConseilCoursMaintenu {
    TAV_INTERFACES(TServiceRelationConseilCoursMaintenu, TServiceDizudo,
                   IServiceRelationConseilCoursMaintenu)
    TAV_CLASSE(TServiceRelationConseilCoursMaintenu, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is an output, taken by non-const reference.
    void Creer(uint32_t ANumeroConseil, uint32_t ANumeroCoursMaintenu, uint32_t AAnciennePlace,
               uint32_t AAncienneDuree, bool AEstCoEnseignement, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationConseilCoursMaintenu) override;
    // The span does not own its numbers, so the caller keeps the array alive during the call.
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsConseilCoursMaintenu,
                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
