#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

// Graphs on nodes numbered from 0. A node number below 0 raises ERangeError.
class TGrapheAbstrait {
public:
    virtual ~TGrapheAbstrait();
    // Rewrites node numbers of this graph into those of the graph it views.
    virtual void TraduireIndices(QList<int32_t> &AIndices) const;
    virtual bool EnRelation(int32_t A, int32_t B) const = 0;
    // The highest node number.
    virtual int32_t GetIndiceMax() const = 0;
    virtual bool EstMasque(int32_t ANoeud) const;
    virtual void MasquerNoeuds(std::span<const int32_t> ANoeuds);
};

// An undirected graph in lower-triangular bit rows: row i holds one bit per node below i,
// made on the first relation set in it. A node is never in relation with itself.
class TGrapheNonOriente : public TGrapheAbstrait {
public:
    TGrapheNonOriente();
    ~TGrapheNonOriente() override;
    TGrapheNonOriente(TGrapheNonOriente &&) noexcept;
    TGrapheNonOriente &operator=(TGrapheNonOriente &&) noexcept;

    // Ignored for a node with itself.
    void SetRelation(int32_t A, int32_t B, bool AValeur);
    // False beyond the rows.
    bool EnRelation(int32_t A, int32_t B) const override;
    // The rows less one: the largest node that was ever the larger end of a relation.
    int32_t GetIndiceMax() const override { return int32_t(FLiaisons.size()) - 1; }
    bool EstMasque(int32_t ANoeud) const override { return FNoeudsMasques.Contains(ANoeud); }
    // A masked node loses its row and every relation.
    void MasquerNoeuds(std::span<const int32_t> ANoeuds) override;
    virtual void Clear();

    // The connected groups of nodes 0 to the last: with AIndiceMaxAntiRelation >= 0 it is the
    // last node, and nodes not in relation are linked; below 0 the last node is GetIndiceMax
    // and nodes in relation are linked. Groups of one node give AIndicesIsoles; the others,
    // sorted ascending, AGroupesIndices.
    void Partitionner(QList<int32_t> &AIndicesIsoles, QList<QList<int32_t>> &AGroupesIndices,
                      int32_t AIndiceMaxAntiRelation) const;

private:
    struct TRangee {
        int32_t Taille = 0;
        std::vector<uint64_t> Mots;
    };

    TypeEnsembleInteger FNoeudsMasques;
    std::vector<std::unique_ptr<TRangee>> FLiaisons;
};

// A view of some nodes of another graph: its node k is the k-th of the list. It sees the
// graph's later changes and must not outlive it.
class TSousGraphe : public TGrapheAbstrait {
public:
    explicit TSousGraphe(TGrapheNonOriente &AGraphe) : FGrapheRef(AGraphe) {}

    void Constituer(std::span<const int32_t> AIndices) { FIndices.Assign(AIndices); }
    void TraduireIndices(QList<int32_t> &AIndices) const override;
    bool EnRelation(int32_t A, int32_t B) const override;
    int32_t GetIndiceMax() const override { return FIndices.Count() - 1; }
    bool EstMasque(int32_t ANoeud) const override;
    void MasquerNoeuds(std::span<const int32_t> ANoeuds) override;

private:
    TGrapheNonOriente &FGrapheRef;
    TypeListeInteger FIndices;
};

// Receives one clique; true stops the enumeration.
using TypeMethodeClique = std::function<bool(const QList<int32_t> &ANoeuds)>;

// Calls ACallback once per maximal clique, the pivot's inclusion explored before its
// exclusion (the first clique is the one grown greedily from node 0), the nodes in the order
// they joined, translated by the graph. A masked single node is not reported. True when a
// callback stopped it. Runs on a stack of its own, so that a deep graph cannot exhaust the
// thread's.
bool EnumererCliquesMaximales(const TGrapheAbstrait &AGraphe, const TypeMethodeClique &ACallback);
