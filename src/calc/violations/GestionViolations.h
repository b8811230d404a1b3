#pragma once

#include "calc/contraintes/GestionViolationsBase.h"
#include "calc/contraintes/ViolationPotentielle.h"
#include "core/conteneurs/EnsembleDe.h"
#include "school/professeurs/RelationViolationCours.h"
#include "school/professeurs/Violation.h"
#include "school/types/DateEffet.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>

class TAssouplissement;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TValeursPlacesAssouplies;
struct TypeCours;

// Why a stored violation is beyond what an automatic run may keep.
enum TypeCauseViolationForceeUnitaire : uint8_t {
    vfForceeParSeuil,
    vfForceeParNombre,
    vfForceeParNombreDiagnostics
};
using TypeCauseViolationForcee =
    TEnsembleDe<TypeCauseViolationForceeUnitaire, vfForceeParSeuil, vfForceeParNombreDiagnostics>;

class TGestionViolations;
// Handed each violation of a course; true stops the walk.
using TypeProcParcoursViolations =
    std::function<bool(const TypeViolation &AViolation, bool AEstEsclave, TypeDomaine ADomaine,
                       TGestionViolations &AViolations, void *AParam)>;

// What the base's manager and the manager of private tables share: the two tables written,
// the constraint set the courses are evaluated with, the six table writes (each manager its
// own way) and how the potential violations found at a course's place become stored
// violations with one relation per contributing course.
class TGestionViolations : public TGestionViolationsBase {
public:
    TGestionViolations(TBaseViVur &ABase, bool AAvecPersistance);
    ~TGestionViolations() override;

    // --- the tables ---
    virtual void InitialiserXis() = 0;
    virtual void FinaliserXis() = 0;
    // The effective date of the constraint set's course context.
    virtual TypeDateEffet DateEffetContraintes() const;
    // 0 or false on failure.
    virtual uint32_t CreerViolation(const TypeViolation &AViolation) = 0;
    virtual bool ModifierViolation(uint32_t ANumero, const TypeViolation &AViolation) = 0;
    virtual bool SupprimerViolation(uint32_t ANumero) = 0;
    virtual uint32_t CreerRelationViolationCours(const TypeRelationViolationCours &ARelation) = 0;
    virtual bool ModifierRelationViolationCours(uint32_t ANumero,
                                                const TypeRelationViolationCours &ARelation) = 0;
    virtual bool SupprimerRelationViolationCours(uint32_t ANumero) = 0;

    TXiViolation *TableViolation() const { return FTableViolation; }
    TXiRelationViolationCours *TableRelationViolationCours() const {
        return FTableRelationViolationCours;
    }
    TJeuDeContraintesCours *Contraintes() const { return FContraintes; }

    // --- texts of the traces and of the diagnostic window ---
    QString StrPointeurViolation(uint32_t ANumeroV) const;
    QString StrPointeurRelationViolationCours(uint32_t ANumeroRVC) const;

    // --- queries ---
    int32_t NombreDeViolationsSemblables(
        const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine, uint32_t ASaufCours,
        const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const override;
    // With the resources of the identity's pupils, no course left out.
    bool ViolationSemblableMemesJours(const TypeIdentiteViolation &AIdentite,
                                      TypeDomaine ADomaine) const override;
    bool
    ViolationSemblableMemesJours(const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine,
                                 uint32_t ASaufCours,
                                 const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const;
    // Over the resources sharing the resource's pupils, no course left out.
    TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                   TypeDomaine ADomaine) const override;
    // Over ARessourcesLiees alone: AGenre and ANumero only name the resource.
    TypeDiagnostics
    DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                   TypeDomaine ADomaine, uint32_t ASaufCours,
                                   const TypeListeGenreRessourceEtNumero &ARessourcesLiees) const;
    // The weeks of ADomaine in which the violation would remain without the course (a father
    // through its children's relations); ACours 0 answers ADomaine.
    TypeDomaine DomaineVioleSansCours(uint32_t ACours, uint32_t ANumeroViolation,
                                      TypeDomaine ADomaine) const;
    // The resources occupied with the resource (itself first when alone).
    TypeListeGenreRessourceEtNumero RessourcesLiees(TypeGenreRessource AGenre,
                                                    uint32_t ANumero) const;

    void DetruireViolation(uint32_t ANumeroViolation, const TAssouplissement *AAssouplissement,
                           bool AAvecRelations);
    // Only a violation left without relation goes.
    void DetruireViolationSansRelations(uint32_t ANumeroViolation);

    // --- the violations of a placed course ---
    // The records given hold the course's number in Ident (LireCours).
    // A simple course always; a totally homogeneous father; a child of a father that is not.
    bool CoursPorteSesViolations(const TypeCours &ACours) const;
    bool CoursPlacePorteSesViolations(const TypeCours &ACours) const;
    // The potential violations of AValeursPlaces at the course's place (its father's for a
    // child) recorded; the numbers of the violations touched go to AViolations.
    void PoserViolationsCours(const TypeCours &ACours, TypeDomaine ADomaine,
                              TValeursPlacesAssouplies &AValeursPlaces,
                              std::set<uint32_t> &AViolations);
    // The number of the violation recorded, 0 for none.
    uint32_t PoserViolationPotentielle(uint32_t ANumeroCours, TypeDomaine ADomaine,
                                       TViolationPotentielle &AViolation,
                                       TJeuDAssouplissements *AAssouplissements);
    bool PoserViolation(uint32_t ANumeroCours, TypeDomaine ADomaine,
                        TViolationPotentielle &AViolation, TJeuDAssouplissements *AAssouplissements,
                        TypeInfosPoseViolation &AInfos);
    bool EtudierComplicite(const TypeCours &ACours, TViolationPotentielle &AViolation,
                           TypeInfosPoseViolation &AInfos, TypeDomaine ADomaine,
                           bool AEstCoursEvalue, TypeContributionViolation &AContribution,
                           uint32_t &ANumeroMaitre);
    void AjouterContributionCours(const TypeCours &ACours, uint32_t ANumeroViolation,
                                  TypeDiagnostic ADiagnostic,
                                  TypeContributionViolation &AContribution,
                                  TypeViolation &AViolation, bool ASansTrace, bool AForcer);
    void MajDomainesViolesSiCoursAbsents(uint32_t ANumeroCours, uint32_t ANumeroViolation,
                                         const TAssouplissement *AAssouplissement,
                                         const std::set<uint32_t> &AAIgnorer);
    // 0 when none, or when there is no table.
    uint32_t ViolationDIdentite(const TViolationPotentielle &AViolation) const;

    // The course tried at APlacePere (its father's place for a child) on the weeks of
    // AFrequencePere, the violations of AValeursPlaces there recorded as its own.
    void SimulerCoursPose(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlacePere,
                          TypeGenrePeriode AFrequencePere,
                          TValeursPlacesAssouplies &AValeursPlaces);
    // The relations by which the course takes part in a violation over ADomaine (of a
    // diagnostic of ADiagnostics, any when empty): as itself into AMaitres, as the slave
    // accomplice of a pair into AEsclaves.
    void AjouterRelationsViolationsCours(const TypeCours &ACours, TypeDomaine ADomaine,
                                         const TypeDiagnostics &ADiagnostics,
                                         std::set<uint32_t> &AMaitres,
                                         std::set<uint32_t> &AEsclaves) const;
    // One call per relation, the course's own first, each in ascending number.
    void ParcourirRelationsViolationsCours(const TypeCours &ACours,
                                           const TypeProcParcoursViolations &AProc,
                                           TypeDomaine ADomaine,
                                           const TypeDiagnostics &ADiagnostics, void *AParam);

    // The writes refused by the service and swallowed since the manager was made.
    int32_t EchecsEcriture() const { return FEchecsEcriture; }

protected:
    // The parent of a course as the relations store it: a child's father, itself otherwise.
    uint32_t PereOuLuiMeme(uint32_t ACours) const;
    // The course's record with its number in Ident: the manager, and the contributions of
    // the potential violations, name courses by their numbers, which a temporary course's
    // identifier is not.
    bool LireCours(uint32_t ANumero, TypeCours &ACours) const;
    TypeCours LireCoursExistant(uint32_t ANumero) const;
    uint32_t PlacesParCycle() const;
    // The violations of the resource of the diagnostic whose weeks without ASaufCours meet
    // ADomaine, AIdentite skipped when a course is left out.
    template <class F>
    void ParcourirSemblables(const TypeIdentiteViolation &AIdentite, TypeDomaine ADomaine,
                             uint32_t ASaufCours, TypeGenreRessource AGenre, uint32_t ANumero,
                             F &&AAction) const;

    TJeuDeContraintesCours *FContraintes = nullptr;
    TXiViolation *FTableViolation = nullptr;
    TXiRelationViolationCours *FTableRelationViolationCours = nullptr;
    int32_t FEchecsEcriture = 0;
};
