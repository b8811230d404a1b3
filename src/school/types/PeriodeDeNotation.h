/*
 * Defines the marking period as a small record and gives it an order, so that generic code can
 * compare and serialise it. The comparer class offers a typed comparison and one on raw addresses,
 * which forwards to the first. The trait after it makes this class the type's default comparer.
 */
#pragma once

#include "core/types/DeclarationsType.h"
#include "school/types/GenreNotation.h"

#include <cstdint>

enum TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
TAV_INFO_TYPE_ENUMERATION(TypeNotationTrimestrielle, u"Trimestre1", u"Trimestre2", u"Trimestre3")
enum TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
TAV_INFO_TYPE_ENUMERATION(TypeNotationSemestrielle, u"Semestre1", u"Semestre2")

// A marking period: its system, then its term and its half-year. Three bytes.
struct TypePeriodeDeNotation {
    TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
    TypeNotationTrimestrielle NotationTrimestrielle = Trimestre1;
    TypeNotationSemestrielle NotationSemestrielle = Semestre1;
    friend constexpr bool operator==(const TypePeriodeDeNotation &,
                                     const TypePeriodeDeNotation &) = default;
};
// A field added or widened stops the build here; a new one also needs a place in the comparison's
// byte arrays and in the field list below.
static_assert(sizeof(TypePeriodeDeNotation) == 3);

// Field by field, as unsigned bytes: -1, 0 or 1.
class TComparerPeriodeDeNotation : public TComparerDecl {
public:
    static int32_t ComparerPeriodesDeNotation(const TypePeriodeDeNotation &A,
                                              const TypePeriodeDeNotation &B);
    // Both addresses must be non-null and point to a TypePeriodeDeNotation, since they are cast
    // and dereferenced directly.
    static int32_t Comparer(const void *A, const void *B) {
        return ComparerPeriodesDeNotation(*static_cast<const TypePeriodeDeNotation *>(A),
                                          *static_cast<const TypePeriodeDeNotation *>(B));
    }
    static TComparaisonAdresses GetComparateur() { return &Comparer; }
};
template <> struct TAttributsTypeDe<TypePeriodeDeNotation> {
    using DefaultComparer = TComparerPeriodeDeNotation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypePeriodeDeNotation, TAV_CHAMP(GenreNotation),
                             TAV_CHAMP(NotationTrimestrielle), TAV_CHAMP(NotationSemestrielle))
