#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/stages/OrigineCreationNatureFrais.h"

#include <QString>
#include <cstdint>

// A kind of internship cost.
struct TypeNatureFrais {
    uint32_t Ident;
    TypeOrigineCreationNatureFrais OrigineCreation;
    QString Libelle; // unique, case ignored
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNatureFrais, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiNatureFrais_Base : public TXiClientServeur<TypeNatureFrais> {
    TAV_CLASSE_XI(TXiNatureFrais_Base, TXiClientServeur_)
public:
    TXiNatureFrais_Base();

protected:
    TIndexComparaison<TypeNatureFrais> *FIndexLibelle; // unique
    // Each predefined kind once; the user's kinds are left out.
    TIndexComparaison<TypeNatureFrais> *FIndexOrigine;
};

class TXiNatureFrais : public TXiNatureFrais_Base {
    TAV_CLASSE_XI(TXiNatureFrais, TXiNatureFrais_Base)
public:
    using TXiNatureFrais_Base::TXiNatureFrais_Base;

    // Only an existing user kind: the predefined ones are fixed.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The predefined kind's row; 0 for the user's origin or when it does not exist.
    uint32_t NumeroNatureDOrigine(TypeOrigineCreationNatureFrais AOrigine) const;
};
