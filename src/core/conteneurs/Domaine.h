#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/conteneurs/Ordres.h"

#include <QList>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <type_traits>

// A cycle (week) of the school year, 1 to 62.
using TypeNumeroCycle = uint8_t;
// Bit n stands for cycle n; 8 bytes.
using TypeNumerosCycles = TEnsembleDe<uint8_t, 1, 62>;

// The set of cycles over which something holds, in one 64-bit word: bit n is cycle n.
// Bits 0 and 63 never stand for a cycle: a valid domain keeps both clear. The operations
// say how they treat those two positions, since several can set or read them.
struct TypeDomaine {
    uint64_t Valeur = 0;

    constexpr TypeDomaine() = default;
    constexpr explicit TypeDomaine(uint64_t AValeur) : Valeur(AValeur) {}
    TypeDomaine(const TypeNumerosCycles &ACycles) { std::memcpy(&Valeur, ACycles.Octets(), 8); }

    constexpr explicit operator uint64_t() const { return Valeur; }
    operator TypeNumerosCycles() const {
        TypeNumerosCycles c;
        std::memcpy(c.Octets(), &Valeur, 8);
        return c;
    }
    TypeNumerosCycles Cycles() const { return *this; }

    // Each value of the array goes through AjouterCycle, in order.
    static TypeDomaine FromArray(std::span<const int32_t> ACycles);
    static TypeDomaine FromArray(std::initializer_list<int32_t> ACycles) {
        return FromArray(std::span<const int32_t>(ACycles.begin(), ACycles.size()));
    }

    constexpr void Vider() { Valeur = 0; }
    constexpr bool EstVide() const { return Valeur == 0; }
    constexpr bool EstValide() const { return (Valeur & MasqueHorsCycles) == 0; }
    // Counts all 64 bits, positions 0 and 63 included.
    constexpr int32_t NombreCycles() const { return std::popcount(Valeur); }
    // Among 1 to 62; 0 when none.
    constexpr int32_t PremierCycle() const {
        const uint64_t c = Valeur & MasqueCycles;
        return c ? std::countr_zero(c) : 0;
    }
    constexpr int32_t DernierCycle() const {
        const uint64_t c = Valeur & MasqueCycles;
        return c ? 63 - std::countl_zero(c) : 0;
    }
    // Positions 0 to 63 are taken as given; anything above changes nothing.
    constexpr void AjouterCycle(uint32_t ACycle) {
        if (ACycle <= 63) Valeur |= uint64_t(1) << ACycle;
    }
    constexpr void EnleverCycle(uint32_t ACycle) {
        if (ACycle <= 63) Valeur &= ~(uint64_t(1) << ACycle);
    }
    constexpr bool Contient(uint32_t ACycle) const {
        return ACycle <= 63 && ((Valeur >> ACycle) & 1);
    }
    // Every position from ADebut to AFin, the end cut to 63; nothing when ADebut > AFin.
    constexpr void AjouterIntervalle(uint32_t ADebut, uint32_t AFin) {
        if (ADebut > AFin || ADebut > 63) return;
        if (AFin > 63) AFin = 63;
        const uint64_t haut = AFin == 63 ? ~uint64_t(0) : (uint64_t(1) << (AFin + 1)) - 1;
        Valeur |= haut & ~((uint64_t(1) << ADebut) - 1);
    }
    constexpr void AjouterDomaine(TypeDomaine ADomaine) { Valeur |= ADomaine.Valeur; }
    constexpr void EnleverDomaine(TypeDomaine ADomaine) { Valeur &= ~ADomaine.Valeur; }
    constexpr void Intersecter(TypeDomaine ADomaine) { Valeur &= ADomaine.Valeur; }
    constexpr bool EstDisjoint(TypeDomaine ADomaine) const {
        return (Valeur & ADomaine.Valeur) == 0;
    }

    // The set positions among 1 to 63, increasing.
    QList<int32_t> ToDynArray() const;

    // "[1..3,5]": runs of two or more as "first..last", single cycles alone, "[]" when
    // empty. Position 0 is never written, nor a run that reaches position 63.
    QString ToString() const;
    // The text form, strictly: brackets, comma-separated cycles or "a..b" ranges of
    // cycles 1 to 62, no blanks, an empty piece refused except before the closing
    // bracket. A reversed range adds nothing. On failure the cycles read so far stay.
    bool FromString(const QString &AChaine);

    // The unsigned order of the 64-bit values.
    static constexpr int32_t Comparer(TypeDomaine AGauche, TypeDomaine ADroite) {
        return (AGauche.Valeur > ADroite.Valeur) - (AGauche.Valeur < ADroite.Valeur);
    }

    friend constexpr bool operator==(TypeDomaine A, TypeDomaine B) { return A.Valeur == B.Valeur; }
    // Inclusion: A <= B when A minus B is empty.
    friend constexpr bool operator<=(TypeDomaine A, TypeDomaine B) {
        return (A.Valeur & ~B.Valeur) == 0;
    }
    friend constexpr bool operator>=(TypeDomaine A, TypeDomaine B) {
        return (B.Valeur & ~A.Valeur) == 0;
    }
    friend constexpr TypeDomaine operator+(TypeDomaine A, TypeDomaine B) {
        return TypeDomaine(A.Valeur | B.Valeur);
    }
    friend constexpr TypeDomaine operator-(TypeDomaine A, TypeDomaine B) {
        return TypeDomaine(A.Valeur & ~B.Valeur);
    }
    friend constexpr TypeDomaine operator*(TypeDomaine A, TypeDomaine B) {
        return TypeDomaine(A.Valeur & B.Valeur);
    }

    // The same with a set of cycles on either side, always giving a domain.
    friend bool operator==(TypeDomaine A, const TypeNumerosCycles &B) {
        return A == TypeDomaine(B);
    }
    friend bool operator<=(TypeDomaine A, const TypeNumerosCycles &B) {
        return A <= TypeDomaine(B);
    }
    friend bool operator<=(const TypeNumerosCycles &A, TypeDomaine B) {
        return TypeDomaine(A) <= B;
    }
    friend bool operator>=(TypeDomaine A, const TypeNumerosCycles &B) {
        return A >= TypeDomaine(B);
    }
    friend bool operator>=(const TypeNumerosCycles &A, TypeDomaine B) {
        return TypeDomaine(A) >= B;
    }
    friend TypeDomaine operator+(TypeDomaine A, const TypeNumerosCycles &B) {
        return A + TypeDomaine(B);
    }
    friend TypeDomaine operator+(const TypeNumerosCycles &A, TypeDomaine B) {
        return TypeDomaine(A) + B;
    }
    friend TypeDomaine operator-(TypeDomaine A, const TypeNumerosCycles &B) {
        return A - TypeDomaine(B);
    }
    friend TypeDomaine operator-(const TypeNumerosCycles &A, TypeDomaine B) {
        return TypeDomaine(A) - B;
    }
    friend TypeDomaine operator*(TypeDomaine A, const TypeNumerosCycles &B) {
        return A * TypeDomaine(B);
    }
    friend TypeDomaine operator*(const TypeNumerosCycles &A, TypeDomaine B) {
        return TypeDomaine(A) * B;
    }

    static constexpr uint64_t MasqueHorsCycles = (uint64_t(1) << 63) | 1u;
    static constexpr uint64_t MasqueCycles = ~MasqueHorsCycles;
};
// Embedded in table rows and stored as its raw value: one word, copied as such.
static_assert(sizeof(TypeDomaine) == 8 && std::is_trivially_copyable_v<TypeDomaine>);

// Every cycle 1 to 62: the whole year.
inline constexpr TypeDomaine DomainePlein{TypeDomaine::MasqueCycles};
static_assert(DomainePlein.Valeur == 0x7FFFFFFFFFFFFFFEull);

using TDomaineDynArray = QList<TypeDomaine>;
using TypeNumerosCyclesDynArray = QList<TypeNumerosCycles>;
using TypeIntegerParCycle = std::array<int32_t, 62>;
using TypeCardinalParCycle = std::array<uint32_t, 62>;

// AResultat := TypeDomaine::Comparer; true when it is not 0.
bool ComparerDomaine(TypeDomaine A, TypeDomaine B, int32_t &AResultat);
// True when the domains differ. AResultat is decided at the lowest cycle among 1 to 62
// held by exactly one of them, -1 when A holds it; 0 when they differ only at 0 or 63.
bool ComparerDomaineChronologique(TypeDomaine A, TypeDomaine B, int32_t &AResultat);

// The week-domain order of the containers that sort by domain: the chronological order,
// made total by examining positions 0 then 63 after the cycles (the domain holding the
// first differing position is the smaller), so that unequal domains never tie.
struct TOrdreDomaineSemaines {
    static int32_t Comparer(TypeDomaine A, TypeDomaine B) {
        const uint64_t d = A.Valeur ^ B.Valeur;
        if (d == 0) return 0;
        uint64_t bit;
        if (d & TypeDomaine::MasqueCycles)
            bit = d & TypeDomaine::MasqueCycles & (~(d & TypeDomaine::MasqueCycles) + 1);
        else
            bit = (d & 1) ? 1 : d;
        return (A.Valeur & bit) ? -1 : 1;
    }
    static bool Egal(TypeDomaine A, TypeDomaine B) { return A == B; }
};

// The unsigned order of the 64-bit values: the default order of domains in containers.
struct TOrdreDomaine {
    static int32_t Comparer(TypeDomaine A, TypeDomaine B) { return TypeDomaine::Comparer(A, B); }
    static bool Egal(TypeDomaine A, TypeDomaine B) { return A == B; }
};
template <> struct TOrdreParDefaut<TypeDomaine> : TOrdreDomaine {};

inline TypeDomaine UnionDomaines(TypeDomaine A, TypeDomaine B) { return A + B; }
inline TypeDomaine DifferenceDomaines(TypeDomaine A, TypeDomaine B) { return A - B; }

TypeNumerosCyclesDynArray DomainesEnNumerosCycles(std::span<const TypeDomaine> ADomaines);
TDomaineDynArray NumerosCyclesEnDomaines(std::span<const TypeNumerosCycles> ACycles);

// The N-th set position (from 1) among 1 to 63; 0 when there are fewer, or N < 1.
int32_t NiemeCycle(TypeDomaine ADomaine, int32_t AN);
// The first run of consecutive cycles among 1 to 62 (0, 0 when none); AEstIntervalle
// when the domain is exactly that run, positions 0 and 63 included.
void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin, bool &AEstIntervalle);
void PremierIntervalle(TypeDomaine ADomaine, int32_t &ADebut, int32_t &AFin);
// The maximal runs of cycles 1 to 62, each as a domain, increasing.
TDomaineDynArray DecouperEnIntervalles(TypeDomaine ADomaine);
