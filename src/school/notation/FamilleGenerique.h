/*
 * Describes one family of comments and the table that stores them. The base class holds the
 * indexes and the reference to the teachers' table; the derived class adds the query, which relies
 * on the indexes made by the base constructor.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/notation/GenreFamilleGenerique.h"

#include <QString>
#include <cstdint>

class TXiProfesseur;

// A family of ready-made comments, a teacher's or (teacher 0) the whole school's.
struct TypeFamilleGenerique {
    uint32_t Ident;
    TypeGenreFamilleGenerique Genre;
    uint32_t NumeroProfesseur; // 0: the school's
    QString Libelle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeFamilleGenerique, TAV_CHAMP(Ident), TAV_CHAMP(Genre),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(Libelle))

class TXiFamilleGenerique_Base : public TXiClientServeur<TypeFamilleGenerique> {
    TAV_CLASSE_XI(TXiFamilleGenerique_Base, TXiClientServeur_)
public:
    explicit TXiFamilleGenerique_Base(TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    // Held by reference, so the teachers' table must outlive this one.
    TXiProfesseur &FProfesseurs;
    // Unique per kind and owner, case included.
    TIndexComparaison<TypeFamilleGenerique> *FIndexGenreLibelleProfesseur;
    // Not unique: one teacher's "Bilan" and "bilan" of the same kind share a key here, while the
    // unique index keeps them apart.
    TIndexComparaison<TypeFamilleGenerique> *FIndexGenreLibelleSansCasseProfesseur;
    TIndexComparaison<TypeFamilleGenerique> *FIndexProfesseur;
};

class TXiFamilleGenerique : public TXiFamilleGenerique_Base {
    TAV_CLASSE_XI(TXiFamilleGenerique, TXiFamilleGenerique_Base)
public:
    using TXiFamilleGenerique_Base::TXiFamilleGenerique_Base;

    // Teacher 0: the school's families.
    TCardinalDynArray FamillesDeProfesseur(uint32_t AProfesseur) const;
};
