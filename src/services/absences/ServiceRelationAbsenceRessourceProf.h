/*
 * Describes the service linking teachers to resource absences and declares the class that
 * implements it. The method list is a macro taking another macro, METHODE, so that one list can
 * serve the interface and its description. A change of signature therefore has to be made both in
 * the list and in the class's overrides.
 */
#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The teachers attached to an absence of a resource. Creer checks nothing of its own; the
// array deletion opens no transaction and counts no successes.
#define TAV_METHODES_IServiceRelationAbsenceRessourceProf(METHODE)                                 \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroAbsenceRessource),                              \
            (ENTREE, uint32_t, ANumeroProf), (SORTIE, uint32_t, ANumeroCree))                      \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationAbsenceRessourceProf))              \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauArticles),               \
            (ENTREE, TypeOptionOperationTableau, AOption))
// In the list, ENTREE stands for a parameter passed by value, SORTIE for a reference the method
// fills and OUVERT for a span of constant elements, as the overrides below show. The parameter
// names matter too: DefinirProxies repeats them as strings.
TAV_INTERFACE_DECRITE(IServiceRelationAbsenceRessourceProf, IInterface,
                      "{71AC478E-A146-4431-98B6-4798DDB1662C}",
                      TAV_METHODES_IServiceRelationAbsenceRessourceProf)

class TServiceRelationAbsenceRessourceProf : public TServiceDizudo,
                                             public IServiceRelationAbsenceRessourceProf {
    TAV_INTERFACES(TServiceRelationAbsenceRessourceProf, TServiceDizudo,
                   IServiceRelationAbsenceRessourceProf)
    TAV_CLASSE(TServiceRelationAbsenceRessourceProf, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // ANumeroCree receives the number of the new relation row, the one to hand to Supprimer later.
    void Creer(uint32_t ANumeroAbsenceRessource, uint32_t ANumeroProf,
               uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationAbsenceRessourceProf) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauArticles,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
