#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/intendance/OrigineCreationNatureTravaux.h"

#include <QString>
#include <cstdint>

// A nature of work a request asks for: the user's, or one of the four predefined ones.
struct TypeNatureTravaux {
    uint32_t Ident;
    TypeOrigineCreationNatureTravaux OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNatureTravaux, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiNatureTravaux_Base : public TXiClientServeur<TypeNatureTravaux> {
    TAV_CLASSE_XI(TXiNatureTravaux_Base, TXiClientServeur_)
public:
    TXiNatureTravaux_Base();

    virtual TypeModeIndexation ModeIndexOrigine(const TypeNatureTravaux &ARecord) const = 0;

protected:
    TIndexComparaison<TypeNatureTravaux> *FIndexLibelle; // unique
    // One nature per predefined origin; the user's natures left out.
    TIndexComparaison<TypeNatureTravaux> *FIndexOrigine;
};

class TXiNatureTravaux : public TXiNatureTravaux_Base {
    TAV_CLASSE_XI(TXiNatureTravaux, TXiNatureTravaux_Base)
public:
    using TXiNatureTravaux_Base::TXiNatureTravaux_Base;

    TypeModeIndexation ModeIndexOrigine(const TypeNatureTravaux &ARecord) const override;
    // Only a user's nature that exists: a predefined one keeps its label.
    bool EstModifiable(uint32_t ANumero) const override;
};
