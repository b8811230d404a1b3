#pragma once

// The evaluator of class councils and the way in through which the solver, the diagnostics
// and the services evaluate a council: its constructors choose the constraints, its class
// functions make a ready evaluation of one council course in one session in one call.

#include "calc/conseils/EvaluationConseil.h"

#include "school/types/ListeNumerosEtDomainesCycle.h"

#include <cstdint>
#include <memory>

class TBaseViVur;

namespace EvaluationConseils {

class TEvaluateurConseil : public TEvaluateur {
public:
    // The base and the session are not kept.
    static std::unique_ptr<TEvaluateurConseil> CreateComplet(TBaseViVur &ABase, uint32_t ASession);
    static std::unique_ptr<TEvaluateurConseil> CreateMeilleurePlace(TBaseViVur &ABase,
                                                                    uint32_t ASession);
    static std::unique_ptr<TEvaluateurConseil> CreateSuperposition(TBaseViVur &ABase,
                                                                   uint32_t ASession);
    static std::unique_ptr<TEvaluateurConseil>
    CreateSuperpositionIndispoSitesNbJoursConseils(TBaseViVur &ABase, uint32_t ASession);

    // ADuree 0: the course's own. AMaster must be a council master.
    TPtr<TEvaluationConseil> CreerEvaluationConseil(uint32_t ACours,
                                                    std::unique_ptr<TContexteMasterConseil> AMaster,
                                                    uint32_t ADuree);

    // Each makes the session's master, the evaluator and the evaluation; the evaluation
    // owns the master.
    static TPtr<TEvaluationConseil> CreerEvaluationMaster(TBaseViVur &ABase, uint32_t ACours,
                                                          uint32_t ASession,
                                                          TypeOptionsContrainteConseil AOptions,
                                                          uint32_t ADuree);
    static TPtr<TEvaluationConseil>
    CreerEvaluationMeilleurePlace(TBaseViVur &ABase, uint32_t ACours, uint32_t ASession,
                                  TypeOptionsContrainteConseil AOptions);
    // Every place for a council one slot long, whatever the course's duration.
    static TPtr<TEvaluationConseil>
    CreerEvaluationDureeUnitaire(TBaseViVur &ABase, uint32_t ACours, uint32_t ASession,
                                 TypeOptionsContrainteConseil AOptions);
    static TPtr<TEvaluationConseil> CreerEvaluationPlaceUnique(TBaseViVur &ABase, uint32_t ACours,
                                                               uint32_t ASession, uint32_t APlace);
    static TPtr<TEvaluationConseil>
    CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(TBaseViVur &ABase, uint32_t ACours,
                                                            uint32_t ASession);
    // The courses and councils directly in the way of the council at the place (both sides
    // mandatory), each with its weeks. ADuree 0: the course's own.
    static TypeNumerosEtDomainesCycle GetGenantsDirects(TBaseViVur &ABase, uint32_t ACours,
                                                        uint32_t ASession, uint32_t APlace,
                                                        uint32_t ADuree);

protected:
    using TEvaluateur::TEvaluateur;

    std::unique_ptr<TContexteEval> CreerContexte(uint32_t ACours,
                                                 std::unique_ptr<TContexteMaster> AMaster,
                                                 uint32_t ADuree) override;
    TPtr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override;
    void CompleterContexte(TContexteEval &AContexte) override;
};

} // namespace EvaluationConseils
