#pragma once

#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceRelationPartiesDeClasseVerifiee.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/classes/RelationPartiesDeClasse.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The rows of the links between class parts, written as asked: no rule of the link model
// (symmetry, obligatory flag, GAEV parts, courses) applies here; the link service keeps them.
#define TAV_METHODES_IServiceRelationPartiesDeClasse(METHODE)                                      \
    METHODE(void, CreerSurModele, (VAR, TypeRelationPartiesDeClasse, ARelationPartiesDeClasse),    \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroPartie1), (ENTREE, uint32_t, ANumeroPartie2),   \
            (ENTREE, bool, AObligatoire), (ENTREE, bool, ACreerLienInverse),                       \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierObligatoire, (ENTREE, uint32_t, ANumeroRelationPartiesDeClasse),         \
            (ENTREE, bool, AObligatoire))                                                          \
    METHODE(TPtr<IResultat>, ModifierObligatoireTableau,                                           \
            (OUVERT, uint32_t, ATableauRelationsPartiesDeClasse), (ENTREE, bool, AObligatoire),    \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationPartiesDeClasse))                   \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsPartiesDeClasse),                                  \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationPartiesDeClasse, IInterface,
                      "{5C0E7A29-94D1-4B6F-8A3E-D21F6C9B0E47}",
                      TAV_METHODES_IServiceRelationPartiesDeClasse)

// After each write the linked-parts query forgets the class of the row's first part, so that
// the next question about the class sees the change. It also answers the link checks through
// IServiceRelationPartiesDeClasseVerifiee with the same creation, change and deletion.
class TServiceRelationPartiesDeClasse : public TServiceDizudo,
                                        public IServiceRelationPartiesDeClasse,
                                        public IServiceRelationPartiesDeClasseVerifiee {
    TAV_INTERFACES(TServiceRelationPartiesDeClasse, TServiceDizudo, IServiceRelationPartiesDeClasse,
                   IServiceRelationPartiesDeClasseVerifiee)
    TAV_CLASSE(TServiceRelationPartiesDeClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // No transaction of its own; the table checks the references and the pair's unique key.
    void CreerSurModele(TypeRelationPartiesDeClasse &ARelationPartiesDeClasse,
                        uint32_t &ANumeroCree) override;
    // Both rows or neither; ANumeroCree is the first row's.
    void Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
               bool ACreerLienInverse, uint32_t &ANumeroCree) override;
    void ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) override;
    // In one transaction: under OOT_AnnulerSiErreur a failure leaves every row as it was.
    TPtr<IResultat>
    ModifierObligatoireTableau(std::span<const uint32_t> ATableauRelationsPartiesDeClasse,
                               bool AObligatoire, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelationPartiesDeClasse) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsPartiesDeClasse,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;

private:
    void Invalider(uint32_t APartie1);
};
