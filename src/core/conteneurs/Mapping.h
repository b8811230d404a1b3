#pragma once

#include "core/conteneurs/MappingBase.h"
#include "core/socle/Exceptions.h"

#include <functional>

// "Combineur non fourni, doublons interdits".
[[noreturn]] void LeverCombineurAbsent();

// A generic mapping record: unique keys kept in the order OK, a default value answered for
// an absent key, and, when OV is an order and the map is made with it, an index by value.
template <class K, class V, class OK = TOrdreParDefaut<K>, class OV = void>
class TMapping : public TMappingBase<K, V, OK, OV> {
    using TBase = TMappingBase<K, V, OK, OV>;

public:
    using TPaire = typename TBase::_TAB_ASSOCS;
    // Combines the value held here with the other map's value for a key both hold.
    using TCombineur = std::function<V(const V &, const V &)>;

    TMapping() = default;
    // An empty map without index by value.
    static TMapping CreateSimple(const V &ADefaut = V{}) {
        TMapping m;
        m.FDefaut = ADefaut;
        return m;
    }
    static TMapping Create(const V &ADefaut,
                           bool AIndexParValeur) requires TBase::AvecOrdreValeurs {
        TMapping m = CreateSimple(ADefaut);
        m.AvecLookupInverse = AIndexParValeur;
        return m;
    }
    // An empty map answering V{} for an absent key, with the index by value when asked and
    // OV is an order.
    static TMapping Create(bool AAvecLookupInverse) {
        TMapping m;
        m.Init(AAvecLookupInverse);
        return m;
    }
    // The option, then Clear: the storage stays, the default value too.
    void Init(bool AAvecLookupInverse) {
        this->AvecLookupInverse = AAvecLookupInverse && TBase::AvecOrdreValeurs;
        Clear();
    }
    // An empty map that keeps its index by value (the order OV).
    static TMapping CreateDouble(const V &ADefaut = V{}) requires TBase::AvecOrdreValeurs {
        return Create(ADefaut, true);
    }
    // The source's pairs, default and index, shared until one of the two is written.
    static TMapping CreateCopie(const TMapping &ASource) { return ASource; }
    void Assign(const TMapping &ASource) { *this = ASource; }

    const V &Defaut() const { return FDefaut; }
    // No pair left; the storage stays.
    void Clear() { this->Vider(); }

    // True and the value, or false and the default value.
    bool TryGetValue(const K &ACle, V &AValeur) const {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos)) {
            AValeur = FDefaut;
            return false;
        }
        AValeur = this->PaireParCle(pos).Valeur;
        return true;
    }
    V GetValue(const K &ACle) const {
        V v;
        TryGetValue(ACle, v);
        return v;
    }
    // Inserts the key at its place or replaces its value.
    void SetValue(const K &ACle, const V &AValeur) {
        int32_t pos;
        if (this->ChercherCle(ACle, pos))
            this->Changer(pos, AValeur);
        else
            this->Inserer(pos, ACle, AValeur);
    }

    // Inserts an absent key; a present one takes ACombineur(held value, AValeur), or
    // AValeur itself without a combiner.
    void Update(const K &ACle, const V &AValeur, const TCombineur &ACombineur = {}) {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos))
            this->Inserer(pos, ACle, AValeur);
        else
            this->Changer(pos, ACombineur ? ACombineur(this->PaireParCle(pos).Valeur, AValeur)
                                          : AValeur);
    }

    // Adds the element to the key's set, creating the key with the one-element set. A member
    // template, so that the maps of other value types leave it out.
    template <class E, class W = V>
    requires requires(W AEnsemble, const E &AElement) { AEnsemble.Add(AElement); }
    void AddTo(const K &ACle, const E &AElement) {
        int32_t pos;
        if (this->ChercherCle(ACle, pos)) {
            V ensemble = this->PaireParCle(pos).Valeur;
            if (!ensemble.Add(AElement)) return;
            this->Changer(pos, ensemble);
        } else {
            V ensemble;
            ensemble.Add(AElement);
            this->Inserer(pos, ACle, ensemble);
        }
    }

    // Whether some key holds the value; ACle receives the first one, in value order when the
    // index by value is kept, else in key order. False, ACle untouched, when none does.
    bool HasValue(const V &AValeur, K &ACle) const {
        if constexpr (TBase::AvecOrdreValeurs) {
            if (this->AvecLookupInverse) {
                int32_t pos;
                if (!this->ChercherValeur(AValeur, pos)) return false;
                ACle = this->PaireParValeur(pos).Cle;
                return true;
            }
        }
        for (int32_t i = 0; i < this->Count(); ++i) {
            const TPaire &p = this->PaireParCle(i);
            if (ValeursEgales(p.Valeur, AValeur)) {
                ACle = p.Cle;
                return true;
            }
        }
        return false;
    }
    bool HasValue(const V &AValeur) const {
        K cle{};
        return HasValue(AValeur, cle);
    }

    // Keeps only the keys the other map holds too; each takes ACombineur(held value, other
    // value), or keeps its own value without a combiner.
    void Intersect(const TMapping &AAutre, const TCombineur &ACombineur = {}) {
        const TMapping autre = AAutre; // AAutre may be this very map
        const TMapping avant = *this;
        for (int32_t i = 0; i < avant.Count(); ++i) {
            const TPaire &p = avant.PaireParCle(i);
            V v;
            if (!autre.TryGetValue(p.Cle, v))
                this->DelKey(p.Cle);
            else if (ACombineur)
                SetValue(p.Cle, ACombineur(p.Valeur, v));
        }
    }

    // Adds the other map's pairs in its key order; a key held by both takes the
    // combiner's result on (own value, other value). Without a combiner, the first such
    // key raises EInvalidInsert, the pairs added before it staying.
    void Concat(const TMapping &AAutre, const TCombineur &ACombineur = {}) {
        const TMapping autre = AAutre; // AAutre may be this very map
        for (int32_t i = 0; i < autre.Count(); ++i) {
            const TPaire &p = autre.PaireParCle(i);
            int32_t pos;
            if (!this->ChercherCle(p.Cle, pos)) {
                this->Inserer(pos, p.Cle, p.Valeur);
            } else {
                if (!ACombineur) LeverCombineurAbsent();
                this->Changer(pos, ACombineur(this->PaireParCle(pos).Valeur, p.Valeur));
            }
        }
    }

    // Pairs in increasing key order (or by value when the index exists and is asked for).
    typename TBase::TIterateurCouple GetEnumerator(bool AParValeur = false,
                                                   bool AReverse = false) const {
        return this->Paires(AParValeur, AReverse);
    }
    auto begin() const { return GetEnumerator().begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    static bool ValeursEgales(const V &A, const V &B) {
        if constexpr (TBase::AvecOrdreValeurs)
            return OV::Comparer(A, B) == 0;
        else
            return A == B;
    }

    V FDefaut{};
};
