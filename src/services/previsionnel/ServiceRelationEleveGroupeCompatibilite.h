/*
 * Declares the service that manages membership of compatibility groups, as an interface and the
 * class that implements it. The method list is written once as a macro and handed to
 * TAV_INTERFACE_DECRITE, and the class overrides the same methods by hand, so the two must be
 * changed together. Creation takes pupil and group numbers, while deletion takes the number of the
 * relation row.
 */
#pragma once

// The pupils of the compatibility groups. No operation checks the pupil or the group beyond
// the table's references; a pupil is in a group once (the table's unique key).

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The arrays count one success per element; under OOT_AnnulerSiErreur one transaction holds
// the whole array.
#define TAV_METHODES_IServiceRelationEleveGroupeCompatibilite(METHODE)                             \
    METHODE(void, CreerSurModele,                                                                  \
            (VAR, TypeRelationEleveGroupeCompatibilite, ARelationEleveGroupeCompatibilite),        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroEleve),                                         \
            (ENTREE, uint32_t, ANumeroGroupeCompatibilite), (SORTIE, uint32_t, ANumeroCree))       \
    METHODE(TPtr<IResultat>, CreerTableau, (OUVERT, uint32_t, ATableauEleves),                     \
            (ENTREE, uint32_t, ANumeroGroupeCompatibilite),                                        \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationEleveGroupeCompatibilite))          \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsEleveGroupeCompatibilite),                         \
            (ENTREE, TypeOptionOperationTableau, AOption))
// The parameter names in the list above are also quoted as text in DefinirProxies, including the
// ".Elements" suffix for arrays. Renaming one means changing both places.
TAV_INTERFACE_DECRITE(IServiceRelationEleveGroupeCompatibilite, IInterface,
                      "{1E67CD25-1397-423B-8A58-7DD7A32C8C6F}",
                      TAV_METHODES_IServiceRelationEleveGroupeCompatibilite)

class TServiceRelationEleveGroupeCompatibilite : public TServiceDizudo,
                                                 public IServiceRelationEleveGroupeCompatibilite {
    TAV_INTERFACES(TServiceRelationEleveGroupeCompatibilite, TServiceDizudo,
                   IServiceRelationEleveGroupeCompatibilite)
    TAV_CLASSE(TServiceRelationEleveGroupeCompatibilite, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The record is passed by modifiable reference, matching its VAR mark in the list. ANumeroCree
    // is 0 if the insert fails.
    void CreerSurModele(TypeRelationEleveGroupeCompatibilite &ARelationEleveGroupeCompatibilite,
                        uint32_t &ANumeroCree) override;
    void Creer(uint32_t ANumeroEleve, uint32_t ANumeroGroupeCompatibilite,
               uint32_t &ANumeroCree) override;
    // One group for the whole array. The numbers of the new rows are not handed back.
    TPtr<IResultat> CreerTableau(std::span<const uint32_t> ATableauEleves,
                                 uint32_t ANumeroGroupeCompatibilite,
                                 TypeOptionOperationTableau AOption) override;
    // Expects the number of the relation, as given by ANumeroCree, and not a pupil or group
    // number.
    void Supprimer(uint32_t ANumeroRelationEleveGroupeCompatibilite) override;
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveGroupeCompatibilite,
                     TypeOptionOperationTableau AOption) override;

protected:
    // Builds the description of the interface, links its number parameters to tables and adds one
    // proxy for it.
    void DefinirProxies() override;
};
