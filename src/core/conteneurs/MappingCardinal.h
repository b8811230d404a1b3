#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/MappingBase.h"

// A mapping record from a 32-bit unsigned key to a value: an absent key reads as the zero
// value of the type (0, the empty domain, the empty list), and storing the zero value
// stores it. A fresh record is empty without inverse lookup; Init chooses.
template <class V, class OV>
class TMappingCardinal : public TMappingBase<uint32_t, V, TOrdreParDefaut<uint32_t>, OV> {
    using TBase = TMappingBase<uint32_t, V, TOrdreParDefaut<uint32_t>, OV>;

public:
    TMappingCardinal() = default;
    explicit TMappingCardinal(bool AAvecLookupInverse) { Init(AAvecLookupInverse); }
    static TMappingCardinal Create(bool AAvecLookupInverse) {
        return TMappingCardinal(AAvecLookupInverse);
    }
    static TMappingCardinal Create(const TMappingCardinal &ASource) { return ASource; }
    // The source's content and option, shared until one of the two is written.
    void Assign(const TMappingCardinal &ASource) { *this = ASource; }

    void Init(bool AAvecLookupInverse) {
        this->AvecLookupInverse = AAvecLookupInverse && TBase::AvecOrdreValeurs;
        Clear();
    }
    // Keeps AvecLookupInverse and the capacities.
    void Clear() { this->Vider(); }

    V GetValue(uint32_t ACle) const {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos)) return V{};
        return this->PaireParCle(pos).Valeur;
    }
    // False for an absent key: the out value untouched, except a set, which is emptied so
    // that the set instance never hands back a caller's stale content.
    bool TryGetValue(uint32_t ACle, V &AValeur) const {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos)) {
            if constexpr (std::is_same_v<V, TypeEnsembleCardinal>) AValeur = V{};
            return false;
        }
        AValeur = this->PaireParCle(pos).Valeur;
        return true;
    }
    void SetValue(uint32_t ACle, const V &AValeur) {
        int32_t pos;
        if (this->ChercherCle(ACle, pos))
            this->Changer(pos, AValeur);
        else
            this->Inserer(pos, ACle, AValeur);
    }
    // Whether some key holds the value; ACle receives the first in value order. Needs the
    // inverse lookup (false without it).
    bool HasValue(const V &AValeur, uint32_t &ACle) const requires TBase::AvecOrdreValeurs {
        int32_t pos;
        if (!this->AvecLookupInverse || !this->ChercherValeur(AValeur, pos)) return false;
        ACle = this->PaireParValeur(pos).Cle;
        return true;
    }
    bool HasValue(const V &AValeur) const requires TBase::AvecOrdreValeurs {
        uint32_t cle;
        return HasValue(AValeur, cle);
    }

    // Appends the number to the key's list, creating the key with a one-element list. A
    // member template, so that the explicit instantiations of other value types leave it
    // out (clang compiles a constrained ordinary member there).
    template <class W = V>
    requires std::is_same_v<W, TypeListeCardinal>
    void AddTo(uint32_t ACle, uint32_t AValeur) {
        int32_t pos;
        if (this->ChercherCle(ACle, pos)) {
            TypeListeCardinal liste = this->PaireParCle(pos).Valeur;
            liste.Append(AValeur);
            this->Changer(pos, liste);
        } else {
            TypeListeCardinal liste;
            liste.Append(AValeur);
            this->Inserer(pos, ACle, liste);
        }
    }

    // Adds the number to the key's set, creating the key with {number}; a number already
    // there changes nothing.
    template <class W = V>
    requires std::is_same_v<W, TypeEnsembleCardinal>
    void AddTo(uint32_t ACle, uint32_t AValeur) {
        int32_t pos;
        if (this->ChercherCle(ACle, pos)) {
            TypeEnsembleCardinal ensemble = this->PaireParCle(pos).Valeur;
            if (ensemble.Add(AValeur)) this->Changer(pos, ensemble);
        } else {
            this->Inserer(pos, ACle, TypeEnsembleCardinal{AValeur});
        }
    }
    // Takes the number out of the key's set; the key stays, even with an empty set. Nothing
    // for an absent key.
    template <class W = V>
    requires std::is_same_v<W, TypeEnsembleCardinal>
    void RemoveOf(uint32_t ACle, uint32_t AValeur) {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos)) return;
        TypeEnsembleCardinal ensemble = this->PaireParCle(pos).Valeur;
        if (ensemble.Remove(AValeur)) this->Changer(pos, ensemble);
    }
    template <class W = V>
    requires std::is_same_v<W, TypeEnsembleCardinal>
    bool Contains(uint32_t ACle, uint32_t AValeur) const {
        int32_t pos;
        return this->ChercherCle(ACle, pos) && this->PaireParCle(pos).Valeur.Contains(AValeur);
    }
    // The key's elements in ascending order; empty for an absent key.
    template <class W = V>
    requires std::is_same_v<W, TypeEnsembleCardinal> QList<uint32_t> GetItems(uint32_t ACle)
    const {
        int32_t pos;
        if (!this->ChercherCle(ACle, pos)) return {};
        return this->PaireParCle(pos).Valeur.GetItems();
    }
};

// Lists by count (fewer first), then element by element, unsigned.
struct TOrdreListeCardinal {
    static int32_t Comparer(const TypeListeCardinal &A, const TypeListeCardinal &B) {
        if (A.Count() != B.Count()) return A.Count() < B.Count() ? -1 : 1;
        for (int32_t i = 0; i < A.Count(); ++i)
            if (A.GetVal(i) != B.GetVal(i)) return A.GetVal(i) < B.GetVal(i) ? -1 : 1;
        return 0;
    }
    static bool Egal(const TypeListeCardinal &A, const TypeListeCardinal &B) { return A == B; }
};

// Sets in the total order of CompareTotal.
struct TOrdreEnsembleCardinal {
    static int32_t Comparer(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B) {
        const int32_t c = TypeEnsembleCardinal::CompareTotal(A, B);
        return (c > 0) - (c < 0);
    }
    static bool Egal(const TypeEnsembleCardinal &A, const TypeEnsembleCardinal &B) {
        return A == B;
    }
};

using MappingCardinalCardinal = TMappingCardinal<uint32_t, TOrdreParDefaut<uint32_t>>;
using MappingCardinalInteger = TMappingCardinal<int32_t, TOrdreParDefaut<int32_t>>;
// The values are ordered by the week-domain order of the associations.
using MappingCardinalDomaine = TMappingCardinal<TypeDomaine, TOrdreDomaineSemaines>;
using MappingCardinalListeCardinal = TMappingCardinal<TypeListeCardinal, TOrdreListeCardinal>;
using MappingCardinalEnsembleCardinal =
    TMappingCardinal<TypeEnsembleCardinal, TOrdreEnsembleCardinal>;

extern template class TMappingCardinal<uint32_t, TOrdreParDefaut<uint32_t>>;
extern template class TMappingCardinal<int32_t, TOrdreParDefaut<int32_t>>;
extern template class TMappingCardinal<TypeDomaine, TOrdreDomaineSemaines>;
extern template class TMappingCardinal<TypeEnsembleCardinal, TOrdreEnsembleCardinal>;
