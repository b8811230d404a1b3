/*
 * Declares the table of named pupil groups, each either kept together or spread out. The record
 * holds only the group's name and kind, not its pupils. The base class owns the construction and
 * the indexes; the derived class adds the read-only queries.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// A named group of pupils to be put in the same class (Compatibilite) or spread over the
// classes.
struct TypeGroupeCompatibiliteEleve {
    uint32_t Ident;
    QString Nom; // unique
    bool Compatibilite;
};
// Describes the record field by field, so a field added above has to be listed here too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeGroupeCompatibiliteEleve, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Compatibilite))

class TXiGroupeCompatibiliteEleve_Base : public TXiClientServeur<TypeGroupeCompatibiliteEleve> {
    TAV_CLASSE_XI(TXiGroupeCompatibiliteEleve_Base, TXiClientServeur_)
public:
    TXiGroupeCompatibiliteEleve_Base();

protected:
    TIndexComparaison<TypeGroupeCompatibiliteEleve> *FIndexNom; // unique
    TIndexComparaison<TypeGroupeCompatibiliteEleve> *FIndexCompatibilite;
    // Not unique, unlike FIndexNom, so a search through it may find several groups.
    TIndexComparaison<TypeGroupeCompatibiliteEleve> *FIndexNomSansCasse;
};

class TXiGroupeCompatibiliteEleve : public TXiGroupeCompatibiliteEleve_Base {
    TAV_CLASSE_XI(TXiGroupeCompatibiliteEleve, TXiGroupeCompatibiliteEleve_Base)
public:
    using TXiGroupeCompatibiliteEleve_Base::TXiGroupeCompatibiliteEleve_Base;

    // Group numbers of one kind: true for those kept together, false for those spread out.
    TCardinalDynArray GroupesSelonCompatibilite(bool ACompatibilite) const;
    // Empty when absent.
    QString NomDeGroupe(uint32_t AGroupe) const;
};
