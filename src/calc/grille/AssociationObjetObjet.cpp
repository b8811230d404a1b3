/*
 * Keeps pairs of object pointers, looked up by key and, when values are ordered, by value too. The
 * pairs sit in FEntrees, and the index tables FOrdreCles and FOrdreValeurs hold slot numbers
 * sorted by address, so lookups are binary searches and entries stay in place when the order
 * changes. Associer inserts, replaces or removes; Inserer and Retirer recycle slots through
 * FSlotsLibres, while RangerSlot and DerangerSlot keep both tables in step. An owned value goes
 * through Lacher, which frees it once no remaining entry holds it.
 */
#include "calc/grille/AssociationObjetObjet.h"

#include <algorithm>
#include <set>

TAssociationObjetObjet_BASE::TAssociationObjetObjet_BASE(TObjet AValeurVide, bool ACleUnique,
                                                         bool APossedeValeurs,
                                                         bool AValeursOrdonnees)
    : TObjetInterfacable(false), FCleUnique(ACleUnique), FPossedeValeurs(APossedeValeurs),
      FValeursOrdonnees(AValeursOrdonnees), FValeurVide(AValeurVide) {}

// The values are freed first, while the entries still exist and before the base class does its own
// teardown.
void TAssociationObjetObjet_BASE::Destroy() {
    Vider();
    TObjetInterfacable::Destroy();
}

// Frees nothing here: a class whose values are owned has to override it.
void TAssociationObjetObjet_BASE::LibererValeur(TObjet &) {}

// Orders by address, not by content. The difference of the two tests gives -1, 0 or 1 without
// subtracting the addresses, whose difference might not fit in 32 bits.
int32_t TAssociationObjetObjet_BASE::Comparer(TObjet A, TObjet B) {
    const int64_t a = int64_t(reinterpret_cast<intptr_t>(A));
    const int64_t b = int64_t(reinterpret_cast<intptr_t>(B));
    return (a > b) - (a < b);
}

int32_t TAssociationObjetObjet_BASE::ComparerParCle(int32_t ASlot, TObjet ACle,
                                                    TObjet AValeur) const {
    const TEntree &e = FEntrees[size_t(ASlot)];
    const int32_t c = Comparer(e.Cle, ACle);
    // With unique keys the value plays no part, so replacing a value leaves the key order valid.
    // Otherwise it breaks ties: (K,V1) comes before (K,V2) when V1 has the lower address.
    return c != 0 || FCleUnique ? c : Comparer(e.Valeur, AValeur);
}

int32_t TAssociationObjetObjet_BASE::ComparerParValeur(int32_t ASlot, TObjet AValeur,
                                                       TObjet ACle) const {
    const TEntree &e = FEntrees[size_t(ASlot)];
    const int32_t c = Comparer(e.Valeur, AValeur);
    return c != 0 ? c : Comparer(e.Cle, ACle);
}

// Gives the insertion point, which equals the table's size when the pair sorts after all the
// others; the caller must check what stands there before taking it for a match.
int32_t TAssociationObjetObjet_BASE::PositionCle(TObjet ACle, TObjet AValeur) const {
    return int32_t(
        std::partition_point(FOrdreCles.begin(), FOrdreCles.end(),
                             [&](int32_t S) { return ComparerParCle(S, ACle, AValeur) < 0; }) -
        FOrdreCles.begin());
}

int32_t TAssociationObjetObjet_BASE::PositionValeur(TObjet AValeur, TObjet ACle) const {
    return int32_t(
        std::partition_point(FOrdreValeurs.begin(), FOrdreValeurs.end(),
                             [&](int32_t S) { return ComparerParValeur(S, AValeur, ACle) < 0; }) -
        FOrdreValeurs.begin());
}

// Returns a position in FOrdreCles, not a slot, or -1. With repeated keys it is the key's first
// pair.
int32_t TAssociationObjetObjet_BASE::ChercherCle(TObjet ACle) const {
    const auto p = std::partition_point(FOrdreCles.begin(), FOrdreCles.end(), [&](int32_t S) {
        return Comparer(FEntrees[size_t(S)].Cle, ACle) < 0;
    });
    return p != FOrdreCles.end() && FEntrees[size_t(*p)].Cle == ACle
               ? int32_t(p - FOrdreCles.begin())
               : -1;
}

void TAssociationObjetObjet_BASE::Agrandir(std::vector<int32_t> &ATable) {
    if (ATable.size() == ATable.capacity()) ATable.reserve(ATable.capacity() + 20);
}

void TAssociationObjetObjet_BASE::Associer(TObjet ACle, TObjet AValeur) {
    // The empty value is never stored: associating it removes the key's first pair, or does
    // nothing if the key is absent.
    if (AValeur == FValeurVide) {
        if (const int32_t p = ChercherCle(ACle); p >= 0) Retirer(p);
        return;
    }
    int32_t p = -1;
    if (FCleUnique) {
        p = ChercherCle(ACle);
    } else {
        // Keys repeat: the entry is the pair.
        const int32_t q = PositionCle(ACle, AValeur);
        if (q < int32_t(FOrdreCles.size()) &&
            ComparerParCle(FOrdreCles[size_t(q)], ACle, AValeur) == 0)
            return;
    }
    if (p < 0) {
        Inserer(ACle, AValeur);
        return;
    }
    // Reached with unique keys alone, since p stays -1 when keys repeat and a new pair is then
    // inserted.
    const int32_t slot = FOrdreCles[size_t(p)];
    const TObjet ancienne = FEntrees[size_t(slot)].Valeur;
    if (ancienne == AValeur) return;
    if (FValeursOrdonnees) {
        // The slot must leave the tables before its value changes, because DerangerSlot searches
        // for it by the value stored in the entry.
        DerangerSlot(slot);
        FEntrees[size_t(slot)].Valeur = AValeur;
        RangerSlot(slot);
    } else {
        FEntrees[size_t(slot)].Valeur = AValeur;
    }
    // The value replaced is owned by nobody else: freed as a removal frees it.
    Lacher(ancienne);
}

void TAssociationObjetObjet_BASE::Inserer(TObjet ACle, TObjet AValeur) {
    int32_t slot;
    // Freed slots are reused before the array grows: with slots 0 to 2 in use, removing slot 1
    // leaves three entries, and the next insertion takes slot 1 again.
    if (!FSlotsLibres.empty()) {
        slot = FSlotsLibres.back();
        FSlotsLibres.pop_back();
    } else {
        if (FEntrees.size() == FEntrees.capacity()) FEntrees.reserve(FEntrees.capacity() + 20);
        slot = FSlotsUtilises++;
        FEntrees.push_back({});
    }
    // The entry is filled before RangerSlot, which reads the key and value from it to find their
    // places.
    FEntrees[size_t(slot)] = {ACle, AValeur};
    RangerSlot(slot);
    ++FNombre;
}

void TAssociationObjetObjet_BASE::RangerSlot(int32_t ASlot) {
    const TEntree &e = FEntrees[size_t(ASlot)];
    Agrandir(FOrdreCles);
    FOrdreCles.insert(FOrdreCles.begin() + PositionCle(e.Cle, e.Valeur), ASlot);
    if (FValeursOrdonnees) {
        Agrandir(FOrdreValeurs);
        FOrdreValeurs.insert(FOrdreValeurs.begin() + PositionValeur(e.Valeur, e.Cle), ASlot);
    }
}

void TAssociationObjetObjet_BASE::DerangerSlot(int32_t ASlot) {
    const TEntree &e = FEntrees[size_t(ASlot)];
    auto enlever = [&](std::vector<int32_t> &ATable, int32_t APosition) {
        // Equal pairs are one entry: the position found is the slot's.
        if (APosition < int32_t(ATable.size()) && ATable[size_t(APosition)] == ASlot)
            ATable.erase(ATable.begin() + APosition);
        else
            ATable.erase(std::find(ATable.begin(), ATable.end(), ASlot));
    };
    enlever(FOrdreCles, PositionCle(e.Cle, e.Valeur));
    if (FValeursOrdonnees) enlever(FOrdreValeurs, PositionValeur(e.Valeur, e.Cle));
}

// Takes a position in FOrdreCles. The entry itself stays in FEntrees, so the other slot numbers
// remain valid.
void TAssociationObjetObjet_BASE::Retirer(int32_t APositionCle) {
    const int32_t slot = FOrdreCles[size_t(APositionCle)];
    DerangerSlot(slot);
    const TObjet ancienne = FEntrees[size_t(slot)].Valeur;
    FEntrees[size_t(slot)].Valeur = FValeurVide;
    Agrandir(FSlotsLibres);
    FSlotsLibres.push_back(slot);
    --FNombre;
    // Comes last: while the tables still listed the slot, EstTenue would find the value held and
    // it would not be freed.
    Lacher(ancienne);
}

// Searches by halves when values are ordered, otherwise scans every entry.
bool TAssociationObjetObjet_BASE::EstTenue(TObjet AValeur) const {
    if (FValeursOrdonnees) {
        const auto p =
            std::partition_point(FOrdreValeurs.begin(), FOrdreValeurs.end(), [&](int32_t S) {
                return Comparer(FEntrees[size_t(S)].Valeur, AValeur) < 0;
            });
        return p != FOrdreValeurs.end() && FEntrees[size_t(*p)].Valeur == AValeur;
    }
    return std::ranges::any_of(FOrdreCles,
                               [&](int32_t S) { return FEntrees[size_t(S)].Valeur == AValeur; });
}

// Must be called once the entry has given the value up. If keys A and B both hold V, removing A
// keeps V alive and removing B frees it.
void TAssociationObjetObjet_BASE::Lacher(TObjet AValeur) {
    if (!FPossedeValeurs || AValeur == FValeurVide || EstTenue(AValeur)) return;
    LibererValeur(AValeur);
}

TAssociationObjetObjet_BASE::TObjet TAssociationObjetObjet_BASE::Valeur(TObjet ACle) const {
    const int32_t p = ChercherCle(ACle);
    return p >= 0 ? FEntrees[size_t(FOrdreCles[size_t(p)])].Valeur : FValeurVide;
}

// Needs ordered values. When several keys share the value, the one with the lowest address is
// returned; on failure ACle is left untouched.
bool TAssociationObjetObjet_BASE::TrouverCle(TObjet AValeur, TObjet &ACle) const {
    if (!FValeursOrdonnees) return false;
    const auto p = std::partition_point(FOrdreValeurs.begin(), FOrdreValeurs.end(), [&](int32_t S) {
        return Comparer(FEntrees[size_t(S)].Valeur, AValeur) < 0;
    });
    if (p == FOrdreValeurs.end() || FEntrees[size_t(*p)].Valeur != AValeur) return false;
    ACle = FEntrees[size_t(*p)].Cle;
    return true;
}

// Starts a walk over the distinct values in address order. FIteration is a position in
// FOrdreValeurs, so the associations should not change until the walk ends; -1 means no walk is
// under way.
bool TAssociationObjetObjet_BASE::PremiereValeur(TObjet &AValeur) {
    if (!FValeursOrdonnees || FOrdreValeurs.empty()) {
        FIteration = -1;
        return false;
    }
    FIteration = 0;
    AValeur = FEntrees[size_t(FOrdreValeurs[0])].Valeur;
    return true;
}

bool TAssociationObjetObjet_BASE::ValeurSuivante(TObjet &AValeur) {
    if (FIteration < 0) return false;
    const TObjet courante = FEntrees[size_t(FOrdreValeurs[size_t(FIteration)])].Valeur;
    // Equal values are adjacent, so the whole run is skipped: with V1, V1, V2 the position goes
    // from 0 to 2.
    while (FIteration < int32_t(FOrdreValeurs.size()) &&
           FEntrees[size_t(FOrdreValeurs[size_t(FIteration)])].Valeur == courante)
        ++FIteration;
    if (FIteration >= int32_t(FOrdreValeurs.size())) {
        FIteration = -1;
        return false;
    }
    AValeur = FEntrees[size_t(FOrdreValeurs[size_t(FIteration)])].Valeur;
    return true;
}

void TAssociationObjetObjet_BASE::Vider() {
    if (FPossedeValeurs) {
        // Each distinct value once, whether the values are ordered or not.
        std::set<TObjet> liberees;
        for (const int32_t s : FOrdreCles) {
            // A copy is passed because LibererValeur may set its argument to null, and the entry
            // is left as it was. The set compares addresses, so a value already freed is not
            // dereferenced.
            TObjet v = FEntrees[size_t(s)].Valeur;
            if (v != FValeurVide && liberees.insert(v).second) LibererValeur(v);
        }
    }
    FEntrees.clear();
    FSlotsLibres.clear();
    FOrdreCles.clear();
    FOrdreValeurs.clear();
    FNombre = 0;
    FSlotsUtilises = 0;
    FIteration = -1;
}

void TAssociationObjetObjet::LibererValeur(TObjet &AValeur) {
    if (AValeur) AValeur->Free();
    AValeur = nullptr;
}
