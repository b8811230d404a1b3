#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/cours/OrigineCreationLibelleCours.h"

#include <QString>
#include <cstdint>

// A free label of courses: general course, tutorial, practical work, or the user's own.
struct TypeLibelleCours {
    uint32_t Ident;
    TypeOrigineCreationLibelleCours OrigineCreation;
    QString Libelle; // unique
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLibelleCours, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle))

class TXiLibelleCours_Base : public TXiClientServeur<TypeLibelleCours> {
    TAV_CLASSE_XI(TXiLibelleCours_Base, TXiClientServeur_)
public:
    TXiLibelleCours_Base();

protected:
    TIndexComparaison<TypeLibelleCours> *FIndexLibelle;
    // The predefined labels only, one per origin.
    TIndexComparaison<TypeLibelleCours> *FIndexOrigine;
};

class TXiLibelleCours : public TXiLibelleCours_Base {
    TAV_CLASSE_XI(TXiLibelleCours, TXiLibelleCours_Base)
public:
    // Only the user's labels may be changed or deleted.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    void ValeursParDefautDe(TypeLibelleCours &ARecord) const override;

    QString LibelleDeNumero(uint32_t ANumero) const;

private:
    bool EstPredefini(uint32_t ANumero) const;
};
