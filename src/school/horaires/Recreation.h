#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/horaires/OrigineCreationRecre.h"

#include <QString>
#include <cstdint>

// A break at one place of the school day; at most one per place.
struct TypeRecreation {
    uint32_t Ident;
    QString Libelle;
    uint32_t Place; // a place of the day grid; unique
    bool Active;    // taken into account by the grids and the placement
    TypeOrigineCreationRecre OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRecreation, TAV_CHAMP(Ident), TAV_CHAMP(Libelle), TAV_CHAMP(Place),
                             TAV_CHAMP(Active), TAV_CHAMP(OrigineCreation))

// The label a predefined recess gets when it is created ("Récréation du matin"); empty for
// a user's recess.
QString LibelleRecreationInitiale(TypeOrigineCreationRecre AOrigine);

class TXiRecreation_Base : public TXiClientServeur<TypeRecreation> {
    TAV_CLASSE_XI(TXiRecreation_Base, TXiClientServeur_)
public:
    TXiRecreation_Base();

protected:
    using TIndex = TIndexComparaison<TypeRecreation>;
    TIndex *FIndexPlace; // unique
    TIndex *FIndexLibelle;
    TIndex *FIndexOrigine; // each predefined origin once, user recesses left out
};

// The predefined recesses may be relabelled, moved and switched off, never deleted. Their
// set follows rollbacks and is emptied by Vider; a deleted row leaves it.
class TXiRecreation : public TXiRecreation_Base {
    TAV_CLASSE_XI(TXiRecreation, TXiRecreation_Base)
public:
    TXiRecreation() : FRecreationsInitiales(*this) {}

    bool EstSupprimable(uint32_t ANumero) const override;

    // No effect when already there.
    void AjouterRecreationInitiale(uint32_t ANumero) { FRecreationsInitiales.Add(ANumero); }
    const TypeEnsembleCardinal &RecreationsInitiales() const {
        return FRecreationsInitiales.Numeros();
    }

    // 0 when no recess lies there.
    uint32_t NumeroDePlace(uint32_t APlace) const;
    // True when no recess lies there, or, with AAccepterInitiale, when the one there is
    // predefined.
    bool PlaceSansRecreation(uint32_t APlace, bool AAccepterInitiale) const;
    // Always 0 for OCR_Utilisateur.
    uint32_t NumeroDOrigine(TypeOrigineCreationRecre AOrigine) const;

    // In place order.
    TCardinalDynArray PlacesRecreationsActives() const;
    uint32_t NombreRecreationsActives() const;
    bool ExisteRecreationActive() const;
    bool EstRecreationActive(uint32_t APlace) const;

private:
    TEnsembleNumerosArticles FRecreationsInitiales;
};
