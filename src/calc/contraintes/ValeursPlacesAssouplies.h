#pragma once

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ViolationPotentielle.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TAssouplissement;
class TBaseViVur;
class TJeuDAssouplissements;
class TValeursIntermediairesAssouplies;

// The 37 diagnostics a relaxation may let through.
const TypeDiagnostics &DiagnosticsAssouplissables();

// The values of an evaluated course where a relaxable refusal may become a possible place
// with a potential violation: while the constraint being applied is violable and violation
// management is on (or potential violations are retained), each forbidding request records a
// potential violation at the place, and the weeks the relaxations accept stay possible but
// suspect; the rest is forbidden as usual.
class TValeursPlacesAssouplies : public TValeursPlaces {
public:
    explicit TValeursPlacesAssouplies(TBaseViVur &ABase);
    ~TValeursPlacesAssouplies() override;

    void Initialiser(TContexteContraintes *AContexte, TDiagnostics *ADiagnostics,
                     TDiagnostics *ADiagsAssouplis, TypeDomaine ADomaine,
                     bool AAvecSurDiagnostic) override;
    // Violations are not copied.
    void Copier(const TValeursPlaces &ASource) override;
    // Kept only for a relaxable diagnostic while violations are managed or retained.
    void SetContrainteViolable(TViolable *AViolable) override;

    bool InterdireCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno,
                                const TypeArgsEtendus *AArgs) override;
    TypeDomaine InterdireDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                         TypeDiagnostic ACauseDiagno,
                                         TypeGenreDiagnostic AGenreDiagno,
                                         const TypeArgsEtendus *AArgs) override;

    // The violations of ASource at APlace move here; ADomaine is not used.
    void TransfererViolationsDe(TValeursPlacesAssouplies &ASource, TypeDomaine ADomaine,
                                int32_t APlace);
    TViolationPotentielle *PremiereViolationALaPlace(int32_t APlace);
    TViolationPotentielle *ViolationSuivanteMemePlace();
    // ":" and the diagnostic's number for each violation at APlace meeting ADomaine.
    QString StrNumerosViolations(TypeDomaine ADomaine, int32_t APlace) const;
    int32_t NombreViolationsALaPlace(int32_t APlace) const;
    // Records potential violations where the range walk would forbid, forbidding nothing.
    void ViolationDelocalisee(TypeDomaine ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                              const TMasqueCours *AMasque, const TTableauDomaine *AExclus,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

    TValeursIntermediaires *InstancierValeursIntermediaires() override;
    void LibererValeursIntermediaires(TValeursIntermediaires *&AVI) override;
    // The relaxed counters, then the others.
    static void ViderValeursIntermediaires();
    static int32_t NombreValeursIntermediairesEnReserve();

    TBaseViVur &Base() const { return FBase; }
    TJeuDAssouplissements *Assouplissements() const { return FAssouplissements; }

private:
    struct TypeResultatEvaluation {
        int32_t Increment = 0;
        TypeDomaine Refuse;
        TypeDomaine Accepte;
    };
    TypeResultatEvaluation EvaluerViolation(TypeDomaine ADomaine, int32_t APlace,
                                            TypeDiagnostic ACause);
    // Nil when AViolation was merged into one already recorded (then freed).
    TViolationPotentielle *EnregistrerViolation(TypeDomaine ADomaine, int32_t APlace,
                                                std::unique_ptr<TViolationPotentielle> AViolation);
    TypeDomaine DomaineViolationAcceptee(TypeDomaine ADomaine,
                                         const TViolationPotentielle &AViolation, int32_t APlace,
                                         const TypeDeltaSeuilViolation &ADelta);
    void AccepterALaPlace(TypeDomaine ADomaine, int32_t APlace, TypeDiagnostic ACause,
                          TypeGenreDiagnostic AGenre, int32_t AIncrement,
                          const TypeArgsEtendus *AArgs);
    void ViderViolations();
    void GarderViolable(TViolable *AViolable);

    using TListeViolations = std::vector<std::unique_ptr<TViolationPotentielle>>;
    TListeViolations *FListeParcours = nullptr;
    size_t FIndiceParcours = 0;
    TBaseViVur &FBase;
    TJeuDAssouplissements *FAssouplissements;
    std::vector<std::unique_ptr<TListeViolations>> FViolations;
};

// The counters of the relaxed values: over their threshold, a violation of a forced run may
// raise the threshold instead of forbidding the week.
class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
public:
    explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies &AValPlaces);

    TValeursPlacesAssouplies *ValeursPlacesAssouplies() const;
    void InitialiserValeurs(int32_t AValeur, TypeDomaine ADomaine) override;
    // The weeks of APlace accepted among ADomainePlus ∪ ADomaineForce, those of ADomaineForce
    // under the forced violation ANumeroForcee.
    TypeDomaine AccepterViolationsSurDomaine(TypeDomaine ADomainePlus, int32_t APlace,
                                             uint32_t ANumeroForcee, TypeDomaine ADomaineForce);
    TAssouplissement *Assouplissement() const { return FAssouplissement; }

protected:
    bool DecrementerCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                  TypeGenreDiagnostic AGenreDiagno,
                                  const TypeArgsEtendus &AArgs) override;
    TypeDomaine DecrementerDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                           TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno,
                                           const TypeArgsEtendus &AArgs) override;
    bool DecrementerBitsCycleALaPlace(uint32_t ACycle, int32_t APlace, TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno,
                                      const TypeArgsEtendus &AArgs) override;
    TypeDomaine DecrementerBitsDomaineALaPlace(TypeDomaine ADomaine, int32_t APlace,
                                               TypeDiagnostic ACauseDiagno,
                                               TypeGenreDiagnostic AGenreDiagno,
                                               const TypeArgsEtendus &AArgs) override;

private:
    bool AccepterViolationCycle(uint32_t ACycle, int32_t APlace, uint32_t ANumeroForcee);
    // Runs AAction with this counter as the one responsible for the violation.
    template <class A> decltype(auto) CommeResponsable(A &&AAction);

    TAssouplissement *FAssouplissement = nullptr;
    TTableauDomaine FDomaineInterdictionFerme;
};
