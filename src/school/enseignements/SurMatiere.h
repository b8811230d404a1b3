#pragma once

#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/OrigineCreationSurMatiere.h"

#include <QString>
#include <cstdint>

// A heading that gathers services on the report card.
struct TypeSurMatiere {
    uint32_t Ident;
    QString Libelle; // unique, case included
    TypeOrigineCreationSurMatiere OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSurMatiere, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(OrigineCreation))

class TXiSurMatiere_Base : public TXiClientServeur<TypeSurMatiere> {
    TAV_CLASSE_XI(TXiSurMatiere_Base, TXiClientServeur_)
public:
    TXiSurMatiere_Base();

protected:
    // One row per system origin; the user's rows stay out.
    virtual TypeModeIndexation ModeIndexOrigineCreation(const TypeSurMatiere &ARecord) const = 0;

    TIndexComparaison<TypeSurMatiere> *FIndexLibelle;
    TIndexComparaison<TypeSurMatiere> *FIndexOrigine;
    TIndexComparaison<TypeSurMatiere> *FIndexLibelleSansCasse;
};

class TXiSurMatiere : public TXiSurMatiere_Base {
    TAV_CLASSE_XI(TXiSurMatiere, TXiSurMatiere_Base)
public:
    // Only the user's super-subjects change.
    bool EstModifiable(uint32_t ANumero) const override;

    // 0 for OCSMA_Utilisateur.
    uint32_t NumeroSurMatiereDOrigine(TypeOrigineCreationSurMatiere AOrigine) const;
    uint32_t TrouverSurMatiere(const QString &ALibelle, bool AIgnorerCasse) const;

protected:
    TypeModeIndexation ModeIndexOrigineCreation(const TypeSurMatiere &ARecord) const override;
};
