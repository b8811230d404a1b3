#pragma once

#include "services/cours/ServiceAccesCoursDirect.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include <cstdint>

// Direct writes of course and course-resource rows for the corrections of the verifiers and
// the imports: each one low-level write of the parent in a transaction of its own, with no
// check beyond the parent's; whatever the write raises passes unchanged and leaves nothing.
class TServiceCorrectionCoursDirect : public TServiceAccesCoursDirect,
                                      public IServiceCorrectionCoursDirect {
    TAV_INTERFACES(TServiceCorrectionCoursDirect, TServiceAccesCoursDirect,
                   IServiceCorrectionCoursDirect)
    TAV_CLASSE(TServiceCorrectionCoursDirect, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    uint32_t DoCreerCours_Corr(TypeCours &AContenuCours) override;
    void DoModifierCours_Corr(uint32_t ANumeroCours, TypeCours &AContenuCours) override;
    void DoSupprimerCours_Corr(uint32_t ANumeroCours) override;
    uint32_t
    DoCreerRelationCoursRessource_Corr(TypeRelationCoursRessource &AContenuRelation) override;
    void
    DoModifierRelationCoursRessource_Corr(uint32_t ANumeroRelation,
                                          TypeRelationCoursRessource &AContenuRelation) override;
    void DoSupprimerRelationCoursRessource_Corr(uint32_t ANumeroRelation) override;

protected:
    void DefinirProxies() override;
};
