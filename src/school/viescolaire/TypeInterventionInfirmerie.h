#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationTypeInterventionInfirmerie.h"

#include <QString>
#include <cstdint>

// The kinds of infirmary intervention (short, long, temporary, or the school's own).
struct TypeTypeInterventionInfirmerie {
    uint32_t Ident;
    TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation; // each predefined value once
    QString Libelle;                                               // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeTypeInterventionInfirmerie, TAV_CHAMP(Ident),
                             TAV_CHAMP(OrigineCreation), TAV_CHAMP(Libelle))

class TXiTypeInterventionInfirmerie_Base : public TXiClientServeur<TypeTypeInterventionInfirmerie> {
    TAV_CLASSE_XI(TXiTypeInterventionInfirmerie_Base, TXiClientServeur_)
public:
    TXiTypeInterventionInfirmerie_Base();

    virtual TypeModeIndexation
    ModeIndexOrigineCreation(const TypeTypeInterventionInfirmerie &ARecord) const = 0;

protected:
    TIndexComparaison<TypeTypeInterventionInfirmerie> *FIndexLibelle;
    TIndexComparaison<TypeTypeInterventionInfirmerie> *FIndexOrigine;
};

class TXiTypeInterventionInfirmerie : public TXiTypeInterventionInfirmerie_Base {
    TAV_CLASSE_XI(TXiTypeInterventionInfirmerie, TXiTypeInterventionInfirmerie_Base)
public:
    using TXiTypeInterventionInfirmerie_Base::TXiTypeInterventionInfirmerie_Base;

    // Unique for a predefined value; the user's rows are left out.
    TypeModeIndexation
    ModeIndexOrigineCreation(const TypeTypeInterventionInfirmerie &ARecord) const override;
    // Only an existing user's row.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    // The predefined row of that origin; 0 for the user's origin or a missing row.
    uint32_t NumeroDOrigine(TypeOrigineCreationTypeInterventionInfirmerie AOrigine) const;
    QString GetLibelle(uint32_t ANumero) const;
};
