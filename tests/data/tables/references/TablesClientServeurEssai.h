/*
 * Provides two small tables for reference tests, built in two stages: the constructors create the
 * indexes, then DeclarerReferencements, called separately, ties the number fields to their target
 * tables. TXiCoursEssai is given the TXiMatiereEssai it refers to, so the subjects table has to be
 * built first.
 */
#pragma once

#include "core/serialisation/InfoType.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>

#include <cstdint>

// Two client-server tables, one referring to the other: subjects (a unique code, a parent
// subject in the same table) and lessons of a subject (an order on (subject, slot) that the
// reference reuses, and a unique slot).
struct TypeMatiereEssai {
    uint32_t Ident;
    QString Code;
    // Row number of the parent in this same table; 0 means no parent, which the declaration below
    // allows.
    uint32_t NumeroMatierePere;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMatiereEssai, TAV_CHAMP(Ident), TAV_CHAMP(Code),
                             TAV_CHAMP(NumeroMatierePere))

class TXiMatiereEssai : public TXiClientServeur<TypeMatiereEssai> {
    TAV_CLASSE_XI(TXiMatiereEssai, TXiClientServeur_)

public:
    // The "^" makes the key ignore case and accents, so two codes that differ only by these
    // collide in this unique index.
    TXiMatiereEssai()
        : TXiClientServeur(QStringLiteral("TXiMatiereEssai")),
          FIndexCode(CreerIndex(true, {QStringLiteral("Code^")})) {}
    TIndexComparaison<TypeMatiereEssai> *IndexCode() const { return FIndexCode; }

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        DeclarerReferencement({QStringLiteral("NumeroMatierePere")}, this, true);
    }

private:
    TIndexComparaison<TypeMatiereEssai> *FIndexCode;
};

struct TypeCoursEssai {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    int32_t Place;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCoursEssai, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(Place))

class TXiCoursEssai : public TXiClientServeur<TypeCoursEssai> {
    TAV_CLASSE_XI(TXiCoursEssai, TXiClientServeur_)

public:
    explicit TXiCoursEssai(TXiMatiereEssai &AMatieres,
                           TypeModeIndexation AModeIdent = TypeModeIndexation::modeUnique)
        : TXiClientServeur(QStringLiteral("TXiCoursEssai"), AModeIdent), FMatieres(AMatieres),
          FIndexMatierePlace(
              CreerIndex(false, {QStringLiteral("NumeroMatiere"), QStringLiteral("Place")})),
          FIndexPlace(CreerIndex(true, {QStringLiteral("Place")})) {
        // Proposed in the constructor, hence before any declaration, so that the reference on
        // NumeroMatiere can use it. It has no filter: an index that leaves rows out is refused for
        // references.
        Referencements().ProposerIndex(*FIndexMatierePlace);
    }
    TIndexComparaison<TypeCoursEssai> *IndexMatierePlace() const { return FIndexMatierePlace; }
    TIndexComparaison<TypeCoursEssai> *IndexPlace() const { return FIndexPlace; }

    void DeclarerReferencements() override {
        TXiClientServeur::DeclarerReferencements();
        // The final false forbids 0: a lesson needs a live subject, unlike the parent subject
        // above.
        DeclarerReferencement({QStringLiteral("NumeroMatiere")}, &FMatieres, false);
    }

private:
    TXiMatiereEssai &FMatieres;
    TIndexComparaison<TypeCoursEssai> *FIndexMatierePlace;
    // Unique on Place alone, so two lessons cannot share a slot even when their subjects differ.
    TIndexComparaison<TypeCoursEssai> *FIndexPlace;
};
