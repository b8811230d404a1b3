/*
 * Declares the link row between a subject and a forecast alignment, and the table that holds such
 * rows. The base class owns the set-up, with its indexes, references and forbidden value, while
 * the derived class adds the searches that use those indexes.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

// Forward declarations are enough because this header only uses references to the two tables; code
// that calls them must include their headers.
class TXiAlignementPrevisionnel;
class TXiMatiere;

// One subject held by one forecast alignment; a subject is linked once per alignment.
struct TypeAlignementMatierePrevisionnel {
    uint32_t Ident;
    uint32_t NumeroMatiere;
    uint32_t NumeroAlignementPrev;
};
// The .cpp names these fields as text when it creates indexes and references, so a renamed field
// must be changed there too, where the compiler will not point it out.
TAV_INFO_TYPE_ENREGISTREMENT(TypeAlignementMatierePrevisionnel, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroMatiere), TAV_CHAMP(NumeroAlignementPrev))

class TXiAlignementMatierePrevisionnel_Base
    : public TXiClientServeur<TypeAlignementMatierePrevisionnel> {
    TAV_CLASSE_XI(TXiAlignementMatierePrevisionnel_Base, TXiClientServeur_)
public:
    TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel &AAlignements,
                                          TXiMatiere &AMatieres);
    void DeclarerReferencements() override;
    // The empty subject.
    void DeclarerValeursInterdites() override;

protected:
    // Held by reference and not owned: both tables must outlive this one.
    TXiAlignementPrevisionnel &FAlignements;
    TXiMatiere &FMatieres;
    TIndexComparaison<TypeAlignementMatierePrevisionnel> *FIndexMatiereAlignement; // unique
    TIndexComparaison<TypeAlignementMatierePrevisionnel> *FIndexAlignementMatiere;
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
    TAV_CLASSE_XI(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)
public:
    using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;

    // Returns numbers of link rows, not of subjects; read NumeroMatiere from each row to get the
    // subject.
    TCardinalDynArray LiensDeAlignement(uint32_t AAlignement) const;
    TCardinalDynArray LiensDeMatiere(uint32_t AMatiere) const;
    // 0 when the subject is not linked to the alignment.
    uint32_t NumeroLien(uint32_t AMatiere, uint32_t AAlignement) const;
};
