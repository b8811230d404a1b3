/*
 * Declares the link that makes a subject optional in a session, and the table of these links. The
 * row has no flag: its existence alone makes the subject optional, and deleting it makes the
 * subject count as not optional again. The derived class reads the links from either side and can
 * also answer the complement.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/conseils/SessionConseil.h"
#include "school/cours/Matiere.h"

#include <cstdint>

// A subject that is optional in a class-council session.
struct TypeRelationMatiereFacultativeSessionConseil {
    uint32_t Ident;
    uint32_t NumeroSession; // required
    uint32_t NumeroMatiere; // required
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMatiereFacultativeSessionConseil, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroSession), TAV_CHAMP(NumeroMatiere))

class TXiRelationMatiereFacultativeSessionConseil_Base
    : public TXiClientServeur<TypeRelationMatiereFacultativeSessionConseil> {
    TAV_CLASSE_XI(TXiRelationMatiereFacultativeSessionConseil_Base, TXiClientServeur_)
public:
    TXiRelationMatiereFacultativeSessionConseil_Base(TXiMatiere &AMatieres,
                                                     TXiSessionConseil &ASessions);

    void DeclarerReferencements() override;

protected:
    // Beyond the reference check, this table supplies the full list of subjects and the predefined
    // ones to MatieresNonFacultatives.
    TXiMatiere &FMatieres;
    TXiSessionConseil &FSessions;
    // Unique on the pair; serves the searches by session.
    TIndexComparaison<TypeRelationMatiereFacultativeSessionConseil> *FIndexSessionMatiere;
    // Not unique, since a subject may be optional in several sessions.
    TIndexComparaison<TypeRelationMatiereFacultativeSessionConseil> *FIndexMatiere;
};

class TXiRelationMatiereFacultativeSessionConseil
    : public TXiRelationMatiereFacultativeSessionConseil_Base {
    TAV_CLASSE_XI(TXiRelationMatiereFacultativeSessionConseil,
                  TXiRelationMatiereFacultativeSessionConseil_Base)
public:
    using TXiRelationMatiereFacultativeSessionConseil_Base::
        TXiRelationMatiereFacultativeSessionConseil_Base;

    // Row numbers, ordered by subject; use MatieresFacultatives for the subjects themselves.
    TCardinalDynArray RelationsDeSession(uint32_t ASession) const;
    // Row numbers, one for each session in which the subject is optional.
    TCardinalDynArray RelationsDeMatiere(uint32_t AMatiere) const;
    // Ascending.
    TCardinalDynArray MatieresFacultatives(uint32_t ASession) const;
    // Every live subject but the session's optional ones and the two predefined subjects
    // that are no real teaching (not designated, room booking); the empty subject stays.
    TypeEnsembleCardinal MatieresNonFacultatives(uint32_t ASession) const;
};
