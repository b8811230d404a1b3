/*
 * Declares a forecast alignment, made of a subject and a colour, and its table. The base class
 * sets up the subject index and reference; the derived class adds the search by subject and the
 * value meaning no colour.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/references/XiClientServeur.h"

#include <cstdint>

class TXiMatiere;

// A band of next year's teaching: the services it holds are taught at the same time.
struct TypeAlignementPrevisionnel {
    uint32_t Ident;
    // A subject set on the alignment itself, apart from those attached through
    // TypeAlignementMatierePrevisionnel rows.
    uint32_t NumeroMatiere;
    TColor Couleur;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeAlignementPrevisionnel, TAV_CHAMP(Ident), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(Couleur))

class TXiAlignementPrevisionnel_Base : public TXiClientServeur<TypeAlignementPrevisionnel> {
    TAV_CLASSE_XI(TXiAlignementPrevisionnel_Base, TXiClientServeur_)
public:
    explicit TXiAlignementPrevisionnel_Base(TXiMatiere &AMatieres);
    void DeclarerReferencements() override;

protected:
    // Not owned; the subject table must outlive this one.
    TXiMatiere &FMatieres;
    // Set in the constructor and read by AlignementsDeMatiere.
    TIndexComparaison<TypeAlignementPrevisionnel> *FIndexMatiere;
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
    TAV_CLASSE_XI(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)
public:
    using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;

    // The display library's "no colour".
    static constexpr TColor CouleurParDefaut() { return 0x1FFFFFFF; }

    TCardinalDynArray AlignementsDeMatiere(uint32_t AMatiere) const;
};
