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
    V FDefaut{};
};
