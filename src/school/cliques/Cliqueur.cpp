/*
 * Enumerates maximal cliques by growing one shared clique depth first. ParcourirCliques resets the
 * clique and lends the visitor, then Etendre recurses and reports whenever its first set becomes
 * empty. Both are members, so one object serves one walk at a time.
 */
#include "school/cliques/Cliqueur.h"

template <class T>
bool TCliqueur<T>::ParcourirCliques(std::span<const T> ASommets,
                                    const TVisiteurClique<T> &AVisiteur) {
    const TypeEnsemble<T> sommets(ASommets);
    FClique.clear();
    FClique.reserve(sommets.Count());
    FVisiteur = &AVisiteur;
    const bool arrete = Etendre(sommets, sommets);
    FVisiteur = nullptr;
    FClique.clear();
    return arrete;
}

template <class T> TypeEnsemble<T> TCliqueur<T>::Voisins(T ASommet) const {
    TypeEnsemble<T> voisins;
    FVoisins(ASommet, voisins);
    // A loop on a vertex would put it back among its own candidates and never end.
    voisins.Remove(ASommet);
    return voisins;
}

template <class T>
bool TCliqueur<T>::Etendre(const TypeEnsemble<T> &ASubg, const TypeEnsemble<T> &ACand) {
    if (ASubg.IsEmpty()) {
        if (FClique.isEmpty()) return false;
        return (*FVisiteur)(std::span<const T>(FClique.constData(), size_t(FClique.size())));
    }
    // The pivot: the first vertex of SUBG keeping the most candidates among its neighbours.
    TypeEnsemble<T> meilleure;
    bool pivotTrouve = false;
    for (const T &u : ASubg) {
        TypeEnsemble<T> inter = ACand * Voisins(u);
        if (!pivotTrouve || inter.Count() > meilleure.Count()) {
            meilleure = std::move(inter);
            pivotTrouve = true;
        }
    }
    // The pivot's neighbours are skipped: a maximal clique holds the pivot or one of its
    // non-neighbours, so these branches suffice.
    TypeEnsemble<T> ext = ACand - meilleure;
    TypeEnsemble<T> cand = ACand;
    while (!ext.IsEmpty()) {
        const T q = ext[-1];
        FClique.append(q);
        const TypeEnsemble<T> voisinsQ = Voisins(q);
        if (Etendre(ASubg * voisinsQ, cand * voisinsQ)) return true;
        // q leaves the candidates but stays in ASubg, so a later clique that q could still extend
        // keeps a non-empty ASubg and is not reported.
        cand.Remove(q);
        ext.Remove(q);
        FClique.removeLast();
    }
    return false;
}

template class TCliqueur<uint32_t>;
