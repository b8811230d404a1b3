#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/Ensemble.h"
#include "school/types/GenrePeriode.h"
#include "school/types/RessourceEx.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TBaseViVur;

// A resource with the weeks in which it takes part in a course (or in two courses at once).
struct TypeRessourceExDomaine {
    TypeRessourceEx RessourceEx;
    TypeDomaine Domaine;

    friend bool operator==(const TypeRessourceExDomaine &,
                           const TypeRessourceExDomaine &) = default;
};

// By resource, then by domain.
struct TOrdreRessourceExDomaine {
    static int32_t Comparer(const TypeRessourceExDomaine &A, const TypeRessourceExDomaine &B) {
        const int32_t c = TOrdreParDefaut<TypeRessourceEx>::Comparer(A.RessourceEx, B.RessourceEx);
        return c != 0 ? c : TypeDomaine::Comparer(A.Domaine, B.Domaine);
    }
    static bool Egal(const TypeRessourceExDomaine &A, const TypeRessourceExDomaine &B) {
        return A == B;
    }
};
using TypeEnsembleRessourceExDomaine =
    TypeEnsemble<TypeRessourceExDomaine, TOrdreRessourceExDomaine>;

// The resources of ASet whose weeks include the whole of ADomaine.
TypeEnsembleRessourceEx RessourcesExCouvrantDomaine(const TypeEnsembleRessourceExDomaine &ASet,
                                                    TypeDomaine ADomaine);

// A graph held as adjacency lists: nodes and edges are known by their position, and each
// node lists the positions of its edges in the order they were added. The graph owns both.
// At most one edge per pair is kept only because callers look an edge up before adding one.
template <class N, class A> class TGrapheListeAdjacence {
public:
    int32_t NombreNoeuds() const { return int32_t(FNoeuds.size()); }
    int32_t NombreAretes() const { return int32_t(FAretes.size()); }
    N &GetNoeud(int32_t APosition) const { return *FNoeuds[size_t(APosition)]; }
    A &GetArete(int32_t APosition) const { return *FAretes[size_t(APosition)]; }
    int32_t AjouterNoeud(std::unique_ptr<N> ANoeud) {
        FNoeuds.push_back(std::move(ANoeud));
        return NombreNoeuds() - 1;
    }
    int32_t AjouterArete(std::unique_ptr<A> AArete) {
        const int32_t p = NombreAretes();
        FNoeuds[size_t(AArete->Noeud1)]->FIndicesAretes.push_back(p);
        FNoeuds[size_t(AArete->Noeud2)]->FIndicesAretes.push_back(p);
        FAretes.push_back(std::move(AArete));
        return p;
    }
    const std::vector<int32_t> &AretesAdjacentes(int32_t ANoeud) const {
        return FNoeuds[size_t(ANoeud)]->FIndicesAretes;
    }
    // The first edge of ANoeud1's list joining it to ANoeud2.
    A *TryGetArete(int32_t ANoeud1, int32_t ANoeud2) const {
        for (const int32_t e : AretesAdjacentes(ANoeud1))
            if (FAretes[size_t(e)]->APourSommets(ANoeud1, ANoeud2)) return FAretes[size_t(e)].get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<N>> FNoeuds;
    std::vector<std::unique_ptr<A>> FAretes;
};

struct TNoeudAdjacence {
    std::vector<int32_t> FIndicesAretes;
};

struct TAreteAdjacence {
    TAreteAdjacence(int32_t ANoeud1, int32_t ANoeud2) : Noeud1(ANoeud1), Noeud2(ANoeud2) {}
    bool APourSommets(int32_t A, int32_t B) const {
        return (Noeud1 == A && Noeud2 == B) || (Noeud1 == B && Noeud2 == A);
    }
    int32_t GetAutreSommet(int32_t ANoeud) const { return ANoeud == Noeud1 ? Noeud2 : Noeud1; }
    int32_t Noeud1, Noeud2;
};

// One course of the graph with its retained resources, each with its weeks in the course.
struct TNoeudCours : TNoeudAdjacence {
    uint32_t FNumeroCours = 0;
    TypeGenrePeriode FPeriode = TypeGenrePeriode::SemaineAB;
    TypeEnsembleRessourceExDomaine FRessourcesExDomaine;
};

// Two courses needing the same resources in common weeks: each shared resource with the
// weeks common to both courses.
struct TAreteCours : TAreteAdjacence {
    using TAreteAdjacence::TAreteAdjacence;
    void AjouterRessourceExDomaine(const TypeRessourceExDomaine &AItem) {
        FRessourcesExDomaine.Add(AItem);
    }
    TypeEnsembleRessourceExDomaine FRessourcesExDomaine;
};

// The course graph. The factory leaves its edges implicit: two courses are neighbours when they
// share a resource over common weeks, found on demand from each course's resources and the
// courses of each resource, because the edges of one resource's courses grow with the square of
// their count. A graph given edges (AjouterArete) is walked through them.
class TGrapheCours : public TGrapheListeAdjacence<TNoeudCours, TAreteCours> {
public:
    bool AretesImplicites() const { return FImplicites; }
    void RendreAretesImplicites() { FImplicites = true; }
    // What the edge between the two nodes carries (nothing when they are not neighbours).
    TypeEnsembleRessourceExDomaine RessourcesPartagees(int32_t ANoeud1, int32_t ANoeud2) const;

private:
    bool FImplicites = false;
};

// Builds the graph of the normal, non-father courses meeting the analysed weeks, its edges
// implicit: two of them are joined when they share a retained resource in at least one common
// week. Groups,
// rooms of several occurrences and resources without availability rows over the weeks are
// not retained (they would join courses that may well run together).
class TGrapheCoursFactory {
public:
    TGrapheCoursFactory(TBaseViVur &ABase, TypeDomaine ADomaine)
        : FBase(ABase), FDomaine(ADomaine) {}
    std::unique_ptr<TGrapheCours> GetGraphe();

private:
    bool EstRessourceRetenue(const TypeRessourceEx &ARessource);

    TBaseViVur &FBase;
    TypeDomaine FDomaine;
    std::unordered_map<uint64_t, bool> FRetenues;
};

// The week kind of a course: a child of a father that is not every week takes its father's
// kind; a fortnightly course bound to one week is that week's kind; an absent course is
// SemaineQ. A father is never a child, so the climb is one level (a damaged base where a
// course is its own father, or a cycle of fathers, still answers).
TypeGenrePeriode PeriodeCours(TBaseViVur &ABase, uint32_t ANumeroCours);
