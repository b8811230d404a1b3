#pragma once

// The main teachers of a class. A main teacher always belongs to the class's teaching team:
// making one gives back his place in the team when it had been taken out by hand.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceRelationClassePP(METHODE)                                             \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClasse), (ENTREE, uint32_t, ANumeroProfesseur), \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(TPtr<IResultat>, CreerTableauAvecProfesseurs, (ENTREE, uint32_t, ANumeroClasse),       \
            (OUVERT, uint32_t, ATableauProfesseurs),                                               \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(TPtr<IResultat>, CreerTableauAvecClasses, (ENTREE, uint32_t, ANumeroProfesseur),       \
            (OUVERT, uint32_t, ATableauClasses), (ENTREE, TypeOptionOperationTableau, AOption))    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClassePP))                          \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, SupprimerPPxDeClasse, (ENTREE, uint32_t, ANumeroClasse))                         \
    METHODE(void, SubstituerPPxDeClasseAvecProfesseurs, (ENTREE, uint32_t, ANumeroClasse),         \
            (OUVERT, uint32_t, ATableauProfesseurs))
TAV_INTERFACE_DECRITE(IServiceRelationClassePP, IInterface,
                      "{AD91A3CF-00D9-46DB-90E7-FBA12AC7944A}",
                      TAV_METHODES_IServiceRelationClassePP)

class TServiceRelationClassePP : public TServiceDizudo, public IServiceRelationClassePP {
    TAV_INTERFACES(TServiceRelationClassePP, TServiceDizudo, IServiceRelationClassePP)
    TAV_CLASSE(TServiceRelationClassePP, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // All or nothing: the teacher's taking out of the team goes first; a teacher already main
    // teacher of the class is the table's unique-key refusal.
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) override;
    // No transaction around the loop: the rows made before a failure stay.
    TPtr<IResultat> CreerTableauAvecProfesseurs(uint32_t ANumeroClasse,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption) override;
    // Under OOT_AnnulerSiErreur all or nothing.
    TPtr<IResultat> CreerTableauAvecClasses(uint32_t ANumeroProfesseur,
                                            std::span<const uint32_t> ATableauClasses,
                                            TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationClassePP) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;
    // A row that cannot go is not reported; a number that is no class changes nothing.
    void SupprimerPPxDeClasse(uint32_t ANumeroClasse) override;
    // The class's main teachers become the list's, a teacher named twice made once.
    void
    SubstituerPPxDeClasseAvecProfesseurs(uint32_t ANumeroClasse,
                                         std::span<const uint32_t> ATableauProfesseurs) override;

protected:
    void DefinirProxies() override;
};
