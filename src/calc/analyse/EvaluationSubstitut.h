#pragma once

#include "school/types/Diagnostic.h"

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>

class TAnalyseurSuperposition;
class TBaseViVur;
class TDiagnostics;
class TValeursPlaces;

// The diagnostics that stop nobody from swapping: the place is taken, or the room is full.
inline constexpr TypeDiagnostics DiagnosticsOccupe{DiagOccupe, DiagOccupeVerrouilleDure};
inline constexpr TypeDiagnostics DiagnosticsPic{DiagPicOccupation};

// Which courses a placed course can swap places with as substitutions on a domain of weeks
// (the source to the target's place, the target to the source's), with the diagnostics of
// both moves. Every trial (cancellations, removed weeks, room-less copies) runs in a
// transaction that is rolled back before a search returns, exceptions included: the base is
// left as it was. Evaluates through the base's IServiceEvaluationSubstitut.
class TInfosPermutables {
public:
    // Either may be nil. DiagSource: the source at the target's place; DiagCible: the target
    // at the source's place.
    struct TypePaireDiags {
        std::unique_ptr<TDiagnostics> DiagSource;
        std::unique_ptr<TDiagnostics> DiagCible;
    };

    TInfosPermutables(TBaseViVur &ABase, TypeDomaine ADomaine);
    ~TInfosPermutables();
    TInfosPermutables(const TInfosPermutables &) = delete;
    TInfosPermutables &operator=(const TInfosPermutables &) = delete;

    // The targets, increasing, for a source at its own place. A father, a course not placed
    // or a council course raises EArgumentInvalide before any change.
    TCardinalDynArray ChercherPermutablesCours(uint32_t ANumeroCours,
                                               const TypeDiagnostics &ADiagsAdmis,
                                               const TypeDiagnostics &ADiagsAdmisCible);
    // Among ACandidats, those that can take APlace, increasing.
    TCardinalDynArray ChercherPermutablesPlace(uint32_t APlace,
                                               std::span<const uint32_t> ACandidats,
                                               const TypeDiagnostics &ADiagsAdmisCible);
    // The pair of the last search for a target (none when absent), owned by this object;
    // AHorsSalle when the target swaps only without its rooms, APbSalleSurInitial when only
    // if the source gives up its rooms.
    void GetDiagPermutable(uint32_t ANumeroCours, TDiagnostics *&ADiagSource,
                           TDiagnostics *&ADiagCible, bool &APbSalleSurInitial,
                           bool &AHorsSalle) const;
    // Takes the course (a substitute: the course it replaces, and itself off the domain)
    // off the domain, for a trial: call it inside a transaction.
    void IgnorerCours(uint32_t ANumeroCours);

    // The course evaluated as a substitute on the domain, into the working values and
    // ADiags (the working diagnostics when nil); then what stops it at a place.
    void Evaluer(uint32_t ANumeroCours, TDiagnostics *ADiags = nullptr);
    TypeDiagnostics DiagnosticsA(uint32_t APlace) const;
    TDiagnostics &Diagnostics() const { return *FDiags; }
    TypeDomaine Domaine() const { return FDomaine; }

private:
    using TDictionnaire = std::map<uint32_t, TypePaireDiags>;

    void Chercher(uint32_t ASource, uint32_t APlaceSource, const TypeDiagnostics &ADiagsAdmis,
                  const TypeDiagnostics &ADiagsAdmisCible, uint32_t AExclu);
    void VerifierCibles(const TCardinalDynArray &ACibles, uint32_t APlace,
                        const TypeDiagnostics &ADiagsAdmisCible);
    uint32_t CreerSubstitutSansSalle(uint32_t ACours);
    TCardinalDynArray GenantsSimples(TAnalyseurSuperposition &AAnalyseur, uint32_t ACours,
                                     uint32_t APlace, uint32_t AExclu);
    TCardinalDynArray Cibles() const;
    void Vider();

    TBaseViVur &FBase;
    TypeDomaine FDomaine;
    TDictionnaire FDiagsParCours;
    TDictionnaire FDiagsParCoursHorsSalle;
    TypeEnsembleCardinal FPbSalleSurInitial;
    std::unique_ptr<TDiagnostics> FDiags;
    std::unique_ptr<TValeursPlaces> FValPlaces;
};
