#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/OrigineCreationActionEnvisagee.h"

#include <QString>
#include <cstdint>

// An action that may follow an incident (calling the police, filing a complaint, ...).
struct TypeActionEnvisagee {
    uint32_t Ident;
    TypeOrigineCreationActionEnvisagee OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeActionEnvisagee, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiActionEnvisagee_Base : public TXiClientServeur<TypeActionEnvisagee> {
    TAV_CLASSE_XI(TXiActionEnvisagee_Base, TXiClientServeur_)
public:
    TXiActionEnvisagee_Base();

    virtual TypeModeIndexation EstIndexeeParOrigine(const TypeActionEnvisagee &ARecord) const = 0;

protected:
    TIndexComparaison<TypeActionEnvisagee> *FIndexLibelle; // unique
    // The predefined actions alone, each once; the users' are left out.
    TIndexComparaison<TypeActionEnvisagee> *FIndexOrigine;
};

class TXiActionEnvisagee : public TXiActionEnvisagee_Base {
    TAV_CLASSE_XI(TXiActionEnvisagee, TXiActionEnvisagee_Base)
public:
    using TXiActionEnvisagee_Base::TXiActionEnvisagee_Base;

    TypeModeIndexation EstIndexeeParOrigine(const TypeActionEnvisagee &ARecord) const override;
    // Only an existing user's action: the predefined ones are fixed.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
};
