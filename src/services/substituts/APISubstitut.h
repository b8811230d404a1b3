#pragma once

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/ServiceEvaluationSubstitut.h"
#include "calc/contrats/ServiceSubstitut.h"

#include <array>
#include <cstdint>
#include <span>

struct IServiceSubstitutDirect;

// For each half-board service (0 to 3), cycle (1 to 62) and day of the cycle (0 to 20):
// how many classes have that service as their only possible one. Index [s][cycle][day].
using TypeTableauRemplissage = std::array<std::array<std::array<uint32_t, 21>, 63>, 4>;

// The substitutes API: the one way windows pose, move, cut and remove substitute courses,
// cancel and restore normal courses and turn lessons into study halls. A thin layer in
// front of the direct substitute service, found for each call: it checks the courses,
// builds the temporary substitutes used for evaluation, makes a few computations of its own
// and holds the publisher's API events as one block around every change (released on every
// exit). In process only (a local proxy).
class TAPISubstitut : public TServiceDizudo,
                      public IServiceSubstitut,
                      public IServiceEvaluationSubstitut {
    TAV_INTERFACES(TAPISubstitut, TServiceDizudo, IServiceSubstitut, IServiceEvaluationSubstitut)
    TAV_CLASSE(TAPISubstitut, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                      bool AConserverLesMemos,
                                      bool AConserverAnnulationsPourFairePlace,
                                      bool AConserverSubstituts,
                                      TypeDomaine ADomaineConcerne) override;
    void VerrouillerMajAnnulationsPourFairePlace() override;
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine &ADomaine) override;
    void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                      TypeCauseAnnulationCours AGenreCauseAnnulation,
                      uint32_t ANumeroCauseAnnulation,
                      TypeOptionsAnnulationCours AOptions) override;
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                       TypeDomaine ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                                       TypeOptionOperationTableau AOption) override;
    uint32_t CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele,
                               TypeDomaine ADomainePotentiel, uint32_t ADuree) override;
    uint32_t CreerSubstitutTmpAvecDroitSuppression(uint32_t ACoursModele,
                                                   TypeDomaine ADomaineModele,
                                                   TypeDomaine ADomainePotentiel, uint32_t ADuree,
                                                   TypePrecisionDroitPour ADroitPour) override;
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                            bool ACibleSansSalles, TypeDomaine ADomainePermutation,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override;
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee,
                                        uint32_t ANumeroRessourceRemplacante,
                                        uint32_t ASalleRemplacante, TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) override;
    void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t ADeposePar) override;
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
        const TypeDomaine &ADomaine, TypeOptionOperationTableau AOption) override;
    void FairePlaceTousSubstituts(TypeDomaine ADomaine) override;
    void FairePlaceTableauSubstituts(std::span<const uint32_t> ATableauCours,
                                     TypeDomaine ADomaine) override;
    bool DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                         uint32_t ANumeroCauseAnnulation,
                         bool ASupprimerSubstitutsStandardSiAbsence) override;
    uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                 TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                 TypeForcageSubstitut AForcer, TypeRoleSubstitut ARole,
                                 bool AEnleverRessourcesGenantes) override;
    void LibererSubstitutTmp(uint32_t ASubstitut) override;
    bool SubstitutTmpEstPlacable(uint32_t ASubstitut, uint32_t APlace, uint32_t ACoursGenantAccepte,
                                 TypeDomaine ADomaineOuCoursGenantAccepte) override;
    uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, int32_t ACycle,
                                          TypeForcageSubstitut AForcer) override;
    bool EnleverDomaineSubstitutSaufVerrouille(uint32_t ASubstitut, TypeDomaine ADomaine,
                                               uint32_t ADeposePar) override;
    void SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                             TypeForcageSubstitut AForcer) override;
    TCardinalDynArray RemplacantsSurPlacePourCours(uint32_t ANoCoursInitial,
                                                   TypeDomaine ADomaine) override;
    uint32_t MettreEnPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace,
                                uint32_t ADuree) override;
    uint32_t MettreEnNonPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace,
                                   uint32_t ADuree) override;
    void EnleverPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    void MettreSubstitutEnPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                      TypeDomaine ADomaine) override;
    void SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) override;
    void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible,
                                           TypeDomaine ADomaineDepart, TypeDomaine ADomaineCible,
                                           bool ACibleEstLocalTmp) override;
    void RemplacementCoursRefEnAnnulationCoursNormal(uint32_t ACoursRef,
                                                     TypeDomaine ADomaineRemplacement,
                                                     uint32_t &ACoursNormal,
                                                     TypeDomaine &ADomaineAnnulation) override;
    TypeDomaine DomaineNonVerrouille(TypeDomaine ADomaine) override;

    uint32_t ModifierMatiere(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                             TypeDomaine ADomaine) override;
    TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                         TypeDomaine ADomaine,
                                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                                         uint32_t ANumeroCauseAnnulation,
                                         bool ASupprimerSubstitutsStandardSiAbsence,
                                         TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              bool AAussiVerrouilles,
                                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                              TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> DesannulerCoursSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                                           uint32_t ANumeroCauseAnnulation,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) override;
    // True only when the direct service reported no failure and no set of lessons failed.
    bool ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ADuree,
                              TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                              TypeOptionOperationTableau AOption) override;
    bool ModifierPonderationSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                    uint32_t ANumeroPonderation,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                    TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                    TypeOptionOperationTableau AOption) override;
    bool MettreSubstitutEnPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                            TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                            TypeOptionOperationTableau AOption) override;
    bool EnleverPermanenceSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                  TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                  TypeOptionOperationTableau AOption) override;
    // The base's counter "CoEnseignement", raised and lowered (never below 0).
    void VerrouillerMaintienDeCoursCoEnseignement() override;
    void DeverrouillerMaintienDeCoursCoEnseignement() override;
    TCardinalDynArray
    CreerMaintienDeCoursCoEnseignementAnnuleParSession(uint32_t ANumeroSessionConseil) override;
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, bool AVerrou) override;
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                           TypeDomaine ADomaine, bool AVerrou,
                                           TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool AVerrou,
                                  TypeOptionOperationTableau AOption) override;

    void EvaluerSubstitut(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                          TValeursPlaces &AValPlaces, TDiagnostics *AAvecDiagnostic,
                          TDiagnostics *AAvecDiagAssoupli, TypeDiagnostics &ADiagnosticsInactifs,
                          uint32_t ADureeEvaluee, TypeDomaine ADomaineSubstitution,
                          TypeDomaine ADomaineEvaluation) override;

    // Not in the described interface (an array of that shape has no description): callers
    // in process reach it on the service.
    TypeTableauRemplissage GetRemplissageServices(TypeDomaine ADomaine, uint32_t AIgnorantCours);

protected:
    void DefinirProxies() override;

private:
    TPtr<IServiceSubstitutDirect> Direct() const;
    // EArgumentInvalide "Le cours est invalide" unless the course exists and is no father.
    void VerifierCours(uint32_t ACours) const;
};
