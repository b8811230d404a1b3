/*
 * Stores relations between numbered nodes as bits, groups nodes into connected sets and lists
 * maximal cliques. TGrapheNonOriente holds the data, while TSousGraphe keeps a list of node
 * numbers and translates its own numbers before passing relation and mask requests to the graph it
 * refers to. EnumererCliquesMaximales works on either through TGrapheAbstrait and translates each
 * clique before handing it over. The highest node follows from the rows SetRelation has made, so
 * relations are set before enumerating.
 */
#include "calc/grille/Graphe.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <numeric>

TAV_RESSOURCE(Graphe, RS_NoeudInvalide, "Numéro de nœud invalide (%d)")

namespace {

// Only the lower bound is tested: a number beyond the rows is legal, reads as unrelated, and gets
// its row when a relation is set.
void VerifierNoeud(int32_t ANoeud) {
    if (ANoeud < 0)
        throw ERangeError(Format(ChargerChaineRessourceTraduite(Graphe_RS_NoeudInvalide), ANoeud));
}

} // namespace

// --- TGrapheAbstrait ---

TGrapheAbstrait::~TGrapheAbstrait() = default;
void TGrapheAbstrait::TraduireIndices(QList<int32_t> &) const {}
bool TGrapheAbstrait::EstMasque(int32_t) const { return false; }
void TGrapheAbstrait::MasquerNoeuds(std::span<const int32_t>) {}

// --- TGrapheNonOriente ---

TGrapheNonOriente::TGrapheNonOriente() = default;
TGrapheNonOriente::~TGrapheNonOriente() = default;
TGrapheNonOriente::TGrapheNonOriente(TGrapheNonOriente &&) noexcept = default;
TGrapheNonOriente &TGrapheNonOriente::operator=(TGrapheNonOriente &&) noexcept = default;

void TGrapheNonOriente::SetRelation(int32_t A, int32_t B, bool AValeur) {
    VerifierNoeud(A);
    VerifierNoeud(B);
    if (A == B) return;
    // Each pair is stored once, in the row of its larger node. For nodes 3 and 70, row 70 gets 70
    // bits in (70 + 63) / 64 = 2 words, and the relation is bit 3 of word 0.
    const int32_t bas = std::min(A, B);
    const int32_t haut = std::max(A, B);
    // A false value passes through here too, so clearing a relation can also add rows and raise
    // GetIndiceMax.
    if (int32_t(FLiaisons.size()) <= haut) FLiaisons.resize(size_t(haut) + 1);
    std::unique_ptr<TRangee> &rangee = FLiaisons[size_t(haut)];
    if (!rangee) rangee = std::make_unique<TRangee>();
    if (rangee->Taille < haut) {
        rangee->Taille = haut;
        rangee->Mots.resize((size_t(haut) + 63) / 64);
    }
    const uint64_t bit = uint64_t(1) << (bas % 64);
    if (AValeur)
        rangee->Mots[size_t(bas) / 64] |= bit;
    else
        rangee->Mots[size_t(bas) / 64] &= ~bit;
}

bool TGrapheNonOriente::EnRelation(int32_t A, int32_t B) const {
    VerifierNoeud(A);
    VerifierNoeud(B);
    const int32_t bas = std::min(A, B);
    const int32_t haut = std::max(A, B);
    if (haut >= int32_t(FLiaisons.size())) return false;
    const TRangee *rangee = FLiaisons[size_t(haut)].get();
    // Row n is sized for n bits, so a node asked about itself stops here at the latest and needs
    // no separate test.
    if (!rangee || rangee->Taille <= bas) return false;
    return (rangee->Mots[size_t(bas) / 64] >> (bas % 64)) & 1u;
}

void TGrapheNonOriente::MasquerNoeuds(std::span<const int32_t> ANoeuds) {
    // Every number is checked before anything changes, so a negative one raises with the graph
    // intact.
    for (const int32_t n : ANoeuds) VerifierNoeud(n);
    FNoeudsMasques.Add(ANoeuds);
    for (const int32_t n : ANoeuds) {
        // Row n holds the relations with smaller nodes; those with larger nodes are bit n of the
        // later rows. The number of rows stays, so GetIndiceMax does not move.
        if (n < int32_t(FLiaisons.size())) FLiaisons[size_t(n)].reset();
        for (size_t i = size_t(n) + 1; i < FLiaisons.size(); ++i)
            if (TRangee *r = FLiaisons[i].get(); r && r->Taille > n)
                r->Mots[size_t(n) / 64] &= ~(uint64_t(1) << (n % 64));
    }
}

void TGrapheNonOriente::Clear() {
    FLiaisons.clear();
    FNoeudsMasques.Clear();
}

void TGrapheNonOriente::Partitionner(QList<int32_t> &AIndicesIsoles,
                                     QList<QList<int32_t>> &AGroupesIndices,
                                     int32_t AIndiceMaxAntiRelation) const {
    const bool anti = AIndiceMaxAntiRelation >= 0;
    const int32_t dernier = anti ? AIndiceMaxAntiRelation : GetIndiceMax();
    // Folds both modes into one test: when anti is true, a pair is linked if EnRelation answers
    // false.
    auto lies = [&](int32_t A, int32_t B) { return EnRelation(A, B) != anti; };

    QList<QList<int32_t>> groupes;
    for (int32_t i = 0; i <= dernier; ++i) {
        bool place = false;
        for (QList<int32_t> &g : groupes) {
            // A node joins the first group it touches even when it touches several; the merging
            // below joins the rest. With relations 0-2 and 1-2 this pass gives {0, 2} and {1},
            // then merging leaves one group.
            if (std::ranges::any_of(g, [&](int32_t M) { return lies(M, i); })) {
                g.append(i);
                place = true;
                break;
            }
        }
        if (!place) groupes.append(QList<int32_t>{i});
    }

    auto groupesLies = [&](const QList<int32_t> &A, const QList<int32_t> &B) {
        return std::ranges::any_of(A, [&](int32_t X) {
            return std::ranges::any_of(B, [&](int32_t Y) { return lies(X, Y); });
        });
    };
    bool fusion = true;
    // A group that grew may now touch one it was already compared with, so rounds repeat until one
    // merges nothing.
    while (fusion) {
        fusion = false;
        for (qsizetype a = 0; a < groupes.size() - 1; ++a) {
            qsizetype b = a + 1;
            while (b < groupes.size()) {
                if (groupesLies(groupes[a], groupes[b])) {
                    groupes[a].append(groupes[b]);
                    // The last group fills the freed place, and b stays where it is so that this
                    // group is tested too.
                    groupes[b] = groupes.last();
                    groupes.removeLast();
                    fusion = true;
                } else {
                    ++b;
                }
            }
        }
    }

    // Fresh lists, not cleared ones: an empty list keeps no storage.
    AIndicesIsoles = {};
    AGroupesIndices = {};
    for (QList<int32_t> &g : groupes) {
        if (g.size() == 1) {
            AIndicesIsoles.append(g[0]);
        } else {
            std::sort(g.begin(), g.end());
            AGroupesIndices.append(g);
        }
    }
}

// --- TSousGraphe ---

void TSousGraphe::TraduireIndices(QList<int32_t> &AIndices) const {
    for (int32_t &i : AIndices) i = FIndices[i];
}

bool TSousGraphe::EnRelation(int32_t A, int32_t B) const {
    return FGrapheRef.EnRelation(FIndices[A], FIndices[B]);
}

bool TSousGraphe::EstMasque(int32_t ANoeud) const { return FGrapheRef.EstMasque(FIndices[ANoeud]); }

void TSousGraphe::MasquerNoeuds(std::span<const int32_t> ANoeuds) {
    // The caller's span is read-only, so a copy is translated.
    QList<int32_t> traduits(ANoeuds.begin(), ANoeuds.end());
    TraduireIndices(traduits);
    FGrapheRef.MasquerNoeuds(traduits);
}

// --- Maximal cliques ---

bool EnumererCliquesMaximales(const TGrapheAbstrait &AGraphe, const TypeMethodeClique &ACallback) {
    const int32_t nombre = AGraphe.GetIndiceMax() + 1;
    if (nombre <= 0) return false;
    // Below Debut the clique grown, from Debut to Fin the candidates, from Fin the excluded.
    std::vector<int32_t> noeuds(static_cast<size_t>(nombre));
    std::iota(noeuds.begin(), noeuds.end(), 0);
    int32_t debut = 0;
    int32_t fin = nombre;

    // Relations are read once into bit rows when they fit in a few megabytes, so that the
    // steps test bits instead of asking the graph; larger graphs are asked directly.
    const bool matrice = nombre <= 4096;
    const size_t mots = (size_t(nombre) + 63) / 64;
    std::vector<uint64_t> adjacence;
    if (matrice) {
        // Both directions are set below, so row A alone answers for every B, and the diagonal
        // stays 0. At 4096 nodes this takes 4096 rows of 64 words, or 2 MiB.
        adjacence.assign(size_t(nombre) * mots, 0);
        for (int32_t i = 1; i < nombre; ++i)
            for (int32_t j = 0; j < i; ++j)
                if (AGraphe.EnRelation(i, j)) {
                    adjacence[size_t(i) * mots + size_t(j) / 64] |= uint64_t(1) << (j % 64);
                    adjacence[size_t(j) * mots + size_t(i) / 64] |= uint64_t(1) << (i % 64);
                }
    }
    auto lies = [&](int32_t A, int32_t B) {
        return matrice ? bool((adjacence[size_t(A) * mots + size_t(B) / 64] >> (B % 64)) & 1u)
                       : AGraphe.EnRelation(A, B);
    };
    std::vector<uint64_t> masqueClique(matrice ? mots : 0);

    // The first fin nodes form a clique here. It is maximal only if no excluded node is linked to
    // all of them; otherwise nothing is reported, and false lets the search go on.
    auto conclure = [&]() {
        if (fin == 1 && AGraphe.EstMasque(noeuds[0])) return false;
        if (matrice) {
            std::fill(masqueClique.begin(), masqueClique.end(), 0);
            for (int32_t k = 0; k < fin; ++k)
                masqueClique[size_t(noeuds[size_t(k)]) / 64] |= uint64_t(1)
                                                                << (noeuds[size_t(k)] % 64);
        }
        for (int32_t j = fin; j < nombre; ++j) {
            bool avecTous = true;
            if (matrice) {
                const uint64_t *ligne = &adjacence[size_t(noeuds[size_t(j)]) * mots];
                for (size_t m = 0; m < mots && avecTous; ++m)
                    avecTous = (ligne[m] & masqueClique[m]) == masqueClique[m];
            } else {
                for (int32_t k = 0; k < fin && avecTous; ++k)
                    avecTous = lies(noeuds[size_t(j)], noeuds[size_t(k)]);
            }
            if (avecTous) return false;
        }
        QList<int32_t> clique(noeuds.begin(), noeuds.begin() + fin);
        AGraphe.TraduireIndices(clique);
        return ACallback(clique);
    };

    // One frame per pivot decided, as the recursion would keep: where it was, and whether
    // its inclusion was explored already.
    struct TCadre {
        int32_t Debut;
        int32_t Fin;
        bool InclusionFaite;
    };
    std::vector<TCadre> pile;
    bool entrer = true;
    bool resultat = false;
    // With relations 0-1 and 1-2: pivot 0 drops 2 and reports {0, 1}; excluding 0 makes 2 the
    // pivot and reports {2, 1}; excluding 2 leaves {1}, rejected because the excluded 2 is linked
    // to it.
    while (true) {
        if (entrer) {
            entrer = false;
            // Every pivot has filtered the candidates, so a lone one is already linked to the
            // whole clique and joins it without a frame.
            if (fin == debut + 1) {
                resultat = conclure();
            } else {
                pile.push_back({debut, fin, false});
                const int32_t pivot = noeuds[size_t(debut)];
                int32_t k = debut + 1;
                // Moves the candidates not linked to the pivot behind fin. After a swap k stays,
                // because the node brought in is still untested.
                while (k < fin) {
                    if (lies(noeuds[size_t(k)], pivot)) {
                        ++k;
                    } else {
                        --fin;
                        std::swap(noeuds[size_t(k)], noeuds[size_t(fin)]);
                    }
                }
                ++debut;
                if (fin > debut) {
                    entrer = true;
                    continue;
                }
                resultat = conclure();
            }
        }
        // A step has answered resultat to the frame on top.
        if (pile.empty()) return resultat;
        TCadre &cadre = pile.back();
        // A true answer pops the frames one after another without exploring their exclusions, and
        // so reaches the caller.
        if (resultat || cadre.InclusionFaite) {
            pile.pop_back();
            continue;
        }
        cadre.InclusionFaite = true;
        // Exploring the inclusion only permuted nodes between Debut + 1 and Fin, so the pivot is
        // still at Debut and no swap needs undoing. It now goes to the excluded end, where
        // conclure uses it to reject cliques it could extend.
        debut = cadre.Debut;
        fin = cadre.Fin - 1;
        std::swap(noeuds[size_t(debut)], noeuds[size_t(fin)]);
        if (fin > debut)
            entrer = true;
        else
            resultat = conclure();
    }
}
