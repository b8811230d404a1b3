#pragma once

#include "data/verification/VerificateurTable.h"

#include <initializer_list>

// What a reference corrector does to a row whose field names no live row.
enum class TCorrectionReference { Suppression, MiseAZero };

struct TReferenceCorrigee {
    const char16_t *Champ;
    TCorrectionReference Correction;
};

// Declares the correctors of the fields, in the order given.
void DeclarerCorrecteursReferences(TVerificateurTable &AVerificateur,
                                   std::initializer_list<TReferenceCorrigee> AReferences);

// The pair of a table verifier: NOM_Base declares the reference correctors, NOM adds the
// table's checks after them (none when its AjouterVerificateurs is not overridden).
#define TAV_VERIFICATEUR_REFERENCES_BASE(NOM)                                                      \
    class NOM##_Base : public TVerificateurTable {                                                 \
        TAV_CLASSE(NOM##_Base, TVerificateurTable)                                                 \
    public:                                                                                        \
        using TVerificateurTable::TVerificateurTable;                                              \
        void AjouterVerificateurs() override;                                                      \
    };
#define TAV_VERIFICATEUR_REFERENCES(NOM)                                                           \
    TAV_VERIFICATEUR_REFERENCES_BASE(NOM)                                                          \
    class NOM : public NOM##_Base {                                                                \
        TAV_CLASSE(NOM, NOM##_Base)                                                                \
    public:                                                                                        \
        using NOM##_Base::NOM##_Base;                                                              \
        void Initialiser() override;                                                               \
    };

// The bodies of a pair without checks: its correctors, in the order given.
#define TAV_CORPS_VERIFICATEUR_REFERENCES(NOM, ...)                                                \
    TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(NOM, __VA_ARGS__)                                       \
    TAV_INITIALISER_VERIFICATEUR(NOM)
// The correctors of NOM_Base alone, for a pair whose NOM adds checks.
#define TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(NOM, ...)                                           \
    void NOM##_Base::AjouterVerificateurs() { DeclarerCorrecteursReferences(*this, {__VA_ARGS__}); }
#define TAV_INITIALISER_VERIFICATEUR(NOM)                                                          \
    void NOM::Initialiser() {                                                                      \
        TVerificateurTable::Initialiser();                                                         \
        AjouterVerificateurs();                                                                    \
    }
// Shorthands of the corrector tables.
#define TAV_SUPPR(CHAMP)                                                                           \
    TReferenceCorrigee { u##CHAMP, TCorrectionReference::Suppression }
#define TAV_ZERO(CHAMP)                                                                            \
    TReferenceCorrigee { u##CHAMP, TCorrectionReference::MiseAZero }
