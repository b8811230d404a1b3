#pragma once

#include "calc/violations/GestionViolations.h"

#include "school/cours/ListesRessources.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>
#include <span>

class TAssouplissement;
class TJeuDAssouplissements;
class TOptimisationsCoursPeres;

// The violation manager of a base: the base's two violation tables, written only through
// the base's IServiceViolation inside the caller's transaction, kept exact on every change of
// the timetable while the calculator settings have violations active. One per base, in its
// object-by-class dictionary under TGestionViolationsBase.
// The kinds whose violations a relaxation may admit, which the coherence check verifies.
const TypeDiagnostics &DiagnosticsAssouplissablesVerification();

class TGestionViolationsDeBase : public TGestionViolations {
public:
    // Owns a new annual constraint set composed with AOptimPere (may be nil).
    TGestionViolationsDeBase(TBaseViVur &ABase, TOptimisationsCoursPeres *AOptimPere);
    // Owns AContraintes (a set made by hand).
    TGestionViolationsDeBase(TBaseViVur &ABase,
                             std::unique_ptr<TJeuDeContraintesCours> AContraintes);
    ~TGestionViolationsDeBase() override;

    void InitialiserXis() override;
    void FinaliserXis() override;
    // Through the service; a refusal is swallowed (0 or false), counted and traced.
    uint32_t CreerViolation(const TypeViolation &AViolation) override;
    // Nothing is sent when the row already holds the record.
    bool ModifierViolation(uint32_t ANumero, const TypeViolation &AViolation) override;
    bool SupprimerViolation(uint32_t ANumero) override;
    uint32_t CreerRelationViolationCours(const TypeRelationViolationCours &ARelation) override;
    bool ModifierRelationViolationCours(uint32_t ANumero,
                                        const TypeRelationViolationCours &ARelation) override;
    bool SupprimerRelationViolationCours(uint32_t ANumero) override;

    // The manager exists and the calculator settings have violations active.
    bool GestionActive() const override;
    void Activer(bool AVal) override;
    // Deletes every row through the service (unless a remote client) and empties the tables.
    void ViderXisBase();

    // --- forced violations of an automatic run ---
    using TGestionViolationsBase::FixerLesViolationsForcees;
    // Every stored violation that its relaxation does not cover any more is kept as it is.
    void FixerLesViolationsForcees(TJeuDAssouplissements &AAssouplissements, TypeDomaine ADomaine);
    TypeCauseViolationForcee LaViolationEstForcee(const TypeViolation &AViolation,
                                                  const TAssouplissement *AAssouplissement,
                                                  TypeDomaine ADomaine) const;
    int32_t NombreDeViolations(const TAssouplissement &AAssouplissement, bool ANbForcees) const;
    QString StrPointeurViolationForcee(uint32_t ANum) const;

    // --- updates on timetable changes; nothing while the management is inactive ---
    void MajViolationsCoursNumero(uint32_t ANumeroCours, TypeDomaine ADomaineModifie,
                                  TValeursPlacesAssouplies &AValeursPlaces,
                                  uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique,
                                  bool APendantPosePere) override;
    // With values of its own, AAnciennePlaceVraie as the previous place.
    void MajViolationsCoursNumero(uint32_t ACours, TypeDomaine ADomaine,
                                  uint32_t AAnciennePlaceVraie) override;
    void MajViolationsListeCours(std::span<const uint32_t> AListeCours, TypeDomaine ADomaineModifie,
                                 TValeursPlacesAssouplies &AValeursPlaces,
                                 TypeModeAuto AModeAutomatique) override;
    void MajSurPoseCours(const TypeCours &ACours, TypeDomaine ADomainePlacement,
                         TValeursPlacesAssouplies &AValeursPlaces, TypeModeAuto AModeAutomatique);
    void MajSurDeposeCours(uint32_t ANumeroCours, TypeDomaine ADomaineDepose,
                           TJeuDAssouplissements *AAssouplissements, uint32_t AAnciennePlaceVraie,
                           TypeModeAuto AModeAutomatique);
    void MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                   TypeDomaine ADomaineOrigine,
                                   TJeuDAssouplissements *AAssouplissements,
                                   TypeModeAuto AModeAutomatique);
    void MajSurCompactageCoursNumero(uint32_t ANumeroCible, uint32_t ANumeroFusionne);
    // The courses of the resources (one set of numbers per kind) recorded again.
    void MajViolationsRessources(const TypeEnsemblesRessources &ATabRessources,
                                 TypeDomaine ADomaine, TypeModeAuto AModeAutomatique);
    void MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeDomaine ADomaine,
                                TypeModeAuto AModeAutomatique);
    // The courses of the resource's violations of ADiagnostics (any when empty).
    void MajViolationsSpecifiques(TypeDomaine ADomaine, const TypeDiagnostics &ADiagnostics,
                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                  TValeursPlacesAssouplies &AValeursPlaces,
                                  TypeModeAuto AModeAutomatique);
    // Every violation made again from the whole timetable.
    void ReconstruireXis() override;

    // --- the coherence check ---
    // True when nothing was reported; every anomaly is traced and kept in Incoherences.
    bool VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages);
    // "!!! number : text", one per anomaly of the last check.
    const QStringList &Incoherences() const { return FIncoherences; }

    // --- the state a transaction records ---
    int32_t EnCoursMajDJ() const { return FEnCoursMajDJ; }
    const std::set<uint32_t> &CoursDejaRevusSiRepasTouche() const {
        return FCoursDejaRevusSiRepasTouche;
    }
    // The 16 KB rows sent to the service for a rewrite, and those not sent since unchanged.
    int64_t ViolationsReecrites() const { return FViolationsReecrites; }
    int64_t ViolationsInchangees() const { return FViolationsInchangees; }
    // Off, every rewrite is sent (the figures of the benchmark).
    void SetComparerAvantEcriture(bool AVal) { FComparerAvantEcriture = AVal; }

private:
    void MajSurEmpietementMidi(const TypeCours &ACours, uint32_t APlace, uint32_t ADuree,
                               bool APose, TJeuDAssouplissements *AAssouplissements,
                               TypeDomaine ADomaine, TypeModeAuto AModeAutomatique);
    struct TypeDepose;
    void RetirerContributionRelation(uint32_t ARelation, TypeDepose &ADepose);
    void FusionnerRelation(uint32_t ARelation, uint32_t ANumeroCible, bool AEsclave,
                           std::set<uint32_t> &AMortes);
    void SignalerIncoherence(uint32_t ANumero, const QString &ATexte);
    TypeDiagnostic DiagnosticViolationDuCours(uint32_t ACours, TypeDomaine ADomaine) const;
    void Echec();

    std::unique_ptr<TJeuDeContraintesCours> FJeuPossede;
    int32_t FEnCoursMajDJ = 0;
    std::set<uint32_t> FCoursDejaRevusSiRepasTouche;
    QStringList FIncoherences;
    bool FVerificationOk = true;
    bool FComparerAvantEcriture = true;
    int64_t FViolationsReecrites = 0;
    int64_t FViolationsInchangees = 0;
};

// The base's manager made with AOptimPere and registered; the relaxed values must be open
// already (the order of the base's calculation objects).
TGestionViolationsDeBase &OuvrirGestionViolationsDeBase(TBaseViVur &ABase,
                                                        TOptimisationsCoursPeres *AOptimPere);
// The half-board settings changed: while violations are active and the base holds a rule
// that depends on the lunch window (the half-day limits of teachers and classes, the
// half-day weights, the half-day subject rules), the course service rebuilds them all.
void MajViolationsSurParametresDemiPension(TBaseViVur &ABase);
// A base was loaded: with calculation traces on, the violations of the first base instance
// are checked; violation rows read while the management is off are dropped and the
// management switched on, which rebuilds them all.
void ApresChargementBase(TBaseViVur &ABase);
// Nil when the base has none, or one of another kind.
TGestionViolationsDeBase *GestionViolationsDeBase(TBaseViVur &ABase);
