#pragma once

#include "services/contrats/FacadeCours.h"
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/socle/ServiceDizudo.h"

#include <cstdint>
#include <span>

// Stand-ins of the substitution, cancellation and homework-book services until those are
// built: each operation does its real work when the course has no rows of its kind on the
// weeks (nothing to do), and refuses with EOperationNonApplicable "non implémenté :
// <opération> sur le cours <n>" when rows exist, so that a school without substitutions is
// served truly and nothing is skipped in silence. The later services replace them row by
// row in the registry.

class TBaseViVur;

// The stand-in answers of the substitution operations, shared with the substitution class
// for the operations it does not build yet.
struct TReponsesSubstitutMinimales {
    // EOperationNonApplicable "non implémenté : <opération> sur le cours <n>", or without a
    // course.
    [[noreturn]] static void NonImplemente(const char *AOperation, uint32_t ACours);
    [[noreturn]] static void NonImplemente(const char *AOperation);
    static void CompacterTousSubstituts(TBaseViVur &ABase);
    static void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours);
    static void SupprimerAmenagementsAuCycle(TBaseViVur &ABase, uint32_t ANumeroCours,
                                             bool AConserverLesAnnulations, bool AConserverLesMemos,
                                             bool AConserverAnnulationsPourFairePlace,
                                             bool AConserverSubstituts,
                                             TypeDomaine ADomaineConcerne);
};

class TServiceSubstitutDirectMinimal : public TServiceDizudo, public IServiceSubstitutDirect {
    TAV_INTERFACES(TServiceSubstitutDirectMinimal, TServiceDizudo, IServiceSubstitutDirect)
    TAV_CLASSE(TServiceSubstitutDirectMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine,
                                     TypeTransfertAmenagements AMode) override;
    // Nothing while the base holds no substitute or history course.
    void CompacterTousSubstituts(bool ATous) override;
    void CompacterSubstitut(uint32_t ACours) override;
    uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                 TypeDomaine ADomaineSubstitue, uint32_t APlace, uint32_t ADuree,
                                 TypeForcageSubstitut AForcer, TypeDomaine AReannulationImmediate,
                                 TypeRoleSubstitut ARole, bool AEnleverRessourcesGenantes) override;
    void ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) override;
    TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine,
                                        uint32_t ADeposeParNumero,
                                        TypeForcageSubstitut AForcer) override;
    uint32_t FractionnerSubstitutNumero(uint32_t ANumeroSubstitut, TypeDomaine ADomaineInchange,
                                        uint32_t ANumeroCoursNormalPartieFractionnee) override;
    void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                     TypeDomaine ADomaine) override;
    // The memos not kept go through the memo service; cancellations and substitutes not
    // kept are refused.
    void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                      bool AConserverLesMemos,
                                      bool AConserverAnnulationsPourFairePlace,
                                      bool AConserverSubstituts,
                                      TypeDomaine ADomaineConcerne) override;
    // What the substitutes API forwards: the locks hold nothing while there is no
    // substitute; the rest waits for the substitution services.
    void VerrouillerMajAnnulationsPourFairePlace() override;
    void DeverrouillerMajAnnulationsPourFairePlace() override;
    void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) override;
    void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                      TypeCauseAnnulationCours AGenreCauseAnnulation,
                      uint32_t ANumeroCauseAnnulation, TypeOptionsAnnulationCours AOptions,
                      TypeDomaine &ADomaineAnnule, TCardinalDynArray &ASubstitutsCrees) override;
    bool DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                         TypeCauseAnnulationCours AGenreCauseAnnulation,
                         uint32_t ANumeroCauseAnnulation,
                         bool ASupprimerSubstitutsStandardSiAbsence) override;
    TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                       TypeDomaine ADomaine,
                                       TypeCauseAnnulationCours AGenreCauseAnnulation,
                                       uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                                       TypeOptionOperationTableau AOption) override;
    void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible, bool ASourceSansSalles,
                            bool ACibleSansSalles, TypeDomaine ADomainePermutation,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override;
    uint32_t ModifierRessourceSubstitut(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee,
                                        uint32_t ANumeroRessourceRemplacante, bool ARemplacerSalles,
                                        uint32_t ANumeroSalleRemplacante,
                                        TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace,
                                        uint32_t ADuree, TypeForcageSubstitut AForcer,
                                        TypeOptionsModifRessourceSubstitut AOptions) override;
    void FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, uint32_t APlace,
                             uint32_t ADuree, TypeForcageSubstitut AForcer,
                             uint32_t ANumeroCousinGenantNormal, TypeDomaine ADomaineGenantNormal,
                             bool APourCoursBidon, bool APourHistorique) override;
    void SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                             TypeForcageSubstitut AForcer) override;
    void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                      TypeDomaine ADomaine) override;
    void SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) override;
    void PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                             bool ADomaineAAjouter) override;
    uint32_t ModifierMatiereSubstitut(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                      uint32_t ANumeroProfesseur, TypeDomaine ADomaine) override;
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
    TPtr<IResultat> ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                         uint32_t ADuree,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                         TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    ModifierPonderationSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                               uint32_t ANumeroPonderation,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                               bool ADomaineAAjouter,
                                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                               TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
        TypeDomaine ADomaine, TypeOptionOperationTableau AOption) override;
    void SetVerrouSouple(uint32_t ANumeroSubstitut, TypeDomaine ADomaine, bool AVerrou) override;
    TPtr<IResultat> SetVerrouSoupleTableau(std::span<const uint32_t> ATableauSubstitut,
                                           TypeDomaine ADomaine, bool AVerrou,
                                           TypeOptionOperationTableau AOption) override;
    TPtr<IResultat>
    SetVerrouSoupleTableauSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, bool AVerrou,
                                  TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierMatiereSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                                           uint32_t ANumeroMatiere, uint32_t ANumeroProfesseur,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                                           TypeOptionOperationTableau AOption) override;

protected:
    void DefinirProxies() override;
};

class TServiceRelationCoursSubstitutMinimal : public TServiceDizudo,
                                              public IServiceRelationCoursSubstitut {
    TAV_INTERFACES(TServiceRelationCoursSubstitutMinimal, TServiceDizudo,
                   IServiceRelationCoursSubstitut)
    TAV_CLASSE(TServiceRelationCoursSubstitutMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    void Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
               const TypeDomaine &ADomaine, uint32_t &ANumeroCree) override;
    void ModifierDomaine(uint32_t ANumeroRelation, const TypeDomaine &ADomaineEnleve,
                         const TypeDomaine &ADomaineAjoute) override;
    void ModifierAuteur(uint32_t ANumeroRelation, uint32_t ANumeroAuteur,
                        TypeGenreIndividuAuteur AGenreAuteur) override;
    void SupprimerAuteur(uint32_t ANumeroRelation) override;
    // Nothing over an empty array.
    TPtr<IResultat> SupprimerAuteurTableau(std::span<const uint32_t> ATableau,
                                           TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRelation) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                     TypeOptionOperationTableau AOption) override;
    void EnleverSubstituts(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                           uint32_t ADeposePar) override;

protected:
    void DefinirProxies() override;
};

class TServiceAnnulationCoursMinimal : public TServiceDizudo,
                                       public IServiceAnnulationCours,
                                       public IServiceAnnulationCoursDirect {
    TAV_INTERFACES(TServiceAnnulationCoursMinimal, TServiceDizudo, IServiceAnnulationCours,
                   IServiceAnnulationCoursDirect)
    TAV_CLASSE(TServiceAnnulationCoursMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Nothing over an empty domain.
    uint32_t AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                                uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // Nothing when the course has no row of the cause.
    void EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                            uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // Nothing when no row meets the weeks.
    void SupprimerToutesSurDomaine(const TypeDomaine &ADomaine) override;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAnnulations,
                                     TypeOptionOperationTableau AOption) override;
    TPtr<IResultat> ModifierDomaineTableau(std::span<const uint32_t> ATableauAnnulations,
                                           const TypeDomaine &ADomaineEnleve,
                                           const TypeDomaine &ADomaineAjoute,
                                           TypeOptionOperationTableau AOption) override;
    uint32_t Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCause,
                   uint32_t ANumeroCause, const TypeDomaine &ADomaine) override;
    // Nothing when the cancellation's weeks would stay as they are.
    void ModifierDomaine(uint32_t ANumeroAnnulation, const TypeDomaine &ADomaineEnleve,
                         const TypeDomaine &ADomaineAjoute) override;

protected:
    void DefinirProxies() override;
};

class TServiceCahierDeTexteMinimal : public TServiceDizudo, public IServiceCahierDeTexte {
    TAV_INTERFACES(TServiceCahierDeTexteMinimal, TServiceDizudo, IServiceCahierDeTexte)
    TAV_CLASSE(TServiceCahierDeTexteMinimal, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCahierDeTexte,
                                     bool ASuppressionFichierExterne,
                                     TypeOptionOperationTableau AOption) override;
    // Nothing detached when the course has no entry on the weeks.
    void DetacherCDTsDuCours(uint32_t ANumeroCours, const TypeDomaine &ADomaine,
                             TCardinalDynArray &ACDTsDetaches) override;
    void RattacherAuCours(uint32_t ANumeroCahierDeTexte, uint32_t ANumeroCours,
                          bool AActualiserDateTAF, bool AVerifierRelationsTAFEleve) override;

protected:
    void DefinirProxies() override;
};
