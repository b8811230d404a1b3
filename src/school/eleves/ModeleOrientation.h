#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/ColonneStatOrientationClasse.h"
#include "school/eleves/OrigineCreationModeleOrientation.h"

#include <QString>
#include <cstdint>

// The widths a new model gives each column, per screen-size class.
extern const TypeTableauLargeurColonnesOrientation LargeursColonnesOrientationParDefaut;

// One layout of the classes' orientation statistics: rank, visibility and widths of every
// column. The five predefined models are made by the stored form and kept as they are.
struct TypeModeleOrientation {
    uint32_t Ident;
    TypeOrigineCreationModeleOrientation OrigineCreation;
    QString Libelle; // unique
    TypeTableauRangColonnesOrientation TabRangCol;
    TypeTableauVisibliteColonnesOrientation TabVisibleCol;
    TypeTableauLargeurColonnesOrientation TabLargeurCol;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeModeleOrientation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle),
                             TAV_CHAMP_INDEXE(TabRangCol, TypeColonneStatOrientationClasse),
                             TAV_CHAMP_INDEXE(TabVisibleCol, TypeColonneStatOrientationClasse),
                             TAV_CHAMP_INDEXE(TabLargeurCol, TypeColonneStatOrientationClasse))

class TXiModeleOrientation_Base : public TXiClientServeur<TypeModeleOrientation> {
    TAV_CLASSE_XI(TXiModeleOrientation_Base, TXiClientServeur_)
public:
    TXiModeleOrientation_Base();

protected:
    TIndexComparaison<TypeModeleOrientation> *FIndexLibelle; // unique
    // The predefined models once each; the user's are left out.
    TIndexComparaison<TypeModeleOrientation> *FIndexOrigine;
};

class TXiModeleOrientation : public TXiModeleOrientation_Base {
    TAV_CLASSE_XI(TXiModeleOrientation, TXiModeleOrientation_Base)
public:
    // Every column visible, ranked in the enumeration's order, at the default widths.
    void ValeursParDefautDe(TypeModeleOrientation &ARecord) const override;
    // Only a live user model.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

private:
    bool EstModeleUtilisateur(uint32_t ANumero) const;
};
