/*
 * Declares the service that links a pupil to a group, as an interface described by a macro list
 * and a class that implements it. A link is created from a record or from two numbers, and is
 * later deleted by the number that the creation gave back.
 */
#pragma once

// The national pupils of a national group. The table's references are the only checks on
// creation.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/eleves/RelationGroupeEleveGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// SupprimerTableau counts no success and opens no transaction.
#define TAV_METHODES_IServiceRelationGroupeEleveGEP(METHODE)                                       \
    METHODE(void, CreerSurModele, (VAR, TypeRelationGroupeEleveGEP, ARelationGroupeEleveGEP),      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleveGEP),                                      \
            (ENTREE, uint32_t, ANumeroGroupeGEP), (SORTIE, uint32_t, ANumeroCree))                 \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationGroupeEleveGEP))                    \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The names in the list become the ones that DefinirProxies searches for, so renaming a parameter
// here alone breaks its link to a table.
TAV_INTERFACE_DECRITE(IServiceRelationGroupeEleveGEP, IInterface,
                      "{37A37472-F0BB-4C8D-A7F1-4EBD907482A9}",
                      TAV_METHODES_IServiceRelationGroupeEleveGEP)

class TServiceRelationGroupeEleveGEP : public TServiceDizudo,
                                       public IServiceRelationGroupeEleveGEP {
    TAV_INTERFACES(TServiceRelationGroupeEleveGEP, TServiceDizudo, IServiceRelationGroupeEleveGEP)
    TAV_CLASSE(TServiceRelationGroupeEleveGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree is the output, marked SORTIE in the list, and is 0 if the creation throws.
    void CreerSurModele(TypeRelationGroupeEleveGEP &ARelationGroupeEleveGEP,
                        uint32_t &ANumeroCree) override;
    // The pupil comes before the group; swapping them still compiles, since both are uint32_t.
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) override;
    // OUVERT in the list corresponds to a read-only span here, so the caller's array is not
    // changed by the deletion.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
