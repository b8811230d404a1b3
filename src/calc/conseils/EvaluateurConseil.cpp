/*
 * Builds evaluations of a council course by pairing a list of constraints with a master context
 * for the session. The one-call functions go through Evaluer, which makes the master, narrows it
 * to one place if asked, and hands it to CreerEvaluationConseil. The generic
 * TEvaluateur::CreerEvaluation then calls back the overrides defined here to make the context,
 * make the evaluation and complete the cousinages. Ownership of the master moves along this path
 * and ends in the evaluation's context.
 */
#include "calc/conseils/EvaluateurConseil.h"

#include "calc/conseils/ContrainteConseilValeurPlace.h"
#include "calc/conseils/ContrainteIndispoConseil.h"
#include "calc/conseils/ContrainteSiteTrajetConseil.h"
#include "calc/conseils/ContrainteSuperpositionConseil.h"
#include "calc/conseils/ContraintesSessionConseil.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

namespace EvaluationConseils {

namespace {
// Constraints are made, applied and consulted in this order. It matters: a diagnosis stops at the
// first constraint that completes it, and a cousin constraint subtracts the direct blockers
// recorded by the time it is applied.
const std::vector<TMetaContrainteClass> KComplet{
    &TMetaContrainteSuperpositionConseil::GenererContraintes,
    &TMetaContrainteIndispoConseil::GenererContraintes,
    &TMetaContrainteJourFerieConseil::GenererContraintes,
    &TMetaContrainteNbConseilsSimultanes::GenererContraintes,
    &TMetaContrainteSiteTrajetConseil::GenererContraintes,
    &TMetaContrainteConseilValeurPlace::GenererContraintes,
    &TMetaContrainteNbJoursConseils::GenererContraintes};

// APlaceUnique is a pointer because 0 is a valid place number, the first slot of the first day;
// null leaves the master's start places as they are.
TPtr<TEvaluationConseil> Evaluer(std::unique_ptr<TEvaluateurConseil> AEvaluateur, TBaseViVur &ABase,
                                 uint32_t ACours, uint32_t ASession,
                                 TypeOptionsContrainteConseil AOptions, uint32_t ADuree,
                                 const uint32_t *APlaceUnique = nullptr) {
    auto m = std::make_unique<TContexteMasterConseil>(ABase, ASession, AOptions);
    // The narrowing must come before the evaluation is created, since the evaluation context works
    // out its own grid from the master's start places in its constructor.
    if (APlaceUnique) m->SetGrillePlaceUnique(m->PlaceEnCoord(*APlaceUnique));
    return AEvaluateur->CreerEvaluationConseil(ACours, std::move(m), ADuree);
}
} // namespace

std::unique_ptr<TEvaluateurConseil> TEvaluateurConseil::CreateComplet(TBaseViVur &, uint32_t) {
    return std::unique_ptr<TEvaluateurConseil>(new TEvaluateurConseil({}, KComplet));
}

// Shares KComplet with CreateComplet, so a constraint added to that list or removed from it
// affects both.
std::unique_ptr<TEvaluateurConseil> TEvaluateurConseil::CreateMeilleurePlace(TBaseViVur &,
                                                                             uint32_t) {
    return std::unique_ptr<TEvaluateurConseil>(new TEvaluateurConseil({}, KComplet));
}

std::unique_ptr<TEvaluateurConseil> TEvaluateurConseil::CreateSuperposition(TBaseViVur &,
                                                                            uint32_t) {
    return std::unique_ptr<TEvaluateurConseil>(
        new TEvaluateurConseil({}, {&TMetaContrainteSuperpositionConseil::GenererContraintes}));
}

// Keeps four entries of KComplet in the same relative order, leaving out
// TMetaContrainteJourFerieConseil, TMetaContrainteNbConseilsSimultanes and
// TMetaContrainteConseilValeurPlace.
std::unique_ptr<TEvaluateurConseil>
TEvaluateurConseil::CreateSuperpositionIndispoSitesNbJoursConseils(TBaseViVur &, uint32_t) {
    return std::unique_ptr<TEvaluateurConseil>(
        new TEvaluateurConseil({}, {&TMetaContrainteSuperpositionConseil::GenererContraintes,
                                    &TMetaContrainteIndispoConseil::GenererContraintes,
                                    &TMetaContrainteSiteTrajetConseil::GenererContraintes,
                                    &TMetaContrainteNbJoursConseils::GenererContraintes}));
}

std::unique_ptr<TContexteEval>
TEvaluateurConseil::CreerContexte(uint32_t ACours, std::unique_ptr<TContexteMaster> AMaster,
                                  uint32_t ADuree) {
    auto *m = dynamic_cast<TContexteMasterConseil *>(AMaster.get());
    // AMaster still owns the object here, so a master of the wrong type is freed when the
    // exception leaves.
    if (!m) throw EInvalidCast(QStringLiteral("TContexteMasterConseil"));
    // The duration is read before the release below, so a lookup that throws does not leak the
    // master.
    const uint32_t duree = ADuree ? ADuree : m->BaseXi().XiCours->GetExistant(ACours).Duree;
    // From here m is the sole handle on the master until the next statement wraps it again;
    // nothing that can throw belongs between the two.
    AMaster.release();
    return std::make_unique<TContexteEvalConseil>(std::unique_ptr<TContexteMasterConseil>(m),
                                                  ACours, duree);
}

TPtr<TEvaluation>
TEvaluateurConseil::CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) {
    return Creer<TEvaluationConseil>(std::move(AContexte));
}

void TEvaluateurConseil::CompleterContexte(TContexteEval &AContexte) {
    // Runs once all constraints have been made and before the first is applied. The cast relies on
    // CreerContexte having made the context.
    static_cast<TContexteEvalConseil &>(AContexte).CompleterCousinages();
}

TPtr<TEvaluationConseil> TEvaluateurConseil::CreerEvaluationConseil(
    uint32_t ACours, std::unique_ptr<TContexteMasterConseil> AMaster, uint32_t ADuree) {
    const TPtr<TEvaluation> e = CreerEvaluation(ACours, std::move(AMaster), ADuree);
    // The downcast rests on CreerEvaluationContexte making a TEvaluationConseil; e holds the
    // object until the typed pointer has been made.
    return TPtr<TEvaluationConseil>(static_cast<TEvaluationConseil *>(e.get()));
}

TPtr<TEvaluationConseil>
TEvaluateurConseil::CreerEvaluationMaster(TBaseViVur &ABase, uint32_t ACours, uint32_t ASession,
                                          TypeOptionsContrainteConseil AOptions, uint32_t ADuree) {
    return Evaluer(CreateComplet(ABase, ASession), ABase, ACours, ASession, AOptions, ADuree);
}

TPtr<TEvaluationConseil> TEvaluateurConseil::CreerEvaluationMeilleurePlace(
    TBaseViVur &ABase, uint32_t ACours, uint32_t ASession, TypeOptionsContrainteConseil AOptions) {
    // The 0 makes CreerContexte read the duration from the course.
    return Evaluer(CreateMeilleurePlace(ABase, ASession), ABase, ACours, ASession, AOptions, 0);
}

TPtr<TEvaluationConseil> TEvaluateurConseil::CreerEvaluationDureeUnitaire(
    TBaseViVur &ABase, uint32_t ACours, uint32_t ASession, TypeOptionsContrainteConseil AOptions) {
    // A duration of 1 is not 0, so the course's own is not looked up. It also trims no start from
    // the end of a day: with last slot 7, the last start is 7 - 1 + 1 = 7.
    return Evaluer(CreateComplet(ABase, ASession), ABase, ACours, ASession, AOptions, 1);
}

TPtr<TEvaluationConseil> TEvaluateurConseil::CreerEvaluationPlaceUnique(TBaseViVur &ABase,
                                                                        uint32_t ACours,
                                                                        uint32_t ASession,
                                                                        uint32_t APlace) {
    // The address of the parameter is enough, as Evaluer converts the place before it returns.
    return Evaluer(CreateComplet(ABase, ASession), ABase, ACours, ASession, {}, 0, &APlace);
}

TPtr<TEvaluationConseil>
TEvaluateurConseil::CreerEvaluationSuperpositionIndispoSitesNbJoursConseils(TBaseViVur &ABase,
                                                                            uint32_t ACours,
                                                                            uint32_t ASession) {
    return Evaluer(CreateSuperpositionIndispoSitesNbJoursConseils(ABase, ASession), ABase, ACours,
                   ASession, {}, 0);
}

// Evaluates with the superposition constraint alone, at a single start place, then reads the
// blockers that constraint recorded in the context. The list is empty when none was recorded.
TypeNumerosEtDomainesCycle TEvaluateurConseil::GetGenantsDirects(TBaseViVur &ABase, uint32_t ACours,
                                                                 uint32_t ASession, uint32_t APlace,
                                                                 uint32_t ADuree) {
    const TPtr<TEvaluationConseil> e =
        Evaluer(CreateSuperposition(ABase, ASession), ABase, ACours, ASession, {}, ADuree, &APlace);
    // The evaluation's own master converts the number, so the coordinate is the one the evaluation
    // was narrowed to.
    return e->GenantsDirectsALaPlace(e->ContexteConseil().MasterConseil().PlaceEnCoord(APlace));
}

} // namespace EvaluationConseils
