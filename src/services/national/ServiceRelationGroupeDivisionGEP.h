/*
 * Declares the creation and deletion service for the links between a group or division and a
 * division. The method list is written once as a macro, from which the interface is described, and
 * the class then overrides each entry by hand. The list and the overrides must therefore change
 * together, along with the strings used in DefinirProxies.
 */
#pragma once

// The rows that make a national group of divisions (tgr_GroupeComposante) and a class
// division of its part divisions (tgr_ClassePartie). The table's references are the only
// checks on creation.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// Creer files ANumeroGroupe under a national group and ANumeroDivisionSiPasGroupe under a
// class division. SupprimerTableau counts no success and opens no transaction.
#define TAV_METHODES_IServiceRelationGroupeDivisionGEP(METHODE)                                    \
    METHODE(void, CreerSurModele,                                                                  \
            (VAR, TypeRelationGroupeDivisionGEP, ARelationGroupeDivisionGEP),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, TypeGenreRelationRessourceGEP, AGenreRelationRessourceGEP),      \
            (ENTREE, uint32_t, ANumeroGroupe), (ENTREE, uint32_t, ANumeroDivisionSiPasGroupe),     \
            (ENTREE, uint32_t, ANumeroDivision), (SORTIE, uint32_t, ANumeroCree))                  \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationGroupeDivisionGEP))                 \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsGroupeDivisionGEP),                                \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The list macro is passed by its name alone, so it is not expanded here and the description can
// apply its own METHODE to every entry.
TAV_INTERFACE_DECRITE(IServiceRelationGroupeDivisionGEP, IInterface,
                      "{6580B431-33DE-4B3D-9F4C-BD03667DBC8A}",
                      TAV_METHODES_IServiceRelationGroupeDivisionGEP)

class TServiceRelationGroupeDivisionGEP : public TServiceDizudo,
                                          public IServiceRelationGroupeDivisionGEP {
    TAV_INTERFACES(TServiceRelationGroupeDivisionGEP, TServiceDizudo,
                   IServiceRelationGroupeDivisionGEP)
    TAV_CLASSE(TServiceRelationGroupeDivisionGEP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // VAR in the list corresponds to this non-const reference: the record is handed as it is to
    // the table's creation.
    void CreerSurModele(TypeRelationGroupeDivisionGEP &ARelationGroupeDivisionGEP,
                        uint32_t &ANumeroCree) override;
    // ANumeroDivision is stored whatever the kind, while the kind decides which one of the two
    // numbers before it is kept.
    void Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
               uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision,
               uint32_t &ANumeroCree) override;
    // Takes the number of the link row itself, not that of a group or division.
    void Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) override;
    // The span only views the caller's numbers, which must stay alive during the call.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsGroupeDivisionGEP,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // Must name every parameter that carries a row number, or that number goes out without a link
    // to its table.
    void DefinirProxies() override;
};
