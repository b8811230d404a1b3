#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/suivi/OrigineCreationNature.h"

#include <QString>
#include <cstdint>

// The nature of an orientation move from a level (moving up, repeating the year...).
struct TypeNature {
    uint32_t Ident;
    TypeOrigineCreationNature OrigineCreation; // each predefined value once
    QString Libelle;                           // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNature, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiNature_Base : public TXiClientServeur<TypeNature> {
    TAV_CLASSE_XI(TXiNature_Base, TXiClientServeur_)
public:
    TXiNature_Base();

    virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeNature &ARecord) const = 0;

protected:
    // Unique, compared as the layer compares texts: without case.
    TIndexComparaison<TypeNature> *FIndexLibelle;
    TIndexComparaison<TypeNature> *FIndexOrigine;
};

class TXiNature : public TXiNature_Base {
    TAV_CLASSE_XI(TXiNature, TXiNature_Base)
public:
    using TXiNature_Base::TXiNature_Base;

    // Unique for a predefined value; the user's natures are left out.
    TypeModeIndexation ModeIndexOrigineCreation(const TypeNature &ARecord) const override;
    void ValeursParDefautDe(TypeNature &ARecord) const override;
    // Only an existing user's nature.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // 0 when none.
    uint32_t NumeroDeLibelle(const QString &ALibelle) const;
    QString GetLibelle(uint32_t ANumero) const;
};
