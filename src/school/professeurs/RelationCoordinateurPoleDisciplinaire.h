/*
 * Declares the link record between a disciplinary pole and a coordinating teacher, with a base
 * class for structure and a derived class for queries. The base receives the pole and teacher
 * tables, sets up the indexes and overrides the two declaration methods. The derived class
 * inherits its constructor and adds no state, so its methods rely wholly on the base's indexes and
 * tables.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// A teacher who coordinates a disciplinary pole.
struct TypeRelationCoordinateurPoleDisciplinaire {
    // The row's own number, which the indexes point to; the list methods below return pole or
    // teacher numbers instead.
    uint32_t Ident;
    uint32_t NumeroPoleDisciplinaire; // one row per pole and teacher
    // Refers to the teacher table under another name: the reference on NumeroCoordinateur leads to
    // FProfesseurs.
    uint32_t NumeroCoordinateur;      // a teacher, never the empty one
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationCoordinateurPoleDisciplinaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroPoleDisciplinaire), TAV_CHAMP(NumeroCoordinateur))

class TXiRelationCoordinateurPoleDisciplinaire_Base
    : public TXiClientServeur<TypeRelationCoordinateurPoleDisciplinaire> {
    TAV_CLASSE_XI(TXiRelationCoordinateurPoleDisciplinaire_Base, TXiClientServeur_)
public:
    TXiRelationCoordinateurPoleDisciplinaire_Base(TXiPoleDisciplinaire &APoles,
                                                  TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    // Both tables are borrowed, so they must live longer than this one.
    TXiPoleDisciplinaire &FPoles;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationCoordinateurPoleDisciplinaire>;
    TIndex *FIndexPoleCoordinateur; // unique
    // Not unique in itself, but it holds the same two fields as the unique index, so no pair can
    // repeat here either.
    TIndex *FIndexCoordinateurPole;
};

class TXiRelationCoordinateurPoleDisciplinaire
    : public TXiRelationCoordinateurPoleDisciplinaire_Base {
    TAV_CLASSE_XI(TXiRelationCoordinateurPoleDisciplinaire,
                  TXiRelationCoordinateurPoleDisciplinaire_Base)
public:
    using TXiRelationCoordinateurPoleDisciplinaire_Base::
        TXiRelationCoordinateurPoleDisciplinaire_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t APole, uint32_t ACoordinateur) const;
    // The pole's teachers, ascending.
    TCardinalDynArray CoordinateursDePole(uint32_t APole) const;
    // The teacher's poles, ascending.
    TCardinalDynArray PolesDeCoordinateur(uint32_t ACoordinateur) const;
};
