#pragma once

// The links of a class to the marking periods: their creation, which the making of a class
// needs, and the date changes the verifiers ask. The other operations of the link service come
// with the marking-period services.

#include "services/contrats/ServiceRelationPeriodeNotationClasseVuz.h"
#include "services/socle/ServiceDizudo.h"

#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"

#include <cstdint>

class TServiceRelationPeriodeNotationClasse : public TServiceDizudo,
                                              public IServiceRelationPeriodeNotationClasse,
                                              public IServiceRelationPeriodeNotationClasseVuz {
    TAV_INTERFACES(TServiceRelationPeriodeNotationClasse, TServiceDizudo,
                   IServiceRelationPeriodeNotationClasse, IServiceRelationPeriodeNotationClasseVuz)
    TAV_CLASSE(TServiceRelationPeriodeNotationClasse, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void ModifierDateClotureVS(uint32_t ANumeroRelation, double ADate) override;
    // These two first ask that the link may be changed.
    void ModifierDateNoteCloture(uint32_t ANumeroRelation, double ADate) override;
    void ModifierDateAppCloture(uint32_t ANumeroRelation, double ADate) override;
    void ModifierDateBulletin(uint32_t ANumeroRelation, double ADate) override;
    void ModifierDatePublicationBulletinCompetence(uint32_t ANumeroRelation, double ADate) override;
    void ModifierDateReleve(uint32_t ANumeroRelation, double ADate) override;
    // Brings every set date of the link into the school year; a missing link is ignored and
    // the row is written only when a date moved.
    void ControleValiditeDatesCloturesEtPublications(uint32_t ANumeroRelation) override;
    // The period may be 0 (the class's link outside every period); the class must exist. A
    // link of an existing period takes its dates from the period: closing of school life at
    // the official period's end, publications at the period's end, published when that end
    // is known. Callers look first whether the pair is linked.
    void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
               uint32_t &ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    // The template is not checked against its table: the link's own reference does that.
    TPtr<IResultat> ModifierBulletinDuTableau(std::span<const uint32_t> ATableauRelations,
                                              uint32_t ANumeroBulletin,
                                              TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};
