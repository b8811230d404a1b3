#pragma once

#include "calc/coherence/CliqueCours.h"
#include "calc/coherence/GrapheCours.h"
#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/types/GenrePeriode.h"
#include "school/types/RessourceEx.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TBaseViVur;
struct IProgressionEnsemblesVerificateur;

enum TypeDiagnosticProblemeDisponibilite : uint8_t {
    dpdDureeCumulee,      // the total duration does not fit the usable places
    dpdPlageDisponibilite // the durations cannot be packed into the runs of usable places
};

// One week kind of a group that does not fit. Durations are in places.
struct TProblemeDisponibilite {
    TBaseViVur *FBase = nullptr;
    TCliqueCours FCliqueCours;
    TypeEnsembleRessourceEx FRessourcesCommunes;
    TypeEnsembleRessourceEx FRessourcesNonCommunes; // other resources that blocked places
    TypeDomaine FDomaine;
    TypeGenrePeriode FPeriode = TypeGenrePeriode::SemaineAB;
    TypeDiagnosticProblemeDisponibilite FDiagnosticProblemeDisponibilite = dpdDureeCumulee;
    uint32_t FDureeAPlacer = 0;
    uint32_t FDureeDispo = 0;

    TypeEnsembleCardinal EnsembleCours() const;
    TypeEnsembleRessourceEx ToutesRessourcesEx() const {
        return FRessourcesCommunes + FRessourcesNonCommunes;
    }
    const TypeEnsembleRessourceEx &RessourcesCommunes() const { return FRessourcesCommunes; }
};

// The usable places of one group, week A and week B: free for the common resources, outside
// the free half-days, and usable by at least one of the group's courses of that week. The
// runs of usable places of each day are shortened around the half-board service.
class TDisponibilitesCumuleesCoursRessources {
public:
    TDisponibilitesCumuleesCoursRessources(TBaseViVur &ABase, TypeDomaine ADomaine,
                                           TypeSetPeriode APeriodes,
                                           const TypeEnsembleRessourceEx &ARessourcesEx,
                                           std::vector<uint32_t> ANumerosCours);
    void Calculer();
    uint32_t SommeDisposCumuleesSemaineA() const { return Somme(0); }
    uint32_t SommeDisposCumuleesSemaineB() const { return Somme(1); }
    // Run lengths in place order; [0] week A, [1] week B.
    const std::vector<uint32_t> &DisposCumulees(int32_t ASemaine) const {
        return FDisposCumulees[size_t(ASemaine)];
    }
    const TypeEnsembleRessourceEx &RessourcesExNonCommunes() const {
        return FRessourcesExNonCommunes;
    }
    bool EstUtilisable(int32_t ASemaine, uint32_t APlace) const {
        return FDisponibilites[size_t(ASemaine)][APlace];
    }

private:
    uint32_t Somme(int32_t ASemaine) const;
    bool EstBloque(uint32_t ACours, uint32_t APlace, TypeDomaine ADomaine,
                   const TypeEnsembleRessourceEx &ARessources,
                   TypeEnsembleRessourceEx &ABloquantes);
    void CumulerDisponibilites(int32_t ASemaine);
    uint32_t AjusterDemiPension(uint32_t ADebut, uint32_t ALongueur, uint32_t AJour) const;

    TBaseViVur &FBase;
    TypeDomaine FDomaine;
    TypeSetPeriode FPeriodes;
    TypeEnsembleRessourceEx FRessourcesExCommunes;
    TypeEnsembleRessourceEx FRessourcesExNonCommunes;
    std::vector<uint32_t> FNumerosCours;
    uint32_t FPlacesParJour = 0, FPlacesParCycle = 0;
    std::array<std::vector<bool>, 2> FDisponibilites;
    std::vector<bool> FDemiPensionParJour;
    uint32_t FDebutPremiereDemiPension = 0, FDebutDerniereDemiPension = 0;
    uint32_t FFinPremiereDemiPension = 0, FFinDerniereDemiPension = 0;
    int32_t FDureeMinDemiPension = 0;
    std::array<std::vector<uint32_t>, 2> FDisposCumulees;
};

// The answer of a check. An interrupted run has not checked every group: it is neither a
// pass nor a failure, and the window shows the step as not checked.
enum class TypeResultatDisponibilites : uint8_t { Reussi, Echec, Interrompu };

// Checks the groups of the course graph one after the other against their usable places,
// week kind by week kind, and stops at the first group that does not fit, whose problems
// stay readable. Within a checker the groups only move forward: a second Verifier goes on
// after the last group examined.
class TVerificateurDisponibilites {
public:
    // True: stop at once. The window pumps its messages in it.
    using TypeInterruption = std::function<bool()>;

    TVerificateurDisponibilites(std::shared_ptr<const TGrapheCours> AGraphe, TBaseViVur &ABase,
                                TypeDomaine ADomaine, TypeInterruption AInterruption,
                                IProgressionEnsemblesVerificateur *AProgression,
                                bool ATesterPlageDisponibilite);

    TypeResultatDisponibilites Verifier() { return Parcourir(nullptr); }
    // Checks the group whose resource set is ARessourcesEx (the one shown before a
    // correction): passed when it is no longer generated or now fits.
    TypeResultatDisponibilites ReVerifier(const TypeEnsembleRessourceEx &ARessourcesEx) {
        return Parcourir(&ARessourcesEx);
    }
    int32_t NbProblemes() const { return int32_t(FProblemes.size()); }
    // The first problem of the last group examined.
    const TProblemeDisponibilite &GetProbleme() const { return FProblemes.front(); }
    const std::vector<TProblemeDisponibilite> &Problemes() const { return FProblemes; }
    const TCliqueCoursGenerator &Generateur() const { return FGenerateurClique; }
    int32_t NombreGroupesExamines() const { return FGroupesExamines; }

    bool VerifierCliqueCourante();

private:
    // Every group from the next one on, or, with ACible, only the group of that resource set.
    TypeResultatDisponibilites Parcourir(const TypeEnsembleRessourceEx *ACible);
    uint32_t DureeCours(uint32_t ANumero);
    bool Avancer(TCliqueCours &AClique, bool &AInterrompu);
    bool VerifierPlageDisponibilite(const TDisponibilitesCumuleesCoursRessources &ADispos,
                                    const std::array<std::vector<uint32_t>, 4> &ADurees) const;

    std::shared_ptr<const TGrapheCours> FGraphe;
    TBaseViVur &FBase;
    TypeDomaine FDomaine;
    TypeInterruption FInterruption;
    IProgressionEnsemblesVerificateur *FProgression;
    bool FTesterPlageDisponibilite;
    TCliqueCoursGenerator FGenerateurClique;
    std::unordered_map<uint32_t, uint32_t> FDureeCours;
    std::vector<TProblemeDisponibilite> FProblemes;
    TCliqueCours FCliqueCourante;
    int32_t FGroupesExamines = 0;
};

// The checker of the window: the course graph of the base over the weeks, owned by the
// checker, without the run-packing test.
std::unique_ptr<TVerificateurDisponibilites>
CreerVerificateurDisponibilites(TBaseViVur &ABase, TypeDomaine ADomaine,
                                TVerificateurDisponibilites::TypeInterruption AInterruption,
                                IProgressionEnsemblesVerificateur *AProgression);
