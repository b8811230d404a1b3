#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationSymptomeMedical.h"

#include <QString>
#include <cstdint>

// What a pupil complains of at the infirmary: seven predefined symptoms and the school's own.
struct TypeSymptomeMedical {
    uint32_t Ident;
    TypeOrigineCreationSymptomeMedical OrigineCreation; // each predefined value once
    QString Libelle;                                    // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSymptomeMedical, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiSymptomeMedical_Base : public TXiClientServeur<TypeSymptomeMedical> {
    TAV_CLASSE_XI(TXiSymptomeMedical_Base, TXiClientServeur_)
public:
    TXiSymptomeMedical_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeSymptomeMedical &ARecord) const = 0;

protected:
    TIndexComparaison<TypeSymptomeMedical> *FIndexLibelle;
    TIndexComparaison<TypeSymptomeMedical> *FIndexOrigine;
};

class TXiSymptomeMedical : public TXiSymptomeMedical_Base {
    TAV_CLASSE_XI(TXiSymptomeMedical, TXiSymptomeMedical_Base)
public:
    using TXiSymptomeMedical_Base::TXiSymptomeMedical_Base;

    // Unique for a predefined value; the user's rows are left out.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeSymptomeMedical &ARecord) const override;
    // Only an existing user's row.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // The predefined row of that origin; 0 for the user's origin or a missing row.
    uint32_t NumeroDOrigine(TypeOrigineCreationSymptomeMedical AOrigine) const;
};
