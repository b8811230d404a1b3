#pragma once

#include "core/conteneurs/Domaine.h"
#include "school/cours/IdentiteViolation.h"
#include "school/cours/QuantiteViolation.h"
#include "school/types/Diagnostic.h"

#include <QString>

#include <cstdint>

// What a violation is before it is recorded: its threshold delta, and the arithmetic and
// texts of its quantity. Which part of a quantity or a delta a diagnostic uses:
enum class TypePartieQuantite : uint8_t {
    Aucune,
    Entier,       // Places, Decompte or Couples
    JoursTriples, // DemiJours
    JoursPaires,  // LimitesAuPlus
    Services,     // ServicesOqp
};
TypePartieQuantite PartieQuantite(TypeDiagnostic ADiagnostic);

struct TypeDeltaSeuilDJT {
    int32_t FDeltaMatinsTravailles;
    int32_t FDeltaSoirsTravailles;
    int32_t FDeltaDemiJoursTravailles;
    int32_t FDeltaJoursPleinsTravailles;
};
struct TypeDeltaSeuilPLG {
    int32_t FNbJoursHorsGarantie;
    int32_t FNbDemiJoursHorsGarantie;
};
struct TypeDeltaSeuilJEG {
    int32_t FNbJoursHorsGarantieAuPlusTot;
    int32_t FNbJoursHorsGarantieAuPlusTard;
};

// How far a threshold is respected or violated; the diagnostic says which member counts.
struct TypeDeltaSeuilViolation {
    bool FRespecte = false;
    union {
        TypeDeltaSeuilDJT FDJT;
        TypeDeltaSeuilPLG FPLG;
        int32_t FPlacesSupp;
        TypeDeltaSeuilJEG FJEG;
    };
    TypeDeltaSeuilViolation() : FDJT{} {}
};

// A violation under construction: what it breaks, over which cycles, the half-board break
// of the day (a start of PlacesParCycle: none) and the places of the accomplices.
struct TypePreViolation {
    TypeIdentiteViolation FIdentite{};
    TypeDomaine FDomaine;
    uint32_t FDebutDP = 0;
    uint32_t FDureeDP = 0;
    uint32_t FDebutComplicite = 0;
    uint32_t FDureeComplicite = 0;
    // The two courses of an ordered violation; or, for the others, which subject the
    // accomplices carry. Kept apart rather than overlaid: nothing stores this record.
    uint32_t FCoursMaitre = 0;
    uint32_t FCoursEsclave = 0;
    bool FComplicesSontMat1 = false;
};

// False when ADuree1 is 0 or the ranges do not meet; else whether ADuree2 is not 0.
bool PlagesSeChevauchent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2);
void AjouterQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation &AQuantite,
                     const TypeQuantiteViolation &AAjout);
void SoustraireQuantite(TypeDiagnostic ADiagnostic, TypeQuantiteViolation &AQuantite,
                        const TypeQuantiteViolation &ARetrait);
bool IdentitesViolationEgales(const TypeIdentiteViolation &A, const TypeIdentiteViolation &B);
// A no worse than B for the diagnostic.
bool DeltaInferieurOuEgal(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation &A,
                          const TypeDeltaSeuilViolation &B);
QString StrQuantite(TypeDiagnostic ADiagnostic, const TypeQuantiteViolation &AQuantite);
QString StrDeltaSeuil(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation &ADelta);
QString StrPlage(TypePlageViolation APlage);

// The names the course constraints use for the two above.
inline bool DeltaDansDeltaForce(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation &ADelta,
                                const TypeDeltaSeuilViolation &ADeltaForce) {
    return DeltaInferieurOuEgal(ADiagnostic, ADelta, ADeltaForce);
}
inline QString NomTracePlageViolation(TypePlageViolation APlage) { return StrPlage(APlage); }
