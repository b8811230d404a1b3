#pragma once

// The failures a distribution simulation recorded for a pupil, with their reasons. Two
// reasons concern no class and are only allowed without one; the others need a class that
// exists.

#include "services/socle/ServiceDizudo.h"

#include "school/previsionnel/RaisonEchecRepartitionEleve.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

#define TAV_METHODES_IServiceEchecRepartitionEleve(METHODE)                                        \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroSimulation), (ENTREE, uint32_t, ANumeroEleve),  \
            (ENTREE, uint32_t, ANumeroClassePrev), (SORTIE, uint32_t, ANumeroCree))                \
    METHODE(void, ModifierRaisonsEchec, (ENTREE, uint32_t, ANumeroSimulation),                     \
            (ENTREE, uint32_t, ANumeroEleve), (ENTREE, uint32_t, ANumeroClassePrev),               \
            (ENTREE, TypeRaisonsEchecRepartitionEleve, ARaisonsEchec),                             \
            (ENTREE, bool, ACreerSiInexistant))                                                    \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroEchecRepartitionEleve))                     \
    METHODE(TPtr<IResultat>, SupprimerTableau, (OUVERT, uint32_t, ATableauEchecRepartitionEleve),  \
            (ENTREE, TypeOptionOperationTableau, AOption))
TAV_INTERFACE_DECRITE(IServiceEchecRepartitionEleve, IInterface,
                      "{FC38CAA0-2842-4F65-843D-A5A37103EDEF}",
                      TAV_METHODES_IServiceEchecRepartitionEleve)

class TServiceEchecRepartitionEleve : public TServiceDizudo, public IServiceEchecRepartitionEleve {
    TAV_INTERFACES(TServiceEchecRepartitionEleve, TServiceDizudo, IServiceEchecRepartitionEleve)
    TAV_CLASSE(TServiceEchecRepartitionEleve, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // No reason yet.
    void Creer(uint32_t ANumeroSimulation, uint32_t ANumeroEleve, uint32_t ANumeroClassePrev,
               uint32_t &ANumeroCree) override;
    // Without a row, nothing unless ACreerSiInexistant; a row made then stays, reasonless,
    // when the reasons are refused (EArgumentInvalide) for the class.
    void ModifierRaisonsEchec(uint32_t ANumeroSimulation, uint32_t ANumeroEleve,
                              uint32_t ANumeroClassePrev,
                              TypeRaisonsEchecRepartitionEleve ARaisonsEchec,
                              bool ACreerSiInexistant) override;
    void Supprimer(uint32_t ANumeroEchecRepartitionEleve) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauEchecRepartitionEleve,
                                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
