/*
 * Makes the course writes inherited from TServiceAccesCoursDirect callable through two service
 * interfaces. Each override passes its arguments unchanged to the base method of the same name, so
 * rules about the writes belong in the base and not here. DefinirProxies then publishes both
 * interfaces.
 */
#pragma once

#include "services/cours/ServiceAccesCoursDirect.h"

#include "calc/contrats/ServiceCoursBasNiveau.h"
#include "calc/contrats/ServiceCoursLocal.h"

// The low-level course writes offered as a service: to the calculation (temporary courses)
// and to the resource substitution.
class TServiceCoursLocal : public TServiceAccesCoursDirect,
                           public IServiceCoursLocal,
                           public IServiceCoursBasNiveau {
    TAV_INTERFACES(TServiceCoursLocal, TServiceAccesCoursDirect, IServiceCoursLocal,
                   IServiceCoursBasNiveau)
    TAV_CLASSE(TServiceCoursLocal, TServiceAccesCoursDirect)
public:
    using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

    // The qualified name is essential: an unqualified call would find this override again and
    // recurse without end.
    uint32_t DoCreerCoursLocal(TypeCours &AContenuCours) override {
        return TServiceAccesCoursDirect::DoCreerCoursLocal(AContenuCours);
    }
    // The contents travel by non-const reference down to the base, which can therefore change the
    // caller's record.
    void DoModifierCoursLocal(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        TServiceAccesCoursDirect::DoModifierCoursLocal(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCoursLocal(uint32_t ANumeroCours) override {
        TServiceAccesCoursDirect::DoSupprimerCoursLocal(ANumeroCours);
    }

    // From here on come the methods of IServiceCoursBasNiveau, for courses and their resource
    // relations.
    uint32_t DoCreerCours(TypeCours &AContenuCours) override {
        return TServiceAccesCoursDirect::DoCreerCours(AContenuCours);
    }
    void DoModifierCours(uint32_t ANumeroCours, TypeCours &AContenuCours) override {
        TServiceAccesCoursDirect::DoModifierCours(ANumeroCours, AContenuCours);
    }
    void DoSupprimerCours(uint32_t ANumeroCours) override {
        TServiceAccesCoursDirect::DoSupprimerCours(ANumeroCours);
    }
    void DoModifierRelationCoursRessource(uint32_t ANumeroRelation,
                                          TypeRelationCoursRessource &AContenuRelation) override {
        TServiceAccesCoursDirect::DoModifierRelationCoursRessource(ANumeroRelation,
                                                                   AContenuRelation);
    }
    uint32_t DoCreerRelationCoursRessource(TypeRelationCoursRessource &AContenuRelation) override {
        return TServiceAccesCoursDirect::DoCreerRelationCoursRessource(AContenuRelation);
    }
    void DoSupprimerRelationCoursRessource(std::span<const uint32_t> ANumerosRelation) override {
        TServiceAccesCoursDirect::DoSupprimerRelationCoursRessource(ANumerosRelation);
    }
    // Unlike the plain deletion above, this one hands the base's result object back to the caller,
    // along with taking an option.
    TPtr<IResultat>
    DoSupprimerRelationsCoursRessources(std::span<const uint32_t> AListeRelations,
                                        TypeOptionOperationTableau AOption) override {
        return TServiceAccesCoursDirect::DoSupprimerRelationsCoursRessources(AListeRelations,
                                                                             AOption);
    }
    void HistoriserStd(uint32_t ACours, const TypeDateEffet &ADateEffet) override {
        TServiceAccesCoursDirect::HistoriserStd(ACours, ADateEffet);
    }
    void HistoriserStdPlace(uint32_t ACours, uint32_t APlace,
                            const TypeDateEffet &ADateEffet) override {
        TServiceAccesCoursDirect::HistoriserStdPlace(ACours, APlace, ADateEffet);
    }

protected:
    // A method added to either interface that carries article numbers also needs its binding
    // there.
    void DefinirProxies() override;
};
