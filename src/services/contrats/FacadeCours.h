#pragma once

#include "services/contrats/VocabulaireSubstitut.h"

#include "calc/contrats/ServiceCours.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/TraitementEmploiDuTemps.h"
#include "school/types/DateEffet.h"
#include "school/types/GenreRessource.h"

#include "core/conteneurs/CardinalDomaine.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/Interface.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <span>

// How the week arrangements of one course move onto another.
enum TypeTransfertAmenagements : uint8_t {
    cTransfertFractionnementCompactage,
    cTransfertPereVers1erFils,
    cTransfertCopie1erFilsVersFreres,
    cTransfertHistorisation,
    cTransfertsFilsVersPere
};

// The direct substitute service, by the operations the course services call.
struct IServiceSubstitutDirect : IInterface {
    TAV_GUID("{489A7991-1228-4542-A0DE-0C84046A8E97}")
    virtual void TransfererAmenagementsCours(uint32_t ASource, uint32_t ACible,
                                             TypeDomaine ADomaine,
                                             TypeTransfertAmenagements AMode) = 0;
    // Only those tied to normal courses unless ATous.
    virtual void CompacterTousSubstituts(bool ATous) = 0;
    virtual void CompacterSubstitut(uint32_t ACours) = 0;
    // A course made from ACoursNormal at APlace, standing for it over ADomaineSubstitue; the
    // normal course is cancelled over ADomaineAnnule. 0 when none could be made.
    virtual uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule,
                                         TypeDomaine ADomaineSubstitue, uint32_t APlace,
                                         uint32_t ADuree, TypeForcageSubstitut AForcer,
                                         TypeDomaine AReannulationImmediate,
                                         TypeRoleSubstitut ARole,
                                         bool AEnleverRessourcesGenantes) = 0;
    virtual void ModifierDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine) = 0;
    // The weeks taken away.
    virtual TypeDomaine EnleverDomaineSubstitut(uint32_t ASubstitut, TypeDomaine ADomaine,
                                                uint32_t ADeposeParNumero,
                                                TypeForcageSubstitut AForcer) = 0;
    // The weeks ADomaineInchange of a placed substitute move into a new course, which is
    // answered (0 when it could not be made).
    virtual uint32_t FractionnerSubstitutNumero(uint32_t ANumeroSubstitut,
                                                TypeDomaine ADomaineInchange,
                                                uint32_t ANumeroCoursNormalPartieFractionnee) = 0;
    // The substitute and history courses listed make their place again over ADomaine.
    virtual void FairePlaceTableauSubstituts(std::span<const uint32_t> ACours,
                                             TypeDomaine ADomaine) = 0;
    // The course's cancellations, memos and substitutes over ADomaineConcerne go, but those
    // kept.
    virtual void SupprimerAmenagementsAuCycle(uint32_t ANumeroCours, bool AConserverLesAnnulations,
                                              bool AConserverLesMemos,
                                              bool AConserverAnnulationsPourFairePlace,
                                              bool AConserverSubstituts,
                                              TypeDomaine ADomaineConcerne) = 0;

    // --- what the substitutes API forwards ---
    // The cancellations made to make room are brought up to date once, at the last release.
    virtual void VerrouillerMajAnnulationsPourFairePlace() = 0;
    virtual void DeverrouillerMajAnnulationsPourFairePlace() = 0;
    virtual void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) = 0;
    virtual void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                              uint32_t ANumeroCauseAnnulation, TypeOptionsAnnulationCours AOptions,
                              TypeDomaine &ADomaineAnnule, TCardinalDynArray &ASubstitutsCrees) = 0;
    virtual bool DesannulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                 uint32_t ANumeroCauseAnnulation,
                                 bool ASupprimerSubstitutsStandardSiAbsence) = 0;
    virtual TPtr<IResultat> AnnulerOuSupprimer(std::span<const uint32_t> ANumerosCours,
                                               TypeDomaine ADomaine,
                                               TypeCauseAnnulationCours AGenreCauseAnnulation,
                                               uint32_t ANumeroCauseAnnulation,
                                               bool AAussiVerrouilles,
                                               TypeOptionOperationTableau AOption) = 0;
    virtual void PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                    bool ASourceSansSalles, bool ACibleSansSalles,
                                    TypeDomaine ADomainePermutation, uint32_t &ARemplacantSource,
                                    uint32_t &ARemplacantCible) = 0;
    virtual uint32_t ModifierRessourceSubstitut(
        uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
        uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante,
        bool ARemplacerSalles, uint32_t ANumeroSalleRemplacante, TypeDomaine ADomaineRemplace,
        TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
        TypeForcageSubstitut AForcer, TypeOptionsModifRessourceSubstitut AOptions) = 0;
    // Raises EErreurPoseSubstitutFairePlace when no room can be made.
    virtual void FairePlaceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                                     uint32_t APlace, uint32_t ADuree, TypeForcageSubstitut AForcer,
                                     uint32_t ANumeroCousinGenantNormal,
                                     TypeDomaine ADomaineGenantNormal, bool APourCoursBidon,
                                     bool APourHistorique) = 0;
    virtual void SupprimerSubstitutsRattachesAuCours(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                                     TypeForcageSubstitut AForcer) = 0;
    virtual void ModifierPonderationSubstitut(uint32_t ASubstitut, uint32_t APonderation,
                                              TypeDomaine ADomaine) = 0;
    virtual void SupprimerAmenagementsSurDomaine(TypeDomaine ADomaine, bool AAvecHistoriques) = 0;
    // Adds (True) or removes (False) the permanence over the weeks.
    virtual void PermanenceSubstitut(uint32_t ANumeroSubstitut, TypeDomaine ADomaine,
                                     bool ADomaineAAjouter) = 0;
    virtual uint32_t ModifierMatiereSubstitut(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                              uint32_t ANumeroProfesseur, TypeDomaine ADomaine) = 0;
    virtual TPtr<IResultat> DesannulerListeCours(std::span<const uint32_t> ANumerosCours,
                                                 TypeDomaine ADomaine,
                                                 TypeCauseAnnulationCours AGenreCauseAnnulation,
                                                 uint32_t ANumeroCauseAnnulation,
                                                 bool ASupprimerSubstitutsStandardSiAbsence,
                                                 TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                              TypeCauseAnnulationCours AGenreCauseAnnulation,
                              uint32_t ANumeroCauseAnnulation, bool AAussiVerrouilles,
                              TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                              TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    DesannulerCoursSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                           TypeCauseAnnulationCours AGenreCauseAnnulation,
                           uint32_t ANumeroCauseAnnulation,
                           TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                           TypeOptionOperationTableau AOption) = 0;
    // No result object when every set of lessons took the change.
    virtual TPtr<IResultat>
    ModifierDureeSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines, uint32_t ADuree,
                         TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                         TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                         TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    ModifierPonderationSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                               uint32_t ANumeroPonderation,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesResultat,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                               TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat>
    PermanenceSubstitutSeances(const TypeCardinalDomaineDynArray &ACoursEtDomaines,
                               bool ADomaineAAjouter,
                               TypeCardinalDomaineDynArray &ACoursEtDomainesEnEchec,
                               TypeOptionOperationTableau AOption) = 0;
    virtual TPtr<IResultat> MaintenirAbsencesDeCoursDeCoEnseignementAVenirTableau(
        const TypeDateEffet &ADateEffet, std::span<const uint32_t> ATableauCours,
        TypeDomaine ADomaine, TypeOptionOperationTableau AOption) = 0;

protected:
    ~IServiceSubstitutDirect() = default;
};
