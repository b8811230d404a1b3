#pragma once

// The coefficient simulations: a named set of general coefficients with the classes it
// applies to, owned by a teacher or by nobody.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/notation/Simulation.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <QString>

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceSimulation(METHODE)                                                   \
    METHODE(void, CreerSurModele, (VAR, TypeSimulation, ASimulation),                              \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroProfesseur), (CONST, QString, ALibelle),        \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Dupliquer, (ENTREE, uint32_t, ANumeroSimulationACopier),                         \
            (ENTREE, uint32_t, ANumeroProfesseur), (CONST, QString, ALibelle),                     \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierLibelle, (ENTREE, uint32_t, ANumeroSimulation),                          \
            (CONST, QString, ALibelle))                                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroSimulation))                                \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauSimulations),            \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceSimulation, IInterface, "{DECA8B1E-9200-4583-9B87-A6AADBAC05DF}",
                      TAV_METHODES_IServiceSimulation)

class TServiceSimulation : public TServiceDizudo, public IServiceSimulation {
    TAV_INTERFACES(TServiceSimulation, TServiceDizudo, IServiceSimulation)
    TAV_CLASSE(TServiceSimulation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeSimulation &ASimulation, uint32_t &ANumeroCree) override;
    // The teacher must exist, 0 accepted.
    void Creer(uint32_t ANumeroProfesseur, const QString &ALibelle, uint32_t &ANumeroCree) override;
    // For a teacher, only the classes he is main teacher of; every coefficient copied, onto
    // the zero coefficient a class link made when there is one. All or nothing.
    void Dupliquer(uint32_t ANumeroSimulationACopier, uint32_t ANumeroProfesseur,
                   const QString &ALibelle, uint32_t &ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroSimulation, const QString &ALibelle) override;
    // Its coefficients and class links first; all or nothing.
    void Supprimer(uint32_t ANumeroSimulation) override;
    // No enclosing transaction.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSimulations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
