/*
 * Declares the account record, its field descriptions and its table in two layers: the base class
 * creates the indexes, the descendant supplies the default row.
 */
#pragma once

#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/tables/EtatO365.h"

#include <QString>
#include <cstdint>

// An Office 365 account; users, staff, teachers and pupils point at it by number.
struct TypeO365 {
    uint32_t Ident;
    QString Email; // unique
    TypeMotDePasseChiffre MotDePasse;
    QString ImmutableID;
    TypeEtatO365 Etat;
    QString Details;
    bool Synchronise;
};
// The names listed here are those the constructor passes to CreerIndex as text, so renaming Etat
// or Email must be matched there.
TAV_INFO_TYPE_ENREGISTREMENT(TypeO365, TAV_CHAMP(Ident), TAV_CHAMP(Email), TAV_CHAMP(MotDePasse),
                             TAV_CHAMP(ImmutableID), TAV_CHAMP(Etat), TAV_CHAMP(Details),
                             TAV_CHAMP(Synchronise))

class TXiO365_Base : public TXiClientServeur<TypeO365> {
    TAV_CLASSE_XI(TXiO365_Base, TXiClientServeur_)
public:
    TXiO365_Base();

protected:
    // Not unique, since many accounts share a state.
    TIndexComparaison<TypeO365> *FIndexEtat;
    TIndexComparaison<TypeO365> *FIndexEmail;
};

class TXiO365 : public TXiO365_Base {
    TAV_CLASSE_XI(TXiO365, TXiO365_Base)
public:
    // The empty password, synchronised.
    void ValeursParDefautDe(TypeO365 &ARecord) const override;
};
