#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceViolation.h"

#include <cstdint>

// Stores the violations the calculation finds, with the courses taking part in them.
class TServiceViolation : public TServiceDizudo, public IServiceViolation {
    TAV_INTERFACES(TServiceViolation, TServiceDizudo, IServiceViolation)
    TAV_CLASSE(TServiceViolation, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void CreerSurModele(TypeViolation &AViolation, uint32_t &ANumeroCree) override;
    void CreerRelationCoursSurModele(TypeRelationViolationCours &ARelation,
                                     uint32_t &ANumeroCree) override;
    void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation &AViolation) override;
    void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                        TypeRelationViolationCours &ARelation) override;
    void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
    void Supprimer(uint32_t ANumeroViolation) override;
    void ToutSupprimer() override;

protected:
    void DefinirProxies() override;

private:
    // Fills the parent-course fields from the courses the record names (which must exist),
    // then checks its references.
    void CompleterPeres(TypeRelationViolationCours &ARelation) const;
};
