/*
 * Pairs a number with a week domain and offers two different orders for such pairs. The struct's
 * own operators put the number first, while the comparison class puts the domain first. A list
 * sorted by one order must not be searched with the other.
 */
#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/socle/ClasseFinalisable.h"

#include <QList>
#include <span>

// A row number with the cycles over which it holds.
struct TypeCardinalDomaine {
    uint32_t Numero = 0;
    TypeDomaine Domaine;

    constexpr TypeCardinalDomaine() = default;
    constexpr TypeCardinalDomaine(uint32_t ANumero, TypeDomaine ADomaine)
        : Numero(ANumero), Domaine(ADomaine) {}
    static constexpr TypeCardinalDomaine Create(uint32_t ANumero, TypeDomaine ADomaine) {
        return {ANumero, ADomaine};
    }
    constexpr void Init(uint32_t ANumero, TypeDomaine ADomaine) {
        Numero = ANumero;
        Domaine = ADomaine;
    }

    // Both parts must match, which agrees with operator<: two pairs are equal exactly when neither
    // is less than the other.
    friend constexpr bool operator==(const TypeCardinalDomaine &A, const TypeCardinalDomaine &B) {
        return A.Numero == B.Numero && A.Domaine == B.Domaine;
    }
    // The number first, then the unsigned order of the domains.
    friend constexpr bool operator<(const TypeCardinalDomaine &A, const TypeCardinalDomaine &B) {
        return A.Numero < B.Numero || (A.Numero == B.Numero && A.Domaine.Valeur < B.Domaine.Valeur);
    }
};

using TypeCardinalDomaineDynArray = QList<TypeCardinalDomaine>;

// Orders pairs by domain first (TypeDomaine::Comparer), then by number.
class TCompareCardinalDomaineParDomaine : public TClasseNonInstanciable {
public:
    // Returns a negative, zero or positive result. With equal domains, numbers 5 and 9 give -1.
    static int32_t Compare(const TypeCardinalDomaine &A, const TypeCardinalDomaine &B) {
        const int32_t c = TypeDomaine::Comparer(A.Domaine, B.Domaine);
        if (c != 0 || A.Numero == B.Numero) return c;
        // Compares instead of subtracting, because an unsigned difference such as 1 - 2 would
        // wrap.
        return A.Numero < B.Numero ? -1 : 1;
    }
};

QList<uint32_t> NumerosDesCardinalDomaine(std::span<const TypeCardinalDomaine> APaires);
