/*
 * Declares the service that creates and deletes class-to-MEF rows, as a described interface and
 * the class that implements it. The method macro feeds the interface description, and its method
 * and parameter names are the strings that DefinirProxies looks up. An operation added or renamed
 * therefore has to be changed in the macro, in the overrides and in the proxy links together.
 */
#pragma once

// The training codes (MEF) of a class. A change refreshes every real teacher's occupation
// when the weighting cap is on, since a teacher's capped load depends on the classes' MEFs.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/enseignements/RelationClasseMEF.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// No operation opens a transaction; the array counts no success.
#define TAV_METHODES_IServiceRelationClasseMEF(METHODE)                                            \
    METHODE(void, CreerSurModele, (VAR, TypeRelationClasseMEF, ARelationClasseMEF),                \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroMEF),        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClasseMEF))                         \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationClasseMEF, IInterface,
                      "{9C09B4E8-20D6-4EEC-B5E3-15911275CC12}",
                      TAV_METHODES_IServiceRelationClasseMEF)

class TServiceRelationClasseMEF : public TServiceDizudo, public IServiceRelationClasseMEF {
    TAV_INTERFACES(TServiceRelationClasseMEF, TServiceDizudo, IServiceRelationClasseMEF)
    TAV_CLASSE(TServiceRelationClasseMEF, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The row comes by non-const reference, matching VAR in the macro, and is handed as it stands
    // to the table's creation.
    void CreerSurModele(TypeRelationClasseMEF &ARelationClasseMEF, uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationClasseMEF) override;
    // Deletes through Supprimer, number by number; AOption is passed on to the loop, which applies
    // it when a deletion fails.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    // To be called after a write to the relation table, by any new operation that changes it as
    // well.
    void MettreAJourOccupations();
};
