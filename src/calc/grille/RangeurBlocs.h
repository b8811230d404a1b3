#pragma once

#include "calc/grille/InfoCours.h"
#include "calc/grille/RangeurBoites.h"
#include "core/conteneurs/ListeCardinal.h"

#include <QList>

#include <functional>
#include <memory>
#include <span>

// How a grid view shows overlapping course blocks: a block that overlaps nothing is isolated;
// each set of blocks connected by overlaps is a tab group, whose tabs each hold blocks that
// can be drawn together, one tab shown at a time.
//
// The result holds block numbers: positions in the list given to the last arrangement. The
// blocks stay their courses'; the references are valid until the grid's next rebuild.

using TypeIndiceGroupe = int32_t;
using TypeIndiceOnglet = int32_t;

struct TypeGroupeOnglets {
    // One list of block numbers per tab; may be longer than NbOnglets.
    QList<TypeListeInteger> IndicesBlocs;
    TypeIndiceOnglet NbOnglets = 0;
    TypeIndiceOnglet OngletCourant = 0;
    // The hull of the group's block positions, within its band.
    TypePosition PositionEnveloppe;
};

using TypeFuncTagImpose = std::function<TypeTag(TypeGenreRef)>;
using TypePrioriseurBloc = std::function<bool(TInfoBloc *)>;

class TRangeurBlocs {
public:
    TRangeurBlocs() = default;
    TRangeurBlocs(const TRangeurBlocs &) = delete;
    TRangeurBlocs &operator=(const TRangeurBlocs &) = delete;
    virtual ~TRangeurBlocs() = default;

    // A new arranger of the same class: the view makes its arranger from the display's.
    virtual std::unique_ptr<TRangeurBlocs> CreateMemeClasse() const = 0;
    virtual void Ranger(std::span<TInfoBloc *const> ABlocs) = 0;

    QList<TInfoBloc *> GetBlocsIsoles() const;
    TypeIndiceGroupe NbGroupesOnglets() const { return FNbGroupesOnglets; }
    // Outside the counts: 0, an empty array, -1, and SetOngletCourant changes nothing.
    TypeIndiceOnglet NbOngletsDansGroupe(TypeIndiceGroupe AGroupe) const;
    QList<TInfoBloc *> GetBlocsOnglet(TypeIndiceGroupe AGroupe, TypeIndiceOnglet AOnglet) const;
    TypeIndiceOnglet GetOngletCourant(TypeIndiceGroupe AGroupe) const;
    void SetOngletCourant(TypeIndiceGroupe AGroupe, TypeIndiceOnglet AOnglet);
    QList<TInfoBloc *> GetBlocsOngletCourant(TypeIndiceGroupe AGroupe) const;
    const TypeGroupeOnglets &Groupe(TypeIndiceGroupe AGroupe) const;

    // The blocks of every current tab, by key with their band, with their marks.
    TypeDictionnaireMarques GetBlocsVisibles() const;
    // Chooses the current tab of the groups on tab 0: a marked block visible before first,
    // then a marked block, then a default block, then a block visible before.
    void SetBlocsVisibles(const TypeDictionnaireMarques &ABlocsVisibles);
    // In each group whose current tab holds no block satisfying APredicat, the first tab
    // that does becomes current; true when a group changed.
    bool MontrerOngletSi(const TypePrioriseurBloc &APredicat);
    // Orders the tabs of every group by PrioriseurTriOnglets; nothing without it.
    void Trier();
    void Vider();
    void CopierRangement(const TRangeurBlocs &ASource);

    void SetFuncTagImpose(const TypeFuncTagImpose &AFunc) { FFuncTagImpose = AFunc; }
    void SetPrioriseurOngletDefaut(const TypePrioriseurBloc &AFunc) {
        FPrioriseurOngletDefaut = AFunc;
    }
    void SetPrioriseurTriOnglets(const TypePrioriseurBloc &AFunc) { FPrioriseurTriOnglets = AFunc; }

protected:
    bool GroupeValide(TypeIndiceGroupe AGroupe) const {
        return AGroupe >= 0 && AGroupe < FNbGroupesOnglets;
    }

    TypeListeInfoBlocs FBlocs;
    TypeFuncTagImpose FFuncTagImpose;
    TypePrioriseurBloc FPrioriseurOngletDefaut;
    TypePrioriseurBloc FPrioriseurTriOnglets;
    TypeListeInteger FIndicesBlocsIsoles;
    TypeIndiceGroupe FNbGroupesOnglets = 0;
    // Only the first FNbGroupesOnglets are in use; the others are kept for the next run.
    QList<TypeGroupeOnglets> FGroupesOnglet;
};

// The arranger of the annual and cycle grids: each band alone, groups from the graph of
// disjoint positions, each group laid into lanes, one tab per lane; groups whose envelopes
// overlap are merged.
//
// A block whose course lasts less than one row is laid as one row, so that the arrangement
// always completes (its position is left as it is). When the lanes cannot be laid (tag
// capacities, only with FuncTagImpose), the group keeps no tab: its blocks are neither in
// a tab nor isolated, and are not shown.
class TRangeurBlocsParCliques : public TRangeurBlocs {
public:
    std::unique_ptr<TRangeurBlocs> CreateMemeClasse() const override;
    void Ranger(std::span<TInfoBloc *const> ABlocs) override;

private:
    void AjouterOnglet(TypeGroupeOnglets &AGroupe, const TypeEnsembleInteger &ANoeuds,
                       int32_t ATranche);
    void FusionnerEnveloppesSuperposees(TypeIndiceGroupe APremierGroupe, int32_t APremierIsole,
                                        int32_t ATranche);

    // During an arrangement: the block numbers of the band's blocks, by graph node.
    QList<int32_t> _FIndicesGraphe;
};
