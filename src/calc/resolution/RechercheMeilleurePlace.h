#pragma once

#include "calc/resolution/NiveauDeResolutionOptimisation.h"
#include "calc/resolution/PlacesCandidates.h"

#include "core/conteneurs/EnsembleDe.h"
#include "school/types/DateEffet.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TBaseViVur;
class TProfilCalcul;
class TValeursPlacesAssouplies;
struct IAmeliorationOptim;
struct IInterruptible;
struct IProgressionOptimiseur;

enum TypeOptionResolutionOptimisation : uint8_t {
    optGenantsIndirects,                // also courses in the way through soft constraints
    optGenantsIndirectsHeuristiqueJour, // skip sets holding a course undesirable that day
    optIncNiveau1,                      // one more removal at depth 1
    optIncNiveau2,                      // one more removal at depth 2 and deeper
    optHeuristiqueSolutionEchec         // budget 5 at depth 1, no penalty in the order
};
using TypeOptionsResolutionOptimisation =
    TEnsembleDe<TypeOptionResolutionOptimisation, optGenantsIndirects, optHeuristiqueSolutionEchec>;

// One solution of the step-by-step listing.
struct TypePlaceEtQuinzaineAvecGenants {
    uint32_t Place = 0;
    TypeGenrePeriode Semaine = TypeGenrePeriode::SemaineAB;
    uint32_t NombreGenants = 0;
    TypeEnsembleCardinal ListeGenants;
};
using TypeSolutionsPasAPas = std::vector<TypePlaceEtQuinzaineAvecGenants>;

// The deepest node that may still remove courses. A level read from the settings or raised
// pass after pass could be anything, and the search recurses per removed course: past this
// depth nothing is removed any more, whatever FNiveauRecursiviteMax says (0 included). Ten
// is the deepest attempt of place and arrange.
inline constexpr uint32_t cNiveauRecursiviteLimite = 10;

// The by-level profile of a resolver run over all courses while its profiling traces are on
// (nil otherwise): each node of the search adds its time at its depth. The run owns it and
// clears the pointer. User-interface thread only.
TProfilCalcul *&ProfilResoluteurParNiveau();

// What one search did, for the benchmarks.
struct TypeCompteursRecherche {
    int64_t Noeuds = 0;
    int64_t Placements = 0;
    int64_t Rollbacks = 0;
};

// Finds a new place for one course, or a list of courses: free places first, then places
// whose courses in the way it removes and places again by the same procedure, depth first,
// each node inside a base transaction rolled back when its branch fails (and as an error
// passes). The first complete solution is kept; in step-by-step listing every solution of
// the listed course is recorded and rolled back. Placement and removal go through the
// course service. One object serves one run of its caller; the fields below are the
// caller's settings and what the run leaves for it.
class TRechercheMeilleurePlace {
public:
    TRechercheMeilleurePlace(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                             IInterruptible *AInterface, TypeResolutionOptimisation AGenre,
                             TypeDomaine ADomaine);
    ~TRechercheMeilleurePlace();
    TRechercheMeilleurePlace(const TRechercheMeilleurePlace &) = delete;
    TRechercheMeilleurePlace &operator=(const TRechercheMeilleurePlace &) = delete;

    // Removes ANumeros[0..ADernier] at depth ANiveau; false on an empty domain of treatment
    // or a refusal (nothing undone: the caller's transaction is).
    bool DeposerLesCours(std::span<const uint32_t> ANumeros, int32_t ADernier, TypeDomaine ADomaine,
                         uint32_t ANiveau, TypeListeCoursDeposes &AListe);
    // ACours written only on success.
    bool DeposerLeCours(uint32_t ANumero, TypeDomaine ADomaine, uint32_t ANiveau,
                        TypeCoursADeposer &ACours);
    bool RechercheMeilleurePlace(const TypeCoursADeposer &ACours);
    // The caller owns the transaction around it.
    bool RecherchePasAPas(const TypeListeCoursDeposes &AListe);
    // The course on the place and week kind asked, moving what is in the way.
    bool PlacerEtAmenager(uint32_t ANumero, TypeDomaine ADomaine, uint32_t APlace,
                          TypeGenrePeriode APeriode);
    // The course on its best other place; false, nothing changed, when it would stay.
    bool PlacementMeilleurePlace(uint32_t ANumero, TypeDomaine ADomaine);
    // One node: places the last course of AListe, then its brothers. ACoursDeplaces are never
    // removed again; AEchecs collects the courses of this sub-search that found no place.
    bool ChercherMeilleurePlace(const TypeEnsembleCardinal &ACoursDeplaces, bool ASansControle,
                                const TypeListeCoursDeposes &AListe, TypeEnsembleCardinal &AEchecs);

    TypeCoursADeposer CoursADeposerDe(uint32_t ANumero, uint32_t ANiveau) const;
    TypeDomaine DomaineTraitementCours(uint32_t ANumero, TypeDomaine ADomaine) const;
    // The removal budget of a node at depth ANiveau with ANbDeplaces courses moved; 0 from
    // the effective depth limit on.
    int32_t NombreDeposesAutorises(uint32_t ANiveau, int32_t ANbDeplaces) const;
    // FNiveauRecursiviteMax within cNiveauRecursiviteLimite.
    uint32_t NiveauRecursiviteEffectif() const;
    const TypeCompteursRecherche &Compteurs() const { return FCompteurs; }
    TypeResolutionOptimisation Genre() const { return FGenreOptimResol; }

    TypeEnsembleCardinal FTableauCoursSansSolution;
    TypeEnsembleCardinal FCoursDeplacesDernierSucces;
    TypeSolutionsPasAPas FPlacesPossiblesPasAPas;
    uint32_t FNumeroCoursPasAPas = 0;
    bool FLimiteResoluteurAtteinte = false;
    bool FFractionnerCoursFixes = false;
    TypeOptionsResolutionOptimisation FOptions;
    IAmeliorationOptim *FIntfOptim = nullptr;
    IProgressionOptimiseur *FIntfProgression = nullptr;
    int32_t FNombreReplacementsAutorises = 0;
    uint32_t FNiveauRecursiviteMax = 0; // 0: only the limit above

private:
    struct TNoeud;

    bool FusionnerFilsEtFreres(uint32_t ANiveau, size_t ANbFreres, size_t ANbDeposes) const;
    void PreparerCoursAReplacer(const TypeListeCoursDeposes &AFreres,
                                const TypeListeCoursDeposes &ADeposes, TypeDomaine ADomaine,
                                bool AFusion, TypeListeCoursDeposes &AFreresOut,
                                TypeListeCoursDeposes &AFils);
    bool DeposerGenantsIndirects(const TypeCoursADeposer &AEntree, uint32_t APlace,
                                 TypeGenrePeriode ASemaine, TypeDomaine ADomaine, int32_t ABudget,
                                 const TypeEnsembleCardinal &ACoursDeplaces,
                                 const TypeEnsembleCardinal &AIndesirables,
                                 TypeListeCoursDeposes &ADeposes, TypeEnsembleCardinal &AIndirects);

    TBaseViVur &FBase;
    TypeDateEffet FDateEffet;
    TypeDomaine FDomaine;
    TypeResolutionOptimisation FGenreOptimResol;
    IInterruptible *FInterface;
    std::unique_ptr<TValeursPlacesAssouplies> FValPlaces;
    TypeCompteursRecherche FCompteurs;
};
