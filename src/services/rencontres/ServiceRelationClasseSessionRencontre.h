#pragma once

#include "services/contrats/ServicesRelationsRencontre.h"
#include "services/socle/ServiceDizudo.h"

// The classes invited to a session; inviting one may make its pupils' meetings through the
// meeting service.
class TServiceRelationClasseSessionRencontre : public TServiceDizudo,
                                               public IServiceRelationClasseSessionRencontre {
    TAV_INTERFACES(TServiceRelationClasseSessionRencontre, TServiceDizudo,
                   IServiceRelationClasseSessionRencontre)
    TAV_CLASSE(TServiceRelationClasseSessionRencontre, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // A missing session raises before any class.
    TPtr<IResultat> CreerTableauEtActualiserRencontres(std::span<const uint32_t> AClasses,
                                                       uint32_t ANumeroSession,
                                                       TypeOptionOperationTableau AOption) override;
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession, uint32_t &ANumeroCree) override;
    // A failure of the meeting service passes; the link made stays unless the caller rolls
    // back.
    void CreerEtActualiserRencontres(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                     uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) override;
    TPtr<IResultat>
    SupprimerTableau(std::span<const uint32_t> ATableauRelationsClasseSessionRencontre,
                     TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
