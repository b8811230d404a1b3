#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

// A set of the members Premier to Dernier of an enumeration or a small integer type, with
// the memory form that stored files and set comparisons rely on: bytes from the one that
// holds member (Premier div 8)·8, bit n mod 8 of each byte for member n, three bytes
// rounded up to four.
template <class E, E Premier, E Dernier> class TEnsembleDe {
public:
    using TElement = E;
    using TOrdinal = typename std::conditional_t<std::is_enum_v<E>, std::underlying_type<E>,
                                                 std::type_identity<E>>::type;

    static constexpr int OrdinalPremier = int(TOrdinal(Premier));
    static constexpr int OrdinalDernier = int(TOrdinal(Dernier));
    static_assert(OrdinalPremier >= 0 && OrdinalPremier <= OrdinalDernier && OrdinalDernier <= 255);
    static constexpr int BitDepart = OrdinalPremier / 8 * 8;
    static constexpr int NombreOctets = [] {
        const int n = OrdinalDernier / 8 - OrdinalPremier / 8 + 1;
        return n == 3 ? 4 : n;
    }();

    constexpr TEnsembleDe() = default;
    constexpr TEnsembleDe(std::initializer_list<E> AMembres) {
        for (E m : AMembres) Inclure(m);
    }

    static constexpr bool EstMembre(E AMembre) {
        const int o = int(TOrdinal(AMembre));
        return o >= OrdinalPremier && o <= OrdinalDernier;
    }

    // A value outside the members changes nothing and is never contained.
    constexpr void Inclure(E AMembre) {
        if (EstMembre(AMembre)) FOctets[Bit(AMembre) / 8] |= uint8_t(1u << (Bit(AMembre) % 8));
    }
    constexpr void Exclure(E AMembre) {
        if (EstMembre(AMembre)) FOctets[Bit(AMembre) / 8] &= uint8_t(~(1u << (Bit(AMembre) % 8)));
    }
    constexpr bool Contient(E AMembre) const {
        return EstMembre(AMembre) && (FOctets[Bit(AMembre) / 8] >> (Bit(AMembre) % 8)) & 1;
    }
    constexpr bool EstVide() const {
        for (uint8_t o : FOctets)
            if (o) return false;
        return true;
    }
    constexpr void Vider() { FOctets = {}; }

    // Every member bit set.
    static constexpr TEnsembleDe Plein() {
        TEnsembleDe r;
        for (int o = OrdinalPremier; o <= OrdinalDernier; ++o) r.Inclure(E(o));
        return r;
    }

    const uint8_t *Octets() const { return FOctets.data(); }
    uint8_t *Octets() { return FOctets.data(); }

    friend constexpr TEnsembleDe operator+(TEnsembleDe A, const TEnsembleDe &B) {
        for (int i = 0; i < NombreOctets; ++i) A.FOctets[i] |= B.FOctets[i];
        return A;
    }
    friend constexpr TEnsembleDe operator-(TEnsembleDe A, const TEnsembleDe &B) {
        for (int i = 0; i < NombreOctets; ++i) A.FOctets[i] &= uint8_t(~B.FOctets[i]);
        return A;
    }
    friend constexpr TEnsembleDe operator*(TEnsembleDe A, const TEnsembleDe &B) {
        for (int i = 0; i < NombreOctets; ++i) A.FOctets[i] &= B.FOctets[i];
        return A;
    }
    friend constexpr bool operator==(const TEnsembleDe &A, const TEnsembleDe &B) = default;
    // Inclusion.
    friend constexpr bool operator<=(const TEnsembleDe &A, const TEnsembleDe &B) {
        return (A - B).EstVide();
    }
    friend constexpr bool operator>=(const TEnsembleDe &A, const TEnsembleDe &B) {
        return (B - A).EstVide();
    }

private:
    static constexpr int Bit(E AMembre) { return int(TOrdinal(AMembre)) - BitDepart; }

    std::array<uint8_t, NombreOctets> FOctets{};
};

// Conversions between a set of at most 32 bits and a Cardinal holding its bits in the low
// bits; reading masks the value with the bits of the set's members.
template <class S> class TMethodesSetOf : public TClasseNonInstanciable {
    static_assert(S::NombreOctets <= 4, "un ensemble de 32 bits au plus");

public:
    static constexpr uint32_t MasqueMethodesSetOf() {
        uint32_t m = 0;
        for (int o = S::OrdinalPremier; o <= S::OrdinalDernier; ++o) m |= 1u << (o - S::BitDepart);
        return m;
    }

    static uint32_t EnsembleEnCardinal(const S &AEnsemble) {
        uint32_t v = 0;
        std::memcpy(&v, AEnsemble.Octets(), S::NombreOctets);
        return v & MasqueMethodesSetOf();
    }

    static S CardinalEnEnsemble(uint32_t AValeur) {
        AValeur &= MasqueMethodesSetOf();
        S r;
        std::memcpy(r.Octets(), &AValeur, S::NombreOctets);
        return r;
    }
};

// The same conversions keeping every bit of the set's bytes, those that stand for no member
// included: for the sets whose stored value must be written back as it was read.
template <class S> class TMethodesSetOfSansMasque : public TClasseNonInstanciable {
    static_assert(S::NombreOctets <= 4, "un ensemble de 32 bits au plus");

public:
    static uint32_t EnsembleEnCardinal(const S &AEnsemble) {
        uint32_t v = 0;
        std::memcpy(&v, AEnsemble.Octets(), S::NombreOctets);
        return v;
    }

    static S CardinalEnEnsemble(uint32_t AValeur) {
        S r;
        std::memcpy(r.Octets(), &AValeur, S::NombreOctets);
        return r;
    }
};
