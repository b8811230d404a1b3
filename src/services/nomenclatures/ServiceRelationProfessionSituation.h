#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// The pairs profession - situation. The situation comes first among Creer's parameters while
// the row holds the profession first; both must exist. The array deletion opens no
// transaction: under OOT_AnnulerSiErreur the pairs deleted before an element in error stay
// deleted unless the caller rolls back (the deletion of a profession or situation does).
#define TAV_METHODES_IServiceRelationProfessionSituation(METHODE)                                  \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSituation),                                     \
            (ENTREE, uint32_t, ANumeroProfession), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationProfessionSituation))               \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauRelations),              \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceRelationProfessionSituation, IInterface,
                      "{42012D4A-93F3-4F73-9F77-FE1B8537F681}",
                      TAV_METHODES_IServiceRelationProfessionSituation)

class TServiceRelationProfessionSituation : public TServiceDizudo,
                                            public IServiceRelationProfessionSituation {
    TAV_INTERFACES(TServiceRelationProfessionSituation, TServiceDizudo,
                   IServiceRelationProfessionSituation)
    TAV_CLASSE(TServiceRelationProfessionSituation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // The situation is checked before the profession; 0 names no row.
    void Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession,
               uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationProfessionSituation) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
