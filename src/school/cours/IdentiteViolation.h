#pragma once

#include "core/types/DeclarationsType.h"
#include "school/types/Diagnostic.h"
#include "school/types/GenreRessource.h"

#include <cstdint>

// A day index, 0 to 20.
using TypeJourViole = uint8_t;
constexpr int NombreJoursViole = 21;

// The part of the day a violation concerns.
enum TypePlageViolation : uint8_t {
    pvInvalide,
    pvMatin,
    pvSoir,
    pvMatinOuSoir,
    pvJournee,
    pvCycle,
    pvTransitoire
};
TAV_INFO_TYPE_ENUMERATION(TypePlageViolation, u"pvInvalide", u"pvMatin", u"pvSoir",
                          u"pvMatinOuSoir", u"pvJournee", u"pvCycle", u"pvTransitoire")

// What a violation breaks: two violations are one exactly when their identities are equal.
struct TypeIdentiteViolation {
    TypeGenreRessource FGenreRessource; // the table of FNumeroRessource
    uint32_t FNumeroRessource;
    TypeJourViole FPremierJour;
    TypeJourViole FDernierJour;
    TypePlageViolation FPlage;
    TypeDiagnostic FDiagnostic;
    uint32_t FNumeroContrainteMatiere; // in TXiContrainteMatiereClasse; 0: none
};

// Field by field, bytes as unsigned values, the two Cardinals from their least significant
// byte: the order is not the numbers' order, and the padding after FGenreRessource is never
// read. -1, 0 or 1.
class TComparerIdentiteViolation : public TComparerDecl {
public:
    static int32_t ComparerIdentitesViolations(const TypeIdentiteViolation &A,
                                               const TypeIdentiteViolation &B);
    static int32_t Comparer(const void *A, const void *B) {
        return ComparerIdentitesViolations(*static_cast<const TypeIdentiteViolation *>(A),
                                           *static_cast<const TypeIdentiteViolation *>(B));
    }
    static TComparaisonAdresses GetComparateur() { return &Comparer; }
};
template <> struct TAttributsTypeDe<TypeIdentiteViolation> {
    using DefaultComparer = TComparerIdentiteViolation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeIdentiteViolation, TAV_CHAMP(FGenreRessource),
                             TAV_CHAMP(FNumeroRessource), TAV_CHAMP(FPremierJour),
                             TAV_CHAMP(FDernierJour), TAV_CHAMP(FPlage), TAV_CHAMP(FDiagnostic),
                             TAV_CHAMP(FNumeroContrainteMatiere))
