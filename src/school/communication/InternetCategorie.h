#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/communication/OrigineCreationInternetCategorie.h"

#include <QString>
#include <cstdint>

// A category of news items: the user's, or one of the four predefined ones.
struct TypeInternetCategorie {
    uint32_t Ident;
    TypeOrigineCreationInternetCategorie OrigineCreation;
    QString Nom; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetCategorie, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Nom))

class TXiInternetCategorie_Base : public TXiClientServeur<TypeInternetCategorie> {
    TAV_CLASSE_XI(TXiInternetCategorie_Base, TXiClientServeur_)
public:
    TXiInternetCategorie_Base();

    virtual TypeModeIndexation ModeIndexOrigine(const TypeInternetCategorie &ARecord) const = 0;

protected:
    TIndexComparaison<TypeInternetCategorie> *FIndexNom; // unique
    TIndexComparaison<TypeInternetCategorie> *FIndexOrigine;
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
    TAV_CLASSE_XI(TXiInternetCategorie, TXiInternetCategorie_Base)
public:
    using TXiInternetCategorie_Base::TXiInternetCategorie_Base;

    // Unique for the four predefined origins; the user's categories are left out.
    TypeModeIndexation ModeIndexOrigine(const TypeInternetCategorie &ARecord) const override;
    // False for a predefined category and for a missing number.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    uint32_t NumeroCategorieDeNom(const QString &ANom) const;
    // 0 for OCIC_Utilisateur and any origin outside the predefined ones.
    uint32_t NumeroCategoriePredefinie(TypeOrigineCreationInternetCategorie AOrigine) const;
    QString Nom(uint32_t ANumero) const;

private:
    bool EstPredefinieOuAbsente(uint32_t ANumero) const;
};
