#pragma once

#include "core/conteneurs/Ensemble.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <span>

// Fills ASet with the vertices adjacent to AVertex (sorted; ASet arrives empty).
template <class T> using TFonctionVoisins = std::function<void(T AVertex, TypeEnsemble<T> &ASet)>;
// Receives one clique, its vertices in the order they were added; true stops the walk.
template <class T> using TVisiteurClique = std::function<bool(std::span<const T> AClique)>;

// Maximal cliques by depth-first search with a pivot (Tomita's scheme). The graph is the
// neighbour function restricted to the vertices asked; it must be symmetric, as the scheme
// assumes an undirected graph. A vertex listed among its own neighbours is ignored there.
template <class T> class TCliqueur {
public:
    explicit TCliqueur(TFonctionVoisins<T> AVoisins) : FVoisins(std::move(AVoisins)) {}

    // Every maximal clique of the graph induced on ASommets, each handed once to AVisiteur;
    // true when the visitor stopped the walk. No vertex: the visitor is not called.
    bool ParcourirCliques(std::span<const T> ASommets, const TVisiteurClique<T> &AVisiteur);

private:
    bool Etendre(const TypeEnsemble<T> &ASubg, const TypeEnsemble<T> &ACand);
    TypeEnsemble<T> Voisins(T ASommet) const;

    TFonctionVoisins<T> FVoisins;
    // The current clique, in push order, and the visitor of the walk under way.
    QList<T> FClique;
    const TVisiteurClique<T> *FVisiteur = nullptr;
};

extern template class TCliqueur<uint32_t>;
