/*
 * Sorts the blocks of a grid into isolated blocks and groups of overlapping blocks, where each
 * group is split into tabs of which one is current. The base class answers queries on an
 * arrangement, chooses the current tabs and orders the tabs; the clique class builds the
 * arrangement in Ranger. Ranger works band by band: it finds the overlap groups, lays each out
 * into tabs, then merges groups and isolated blocks whose envelopes overlap. Blocks are held once
 * in FBlocs and named elsewhere by their index in it, so the indices hold only until the next
 * Ranger or Vider. Group storage may be larger than what is in use: FNbGroupesOnglets and
 * NbOnglets give the real counts.
 */
#include "calc/grille/RangeurBlocs.h"

#include "calc/grille/Graphe.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace {

// Other plages, one ending before the other starts, or no common lane.
bool PositionsDisjointes(const TypePosition &A, const TypePosition &B) {
    // The comparisons are strict, so a block that starts on the very value where another ends
    // still overlaps it: with an end of 3, a start of 3 meets it and a start of 4 does not.
    return A.Plage != B.Plage || A.HoraireDebut > B.HoraireFin() ||
           B.HoraireDebut > A.HoraireFin() || (A.Couloirs * B.Couloirs).EstVide();
}

// Items 0 to ANombre - 1 in runs whose time ranges chain on one plage: items of two runs
// never meet, so each run is compared within itself only.
template <class P> QList<QList<int32_t>> Grappes(int32_t ANombre, const P &APosition) {
    // Sorted by plage then start, one sweep is enough to cut the runs. Ranges 4-5, 0-2 and 2-3 on
    // one plage are visited as items 1, 2, 0 and give the runs {1, 2} and {0}. Lanes are ignored
    // here, so two items of one run may still be disjoint.
    QList<int32_t> ordre(ANombre);
    for (int32_t i = 0; i < ANombre; ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](int32_t A, int32_t B) {
        const TypePosition &a = APosition(A), &b = APosition(B);
        if (a.Plage != b.Plage) return a.Plage < b.Plage;
        return a.HoraireDebut < b.HoraireDebut;
    });
    QList<QList<int32_t>> r;
    int64_t fin = 0;
    TypePlage plage = cPlageIndefinie;
    for (const int32_t i : std::as_const(ordre)) {
        const TypePosition &p = APosition(i);
        // The emptiness test opens the first run even if the first item's plage equals the initial
        // cPlageIndefinie.
        if (r.isEmpty() || p.Plage != plage || p.HoraireDebut > fin) {
            r.append(QList<int32_t>());
            plage = p.Plage;
            fin = p.HoraireFin();
        }
        // The end must never move back: after 0-9 and 1-2, an item at 5-6 still meets the first
        // one, and would be cut off if the end had dropped to 2.
        fin = std::max(fin, p.HoraireFin());
        r.last().append(i);
    }
    // Items go back to ascending order, so that what is built from a run follows the callers'
    // numbering and not the start times.
    for (QList<int32_t> &g : r) std::sort(g.begin(), g.end());
    return r;
}

// The connected groups of the overlaps of the band's blocks (the graph of their disjoint
// pairs, partitioned), groups by their first block, isolated blocks ascending.
template <class P>
void Partitionner(const QList<int32_t> &AIndices, const P &APositionDe, QList<int32_t> &AIsoles,
                  QList<QList<int32_t>> &AGroupes) {
    // Everything returned is a position in AIndices, not a block index; the caller makes the
    // second conversion.
    const QList<QList<int32_t>> grappes =
        Grappes(int32_t(AIndices.size()),
                [&](int32_t N) -> const TypePosition & { return APositionDe(AIndices.at(N)); });
    for (const QList<int32_t> &grappe : grappes) {
        const int32_t n = int32_t(grappe.size());
        // A run of one has nothing to overlap, so no graph is needed.
        if (n == 1) {
            AIsoles.append(grappe.first());
            continue;
        }
        // Nodes are numbered from 0 within the run, and each pair is tested once with k above j.
        // The results are therefore mapped back through grappe below.
        TGrapheNonOriente graphe;
        for (int32_t k = 1; k < n; ++k)
            for (int32_t j = 0; j < k; ++j)
                if (PositionsDisjointes(APositionDe(AIndices.at(grappe.at(k))),
                                        APositionDe(AIndices.at(grappe.at(j)))))
                    graphe.SetRelation(k, j, true);
        QList<int32_t> isoles;
        QList<QList<int32_t>> groupes;
        graphe.Partitionner(isoles, groupes, n - 1);
        for (const int32_t i : std::as_const(isoles)) AIsoles.append(grappe.at(i));
        for (QList<int32_t> &g : groupes) {
            for (int32_t &i : g) i = grappe.at(i);
            AGroupes.append(g);
        }
    }
    std::sort(AIsoles.begin(), AIsoles.end());
    // Runs come out in plage and time order, so groups are sorted again by their first member;
    // this needs every group to be non-empty.
    std::sort(
        AGroupes.begin(), AGroupes.end(),
        [](const QList<int32_t> &A, const QList<int32_t> &B) { return A.first() < B.first(); });
}

// One shared empty group lets Groupe return a reference even for an index that GroupeValide
// refuses.
const TypeGroupeOnglets &GroupeVide() {
    static const TypeGroupeOnglets vide;
    return vide;
}

} // namespace

// --- TRangeurBlocs ---

QList<TInfoBloc *> TRangeurBlocs::GetBlocsIsoles() const {
    QList<TInfoBloc *> r;
    r.reserve(FIndicesBlocsIsoles.Count());
    for (const int32_t i : FIndicesBlocsIsoles) r.append(FBlocs.GetItem(i));
    return r;
}

// The reference points into FGroupesOnglet, so it must not be kept across a call that rearranges
// or clears the groups.
const TypeGroupeOnglets &TRangeurBlocs::Groupe(TypeIndiceGroupe AGroupe) const {
    return GroupeValide(AGroupe) ? FGroupesOnglet.at(AGroupe) : GroupeVide();
}

TypeIndiceOnglet TRangeurBlocs::NbOngletsDansGroupe(TypeIndiceGroupe AGroupe) const {
    return GroupeValide(AGroupe) ? FGroupesOnglet.at(AGroupe).NbOnglets : 0;
}

QList<TInfoBloc *> TRangeurBlocs::GetBlocsOnglet(TypeIndiceGroupe AGroupe,
                                                 TypeIndiceOnglet AOnglet) const {
    QList<TInfoBloc *> r;
    if (!GroupeValide(AGroupe)) return r;
    const TypeGroupeOnglets &g = FGroupesOnglet.at(AGroupe);
    // NbOnglets is the limit that counts, since AjouterOnglet allocates spare slots beyond it; the
    // size test protects the access itself.
    if (AOnglet < 0 || AOnglet >= g.NbOnglets || AOnglet >= g.IndicesBlocs.size()) return r;
    const TypeListeInteger &indices = g.IndicesBlocs.at(AOnglet);
    r.reserve(indices.Count());
    for (const int32_t i : indices) r.append(FBlocs.GetItem(i));
    return r;
}

// An invalid group answers -1, which GetBlocsOnglet turns into an empty list.
TypeIndiceOnglet TRangeurBlocs::GetOngletCourant(TypeIndiceGroupe AGroupe) const {
    return GroupeValide(AGroupe) ? FGroupesOnglet.at(AGroupe).OngletCourant : -1;
}

// An invalid group or tab is ignored and the current tab stays as it was.
void TRangeurBlocs::SetOngletCourant(TypeIndiceGroupe AGroupe, TypeIndiceOnglet AOnglet) {
    if (!GroupeValide(AGroupe)) return;
    TypeGroupeOnglets &g = FGroupesOnglet[AGroupe];
    if (AOnglet < 0 || AOnglet >= g.NbOnglets) return;
    g.OngletCourant = AOnglet;
}

QList<TInfoBloc *> TRangeurBlocs::GetBlocsOngletCourant(TypeIndiceGroupe AGroupe) const {
    return GetBlocsOnglet(AGroupe, GetOngletCourant(AGroupe));
}

// Only blocks of the current tabs are recorded, keyed by their pseudo-hash and not by index, so
// that SetBlocsVisibles can find them again after a new arrangement. Isolated blocks are left out.
TypeDictionnaireMarques TRangeurBlocs::GetBlocsVisibles() const {
    TypeDictionnaireMarques r;
    for (TypeIndiceGroupe g = 0; g < FNbGroupesOnglets; ++g)
        for (TInfoBloc *b : GetBlocsOngletCourant(g)) r.insert(b->PseudoHash(true), b->FMarque);
    return r;
}

// Chooses a tab for each group from its best single block: 4 for marked and previously visible, 3
// for marked, 2 for favoured by the prioritiser, 1 for previously visible only. The mark is read
// from the block itself; the dictionary serves only for its keys.
void TRangeurBlocs::SetBlocsVisibles(const TypeDictionnaireMarques &ABlocsVisibles) {
    for (TypeIndiceGroupe g = 0; g < FNbGroupesOnglets; ++g) {
        TypeGroupeOnglets &groupe = FGroupesOnglet[g];
        // Ranger leaves groups on tab 0, so any other value is taken as a choice already made and
        // is kept.
        if (groupe.OngletCourant != 0) continue;
        int32_t meilleur = 0;
        TypeIndiceOnglet choisi = 0;
        for (TypeIndiceOnglet t = 0; t < groupe.NbOnglets; ++t)
            for (const int32_t i : groupe.IndicesBlocs.at(t)) {
                TInfoBloc *b = FBlocs.GetItem(i);
                const bool visible = ABlocsVisibles.contains(b->PseudoHash(true));
                const bool marque = b->FMarque != cBlocNormal;
                int32_t score = 0;
                if (visible && marque)
                    score = 4;
                else if (marque)
                    score = 3;
                else if (FPrioriseurOngletDefaut && FPrioriseurOngletDefaut(b))
                    score = 2;
                else if (visible)
                    score = 1;
                // The strict comparison gives ties to the lowest tab: best scores of 1, 3 and 3
                // select tab 1. If no block scores, tab 0 stays.
                if (score > meilleur) {
                    meilleur = score;
                    choisi = t;
                }
            }
        groupe.OngletCourant = choisi;
    }
}

// A group whose current tab already satisfies the predicate is left alone, otherwise its first
// satisfying tab is shown. A group with no such tab keeps its current one, and the result is true
// only if some group changed tab.
bool TRangeurBlocs::MontrerOngletSi(const TypePrioriseurBloc &APredicat) {
    bool change = false;
    auto satisfait = [&](const TypeListeInteger &AOnglet) {
        for (const int32_t i : AOnglet)
            if (APredicat(FBlocs.GetItem(i))) return true;
        return false;
    };
    for (TypeIndiceGroupe g = 0; g < FNbGroupesOnglets; ++g) {
        TypeGroupeOnglets &groupe = FGroupesOnglet[g];
        if (groupe.OngletCourant >= 0 && groupe.OngletCourant < groupe.NbOnglets &&
            satisfait(groupe.IndicesBlocs.at(groupe.OngletCourant)))
            continue;
        for (TypeIndiceOnglet t = 0; t < groupe.NbOnglets; ++t)
            if (t != groupe.OngletCourant && satisfait(groupe.IndicesBlocs.at(t))) {
                groupe.OngletCourant = t;
                change = true;
                break;
            }
    }
    return change;
}

// Orders the tabs of each group by favoured duration, then total duration, then highest course
// number. A tab with 2 favoured out of 2 goes before one with 0 out of 6. OngletCourant is not
// remapped, so sort before choosing the current tab.
void TRangeurBlocs::Trier() {
    if (!FPrioriseurTriOnglets) return;
    // The predicate is asked once per block, and its answer is reused wherever the block appears
    // again.
    QHash<TInfoBloc *, bool> memo;
    auto prioritaire = [&](TInfoBloc *ABloc) {
        auto it = memo.constFind(ABloc);
        if (it == memo.cend()) it = memo.insert(ABloc, FPrioriseurTriOnglets(ABloc));
        return it.value();
    };
    struct TCles {
        int64_t DureePrioritaire = 0;
        int64_t Duree = 0;
        uint32_t NumeroMax = 0;
        uintptr_t Identite = 0;
        int32_t Onglet = 0;
    };
    for (TypeIndiceGroupe g = 0; g < FNbGroupesOnglets; ++g) {
        TypeGroupeOnglets &groupe = FGroupesOnglet[g];
        // Spare slots are dropped first, so that the list holds exactly the tabs in use, even in
        // groups too small to sort.
        groupe.IndicesBlocs.resize(groupe.NbOnglets);
        if (groupe.NbOnglets < 2) continue;
        std::vector<TCles> cles(size_t(groupe.NbOnglets));
        for (TypeIndiceOnglet t = 0; t < groupe.NbOnglets; ++t) {
            TCles &c = cles[size_t(t)];
            c.Onglet = t;
            for (const int32_t i : groupe.IndicesBlocs.at(t)) {
                TInfoBloc *b = FBlocs.GetItem(i);
                const TInfoCours *cours = b->FInfoCours;
                const int64_t duree = cours ? cours->Position.Duree : 0;
                if (prioritaire(b)) c.DureePrioritaire += duree;
                c.Duree += duree;
                if (cours) c.NumeroMax = std::max(c.NumeroMax, cours->NumeroRef);
                // The address is only the last tie-breaker, so the order it gives means nothing
                // beyond this run of the program.
                c.Identite = std::max(c.Identite, reinterpret_cast<uintptr_t>(b));
            }
        }
        std::sort(cles.begin(), cles.end(), [](const TCles &A, const TCles &B) {
            if (A.DureePrioritaire != B.DureePrioritaire)
                return A.DureePrioritaire > B.DureePrioritaire;
            if (A.Duree != B.Duree) return A.Duree > B.Duree;
            if (A.NumeroMax != B.NumeroMax) return A.NumeroMax > B.NumeroMax;
            return A.Identite > B.Identite;
        });
        QList<TypeListeInteger> tries;
        tries.reserve(groupe.NbOnglets);
        for (const TCles &c : cles) tries.append(groupe.IndicesBlocs.at(c.Onglet));
        groupe.IndicesBlocs = std::move(tries);
    }
}

// Unlike the start of Ranger, this also releases the group storage.
void TRangeurBlocs::Vider() {
    FBlocs.Clear();
    FIndicesBlocsIsoles.Clear();
    FNbGroupesOnglets = 0;
    FGroupesOnglet.clear();
}

// Copies the blocks and their arrangement only; the prioritisers of this object stay its own.
void TRangeurBlocs::CopierRangement(const TRangeurBlocs &ASource) {
    if (&ASource == this) return;
    FBlocs = ASource.FBlocs;
    FIndicesBlocsIsoles = ASource.FIndicesBlocsIsoles;
    FNbGroupesOnglets = ASource.FNbGroupesOnglets;
    // Shared storage is copied before the first write into it.
    FGroupesOnglet = ASource.FGroupesOnglet;
}

// --- TRangeurBlocsParCliques ---

std::unique_ptr<TRangeurBlocs> TRangeurBlocsParCliques::CreateMemeClasse() const {
    // The new object receives none of this one's blocks or callbacks.
    return std::make_unique<TRangeurBlocsParCliques>();
}

// ANoeuds holds positions in _FIndicesGraphe, which Ranger must have set to the current band's
// indices beforehand.
void TRangeurBlocsParCliques::AjouterOnglet(TypeGroupeOnglets &AGroupe,
                                            const TypeEnsembleInteger &ANoeuds, int32_t ATranche) {
    AGroupe.OngletCourant = 0;
    // Growing by ten avoids a resize for each tab: with 10 slots and 10 tabs in use, the list goes
    // to 20.
    if (AGroupe.IndicesBlocs.size() <= AGroupe.NbOnglets)
        AGroupe.IndicesBlocs.resize(AGroupe.NbOnglets + 10);
    TypeListeInteger &onglet = AGroupe.IndicesBlocs[AGroupe.NbOnglets];
    // Ranger reuses group storage without emptying its tabs, so the slot may still hold indices of
    // an earlier arrangement.
    onglet.Clear();
    for (const int32_t n : ANoeuds) {
        const int32_t i = _FIndicesGraphe.at(n);
        onglet.Append(i);
        // A block without a course joins the tab but has no position to widen the envelope with.
        if (const TInfoCours *c = FBlocs.GetItem(i)->FInfoCours)
            AGroupe.PositionEnveloppe.Grow(c->Position, ATranche);
    }
    ++AGroupe.NbOnglets;
}

void TRangeurBlocsParCliques::Ranger(std::span<TInfoBloc *const> ABlocs) {
    FIndicesBlocsIsoles.Clear();
    FNbGroupesOnglets = 0;
    FBlocs.Assign(ABlocs);
    if (ABlocs.empty()) return;

    // The ordered map handles bands in ascending order and keeps each band's groups and isolated
    // blocks contiguous, which the merge below relies on.
    std::map<int32_t, QList<int32_t>> parTranche;
    for (size_t i = 0; i < ABlocs.size(); ++i) parTranche[ABlocs[i]->FTranche].append(int32_t(i));

    static const TypePosition positionVide;
    auto positionDe = [&](int32_t ABloc) -> const TypePosition & {
        const TInfoCours *c = FBlocs.GetItem(ABloc)->FInfoCours;
        return c ? c->Position : positionVide;
    };

    for (const auto &[tranche, indicesTranche] : parTranche) {
        // A structured binding cannot be captured by the lambdas below in C++20.
        const auto &indices = indicesTranche;
        // These two marks delimit what the current band adds, so that the merge touches nothing
        // from earlier bands.
        const TypeIndiceGroupe premierGroupe = FNbGroupesOnglets;
        const int32_t premierIsole = FIndicesBlocsIsoles.Count();

        QList<int32_t> isoles;
        QList<QList<int32_t>> groupes;
        Partitionner(indices, positionDe, isoles, groupes);
        for (const int32_t noeud : std::as_const(isoles))
            FIndicesBlocsIsoles.Append(indices.at(noeud));

        // Storage only grows here; slots left by an earlier arrangement are reused, hence the
        // reset of each group below.
        if (FGroupesOnglet.size() <= FNbGroupesOnglets + groupes.size())
            FGroupesOnglet.resize(FNbGroupesOnglets + groupes.size() + 10);
        _FIndicesGraphe = indices;
        for (const QList<int32_t> &noeuds : std::as_const(groupes)) {
            TypeGroupeOnglets &groupe = FGroupesOnglet[FNbGroupesOnglets];
            groupe.NbOnglets = 0;
            groupe.OngletCourant = 0;
            groupe.PositionEnveloppe.InitVide();
            QList<TypeEnsembleInteger> couloirs;
            // A box number is a position in noeuds, which gives a position in indices, which gives
            // the block. With noeuds {2, 5} and indices {7, 8, 9, 10, 11, 12}, box 1 is node 5, so
            // block 12.
            RangerBoites(couloirs, int32_t(noeuds.size()), [&](int32_t ABoite) {
                const int32_t bloc = indices.at(noeuds.at(ABoite));
                const TInfoCours *c = FBlocs.GetItem(bloc)->FInfoCours;
                const TypePosition &p = positionDe(bloc);
                TypeBoite b;
                b.Place = p.HoraireDebut;
                // A course of no row is laid as one row, so that the arrangement completes.
                b.Duree = std::max<TypePlaceRangeur>(p.Duree, 1);
                // Lanes move up by one bit, so 0b101 becomes 0b1010; the cast widens the value
                // before the shift.
                b.Domaine = TypeDomaine(uint64_t(p.Couloirs.Bits) << 1);
                b.Tri = TypeTri(c ? c->NumeroRef : 0);
                b.TagImpose = FFuncTagImpose && c ? FFuncTagImpose(c->GenreRef) : 0;
                return b;
            });
            // Each set of boxes becomes one tab, once its box numbers are turned back into the
            // nodes that AjouterOnglet expects.
            for (const TypeEnsembleInteger &boites : std::as_const(couloirs)) {
                QList<int32_t> membres;
                membres.reserve(boites.Count());
                for (const int32_t boite : boites) membres.append(noeuds.at(boite));
                AjouterOnglet(groupe, TypeEnsembleInteger(std::span<const int32_t>(membres)),
                              tranche);
            }
            ++FNbGroupesOnglets;
        }
        // The merge needs the finished envelopes of all the band's groups, and must run before the
        // next band appends its own.
        FusionnerEnveloppesSuperposees(premierGroupe, premierIsole, tranche);
    }
    _FIndicesGraphe.clear();
}

// An envelope spans all its members, so it can cover a block or another group that no member
// overlaps. Items number the band's groups first, then its isolated blocks: with 3 groups and 2
// isolated blocks, item 4 is the second isolated block.
void TRangeurBlocsParCliques::FusionnerEnveloppesSuperposees(TypeIndiceGroupe APremierGroupe,
                                                             int32_t APremierIsole,
                                                             int32_t ATranche) {
    const int32_t nbGroupes = FNbGroupesOnglets - APremierGroupe;
    const int32_t nbIsoles = FIndicesBlocsIsoles.Count() - APremierIsole;
    const int32_t n = nbGroupes + nbIsoles;
    // Isolated blocks do not overlap one another, so without a group there is nothing to merge.
    if (n < 2 || nbGroupes == 0) return;
    static const TypePosition positionVide;
    auto enveloppe = [&](int32_t AItem) -> const TypePosition & {
        if (AItem < nbGroupes) return FGroupesOnglet.at(APremierGroupe + AItem).PositionEnveloppe;
        const TInfoCours *c =
            FBlocs.GetItem(FIndicesBlocsIsoles.GetItem(APremierIsole + AItem - nbGroupes))
                ->FInfoCours;
        return c ? c->Position : positionVide;
    };
    QList<TypeEnsembleInteger> relies;
    for (const QList<int32_t> &grappe : Grappes(n, enveloppe)) {
        if (grappe.size() < 2) continue;
        TypeEnsembleInteger seuls;
        QList<TypeEnsembleInteger> groupes;
        RegrouperParRelation(
            int32_t(grappe.size()),
            [&](int32_t A, int32_t B) {
                return TypePosition::SeChevauchent(enveloppe(grappe.at(A)),
                                                   enveloppe(grappe.at(B)));
            },
            seuls, groupes);
        for (const TypeEnsembleInteger &g : std::as_const(groupes)) {
            QList<int32_t> items;
            for (const int32_t i : g) items.append(grappe.at(i));
            relies.append(TypeEnsembleInteger(std::span<const int32_t>(items)));
        }
    }
    std::sort(relies.begin(), relies.end(),
              [](const TypeEnsembleInteger &A, const TypeEnsembleInteger &B) {
                  return A.GetVal(0) < B.GetVal(0);
              });
    if (relies.isEmpty()) return;

    // Writing goes to a copy because merged groups are placed first and could overwrite a group
    // still to be read. With groups 0, 1, 2 and only 1 and 2 merging, the merged one takes slot 0
    // and old group 0 then goes to slot 1.
    QList<TypeGroupeOnglets> nouveaux = FGroupesOnglet;
    TypeIndiceGroupe ecrit = APremierGroupe;
    QList<bool> consomme(n, false);
    for (const TypeEnsembleInteger &items : std::as_const(relies)) {
        if (items.IsEmpty() || items.GetVal(0) >= nbGroupes) continue; // isolated blocks only
        TypeGroupeOnglets fusion;
        // The merged group has as many tabs as its largest member: 3 tabs and 2 tabs give 3, where
        // tab 2 holds blocks of the first group only. Isolated blocks all go to tab 0.
        for (const int32_t item : items)
            if (item < nbGroupes)
                fusion.NbOnglets =
                    std::max(fusion.NbOnglets, FGroupesOnglet.at(APremierGroupe + item).NbOnglets);
        fusion.IndicesBlocs.resize(std::max<qsizetype>(fusion.NbOnglets, 1));
        fusion.NbOnglets = std::max<TypeIndiceOnglet>(fusion.NbOnglets, 1);
        for (const int32_t item : items) {
            consomme[item] = true;
            if (item < nbGroupes) {
                const TypeGroupeOnglets &g = FGroupesOnglet.at(APremierGroupe + item);
                for (TypeIndiceOnglet k = 0; k < g.NbOnglets; ++k)
                    fusion.IndicesBlocs[k].Append(g.IndicesBlocs.at(k));
                fusion.PositionEnveloppe.Grow(g.PositionEnveloppe, ATranche);
            } else {
                const int32_t bloc = FIndicesBlocsIsoles.GetItem(APremierIsole + item - nbGroupes);
                fusion.IndicesBlocs[0].Append(bloc);
                if (const TInfoCours *c = FBlocs.GetItem(bloc)->FInfoCours)
                    fusion.PositionEnveloppe.Grow(c->Position, ATranche);
            }
        }
        // Each merge consumes at least one group, so the write position never passes the band's
        // original last slot.
        nouveaux[ecrit++] = std::move(fusion);
    }
    for (int32_t item = 0; item < nbGroupes; ++item)
        if (!consomme[item]) nouveaux[ecrit++] = FGroupesOnglet.at(APremierGroupe + item);
    // Deleting from the end keeps the positions of the remaining items valid.
    for (int32_t item = n - 1; item >= nbGroupes; --item)
        if (consomme[item]) FIndicesBlocsIsoles.Delete(APremierIsole + item - nbGroupes);
    // Slots from ecrit onwards may still hold old groups; the count set below is what excludes
    // them.
    FGroupesOnglet = std::move(nouveaux);
    FNbGroupesOnglets = ecrit;
}
