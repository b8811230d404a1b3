/*
 * Describes the service that links imported pupils to imported guardians, first as a macro list of
 * methods, then as the class that implements them. The operations come in pairs, one for a single
 * link and one for an array of links that takes an option for errors and returns a result. Single
 * operations return nothing and report a refusal by throwing. A new method has to be added to the
 * list and to the class alike.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/familles/RelationEleveGEPResponsableGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The links of the national import between an imported pupil and an imported guardian. The
// setters do not look the new value up: 0 clears the field and a number naming no row is the
// table's reference refusal. The arrays open no transaction: under OOT_AnnulerSiErreur the
// rows handled before the element in error stay changed unless the caller rolls back.
#define TAV_METHODES_IServiceRelationEleveGEPResponsableGEP(METHODE)                               \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleveGEP),                                      \
            (ENTREE, uint32_t, ANumeroResponsableGEP), (ENTREE, uint32_t, ANumeroLienParente),     \
            (ENTREE, uint32_t, AResponsableLegal), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationEleveGEPResponsableGEP))            \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsEleveGEPResponsableGEP),                           \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, SupprimerToutesResponsableEleveGEPResponsableGEP,                     \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierResponsableGEP,                                                          \
            (ENTREE, uint32_t, ANumeroRelationEleveGEPResponsableGEP),                             \
            (ENTREE, uint32_t, ANumeroresponsableGEP))                                             \
    METHODE(TPtr<IResultat>, ModifierResponsableGEPTableau,                                        \
            (OUVERT, uint32_t, ATableauRelationsEleveGEPResponsableGEP),                           \
            (ENTREE, uint32_t, ANumeroresponsableGEP),                                             \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, ModifierLienParente, (ENTREE, uint32_t, ANumeroRelationEleveGEPResponsableGEP),  \
            (ENTREE, uint32_t, ANumeroLienParente))                                                \
    METHODE(TPtr<IResultat>, ModifierLienParenteTableau,                                           \
            (OUVERT, uint32_t, ATableauRelationsEleveGEPResponsableGEP),                           \
            (ENTREE, uint32_t, ANumeroLienParente), (ENTREE, TypeOptionOperationTableau, AOption)) \
    METHODE(void, CreerSurModele,                                                                  \
            (VAR, TypeRelationEleveGEPResponsableGEP, ARelationEleveGEPResponsableGEP),            \
            (SORTIE, uint32_t, ANumeroCree))
// The identifier given here is the one DefinirProxies passes to its proxy through IID, so it ties
// the interface to the proxy that answers for it.
TAV_INTERFACE_DECRITE(IServiceRelationEleveGEPResponsableGEP, IInterface,
                      "{342A2601-4DC3-489D-859F-B90981A904A7}",
                      TAV_METHODES_IServiceRelationEleveGEPResponsableGEP)

// Callable inside the process only: its proxy refuses a call from another.
class TServiceRelationEleveGEPResponsableGEP : public TServiceDizudo,
                                               public IServiceRelationEleveGEPResponsableGEP {
    TAV_INTERFACES(TServiceRelationEleveGEPResponsableGEP, TServiceDizudo,
                   IServiceRelationEleveGEPResponsableGEP)
    TAV_CLASSE(TServiceRelationEleveGEPResponsableGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row starts from the table's defaults, then takes the four values as given. ANumeroCree
    // is set to 0 before the attempt, so 0 after an exception means that no number was assigned.
    void Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroResponsableGEP,
               uint32_t ANumeroLienParente, uint32_t AResponsableLegal,
               uint32_t &ANumeroCree) override;
    // Refused when the row may not be deleted; the check is made before the table is changed.
    void Supprimer(uint32_t ANumeroRelationEleveGEPResponsableGEP) override;
    // Calls Supprimer for each number of the span. The span does not own its numbers, so the
    // caller keeps the array alive during the call.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                     TypeOptionOperationTableau AOption) override;
    // Every row, in table order.
    TPtr<IResultat>
    SupprimerToutesResponsableEleveGEPResponsableGEP(TypeOptionOperationTableau AOption) override;
    // Changes the guardian of the link and leaves the pupil, the family link and the legal rank as
    // they are. The row must be modifiable.
    void ModifierResponsableGEP(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                                uint32_t ANumeroresponsableGEP) override;
    // Gives one and the same guardian to the links of the array, each passing through
    // ModifierResponsableGEP and its check.
    TPtr<IResultat> ModifierResponsableGEPTableau(std::span<const uint32_t> ATableau,
                                                  uint32_t ANumeroresponsableGEP,
                                                  TypeOptionOperationTableau AOption) override;
    // Changes only the family link of the row, under the same condition as ModifierResponsableGEP.
    void ModifierLienParente(uint32_t ANumeroRelationEleveGEPResponsableGEP,
                             uint32_t ANumeroLienParente) override;
    // One value for the whole array; links needing different values take separate calls.
    TPtr<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> ATableau,
                                               uint32_t ANumeroLienParente,
                                               TypeOptionOperationTableau AOption) override;
    // Takes a complete row instead of separate values, so no default is applied here: the caller
    // fills the fields. ANumeroCree follows the same rule as in Creer.
    void CreerSurModele(TypeRelationEleveGEPResponsableGEP &ARelationEleveGEPResponsableGEP,
                        uint32_t &ANumeroCree) override;

protected:
    void DefinirProxies() override;
};
