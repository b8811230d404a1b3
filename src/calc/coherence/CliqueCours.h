#pragma once

#include "calc/coherence/GrapheCours.h"
#include "core/conteneurs/Domaine.h"
#include "school/types/GenrePeriode.h"
#include "school/types/RessourceEx.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

// One group of courses that pairwise share the same resources: none of them can take the
// place of another, so they must fit one after the other where those resources are free.
struct TCliqueCours {
    std::vector<uint32_t> FNumerosCours;          // in the order they joined
    std::vector<TypeGenrePeriode> FPeriodesCours; // same order
    TypeSetPeriode FPeriodes;
    TypeEnsembleRessourceEx FRessourcesEx;

    static TCliqueCours Create(std::vector<uint32_t> ANumeros,
                               std::vector<TypeGenrePeriode> APeriodes,
                               const TypeEnsembleRessourceEx &ARessourcesEx);
};

struct TOrdreTotalRessourcesEx {
    bool operator()(const TypeEnsembleRessourceEx &A, const TypeEnsembleRessourceEx &B) const {
        return TypeEnsembleRessourceEx::CompareTotal(A, B) < 0;
    }
};

// The subsets of each initial set in turn, by increasing size and, within a size, in
// lexicographic order of positions; a subset handed out before (from any initial set) or
// declared done is skipped. Only moves forward.
//
// The subsets of a set are exponential in its size: a set of more than
// TailleMaxEnumerationComplete resources gives only its subsets of at most
// CardinaliteMaxSousEnsembleCoupe resources, then itself.
class TEnumerateurSousEnsembleRessourcesEx {
public:
    static constexpr int32_t TailleMaxEnumerationComplete = 16;
    static constexpr int32_t CardinaliteMaxSousEnsembleCoupe = 4;

    TEnumerateurSousEnsembleRessourcesEx(std::vector<TypeEnsembleRessourceEx> AEnsembles,
                                         int32_t AMinCardinality);
    bool MoveNext();
    // The current subset (empty outside the list), which counts as handed out from now on.
    TypeEnsembleRessourceEx GetCurrent();
    void AjouterEnsembleGenere(const TypeEnsembleRessourceEx &AEnsemble) {
        FEnsemblesGeneres.insert(AEnsemble);
    }

    int32_t NombreEnsembles() const { return int32_t(FEnsemblesInitiaux.size()); }
    int32_t RangEnsembleCourant() const { return FIndexEnsemble; }
    int32_t NombreSousEnsembles() const { return int32_t(FSousEnsemblesCourants.size()); }
    int32_t RangSousEnsembleCourant() const { return FIndexSousEnsemble; }
    // Initial sets whose enumeration was cut.
    int32_t NombreEnsemblesCoupes() const { return FNombreCoupes; }

private:
    void Generer();
    int32_t CardinaliteSuivante(int32_t ACardinalite, int32_t ATaille) const;

    std::vector<TypeEnsembleRessourceEx> FEnsemblesInitiaux;
    int32_t FMinCardinality;
    std::vector<TypeEnsembleRessourceEx> FSousEnsemblesCourants;
    std::set<TypeEnsembleRessourceEx, TOrdreTotalRessourcesEx> FEnsemblesGeneres;
    int32_t FIndexEnsemble = 0;
    int32_t FCardinaliteSousEnsemble = 0;
    int32_t FIndexSousEnsemble = -1;
    int32_t FNombreCoupes = 0;
};

// The groups to check: candidate resource sets taken from the graph's edges (largest first,
// a set included in another one left out), and for each subset one clique of courses grown
// greedily from the first course carrying it. No maximum clique is searched for.
class TCliqueCoursGenerator {
public:
    static constexpr int32_t CardinaliteMinSousEnsemble = 1;
    static constexpr int32_t CardinaliteMaxSousEnsemble = 8;
    static constexpr int32_t NombreMinCoursClique = 2;

    TCliqueCoursGenerator(const TGrapheCours &AGraphe, TypeDomaine ADomaine,
                          TypeSetPeriode APeriodesCours);
    // The next group of at least two courses; false once the subsets are exhausted.
    bool GenererSuivante(TCliqueCours &AClique);
    void AjouterEnsembleRessourceExGenere(const TypeEnsembleRessourceEx &ARessourcesEx) {
        FEnumerateurSousEnsemble.AjouterEnsembleGenere(ARessourcesEx);
    }
    const TEnumerateurSousEnsembleRessourcesEx &Enumerateur() const {
        return FEnumerateurSousEnsemble;
    }

    std::vector<TypeEnsembleRessourceEx>
    GetListeSousEnsembleRessourceEx(TypeDomaine ADomaine, int32_t AMin, int32_t AMax) const;
    bool ConstruireClique(const TypeEnsembleRessourceEx &AR, TypeDomaine AD,
                          std::vector<uint32_t> &ANumeros, std::vector<TypeGenrePeriode> &APeriodes,
                          int32_t AMin = NombreMinCoursClique) const;

private:
    // AR is included in the resources of ARessources whose weeks cover AD: both sets are
    // sorted by resource, so one merge walk answers without building the covering set.
    static bool Porte(const TypeEnsembleRessourceExDomaine &ARessources,
                      const TypeEnsembleRessourceEx &AR, TypeDomaine AD);

    // The group grown from AGraine over an implicit graph (AIndexe: over the analysed weeks).
    template <class FPorte, class FAccepte>
    bool ConstruireCliqueImplicite(int32_t AGraine, bool AIndexe, const TypeEnsembleRessourceEx &AR,
                                   const FPorte &ANoeudPorte, const FAccepte &AAccepte,
                                   std::vector<uint32_t> &ANumeros,
                                   std::vector<TypeGenrePeriode> &APeriodes, int32_t AMin) const;

    // The resources covering the analysed weeks, per node and per edge (edges given only), and the
    // nodes carrying each resource in position order: built once, as every group is grown over
    // those weeks.
    void IndexerCouvrants();

    const TGrapheCours &FGraphe;
    TypeDomaine FDomaine;
    TypeSetPeriode FPeriodesCours;
    std::vector<TypeEnsembleRessourceEx> FCouvrantsNoeuds, FCouvrantsAretes;
    std::map<TypeRessourceEx, std::vector<int32_t>> FNoeudsDeRessource;
    // Working storage of the clique walk, kept from one group to the next.
    // Marks of the walks, stamped with the walk's number so that no walk clears them: a node
    // bears 2 x walk for visited, 2 x walk + 1 for member.
    mutable std::vector<uint32_t> FMarques;
    mutable uint32_t FParcours = 0;
    mutable std::vector<int32_t> FPile;
    TEnumerateurSousEnsembleRessourcesEx FEnumerateurSousEnsemble;
};
