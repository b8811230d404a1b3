/*
 * Declares the link record between a pole and a teacher, with its table split in two classes: a
 * base that holds the indexes and declares the constraints, and a derived class that adds const
 * lookups and no state.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// A teacher who belongs to a disciplinary pole.
struct TypeRelationProfPoleDisciplinaire {
    // NumeroRelation fills a key by position, so reordering these fields would put the teacher in
    // the pole's place.
    uint32_t Ident;
    uint32_t NumeroProf; // never the empty teacher
    uint32_t NumeroPole; // one row per pole and teacher
};
// The constructor and the declarations name these fields in strings, so a renamed field must be
// renamed there too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfPoleDisciplinaire, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProf), TAV_CHAMP(NumeroPole))

class TXiRelationProfPoleDisciplinaire_Base
    : public TXiClientServeur<TypeRelationProfPoleDisciplinaire> {
    TAV_CLASSE_XI(TXiRelationProfPoleDisciplinaire_Base, TXiClientServeur_)
public:
    TXiRelationProfPoleDisciplinaire_Base(TXiPoleDisciplinaire &APoles,
                                          TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;
    // The empty teacher, read at each call.
    void DeclarerValeursInterdites() override;

protected:
    // Held by reference: both tables must outlive this one.
    TXiPoleDisciplinaire &FPoles;
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeRelationProfPoleDisciplinaire>;
    TIndex *FIndexPoleProf; // unique
    // Teacher first, then pole; the pair is already kept unique by the other index.
    TIndex *FIndexProfPole;
};

class TXiRelationProfPoleDisciplinaire : public TXiRelationProfPoleDisciplinaire_Base {
    TAV_CLASSE_XI(TXiRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire_Base)
public:
    using TXiRelationProfPoleDisciplinaire_Base::TXiRelationProfPoleDisciplinaire_Base;

    // 0 when none.
    uint32_t NumeroRelation(uint32_t APole, uint32_t AProf) const;
    // By teacher.
    TCardinalDynArray RelationsDePole(uint32_t APole) const;
    // By pole.
    TCardinalDynArray RelationsDeProfesseur(uint32_t AProf) const;
    // Ascending.
    TCardinalDynArray ProfesseursDePole(uint32_t APole) const;
};
