/*
 * Defines the record of a teacher's figures for a meta-subject at a level, and the table that
 * stores it, split into two classes. The base class holds the links to the three referenced tables
 * and the indexes; the derived class adds look-ups through them. The indexes are created in the
 * base constructor, so the look-ups need no set-up call of their own.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Niveau.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Coefficient.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Note.h"

#include <cstdint>

// A teacher's figures for a meta-subject at a level: the reference of the hyper-notes.
struct TypeRelationProfMetaMatiere {
    uint32_t Ident;
    uint32_t NumeroProfesseur;  // required
    uint32_t NumeroMetaMatiere; // required
    uint32_t NumeroNiveau;      // required
    // A TypeNote may hold an annotation instead of a number; for a numeric mark, CalculerHyperNote
    // answers its centre when the reference or the deviation it needs is not a number.
    TypeNote Moyennes;
    TypeNote EcartsSup;
    TypeNote EcartsInf;
    TypeCoefficient Coefficients;
};
// The source file names the key fields by text in CreerIndex and DeclarerReferencement, so
// renaming one here means changing those strings too.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationProfMetaMatiere, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroMetaMatiere),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(Moyennes), TAV_CHAMP(EcartsSup),
                             TAV_CHAMP(EcartsInf), TAV_CHAMP(Coefficients))

class TXiRelationProfMetaMatiere_Base : public TXiClientServeur<TypeRelationProfMetaMatiere> {
    TAV_CLASSE_XI(TXiRelationProfMetaMatiere_Base, TXiClientServeur_)
public:
    TXiRelationProfMetaMatiere_Base(TXiMetaMatiere &AMetaMatieres, TXiNiveau &ANiveaux,
                                    TXiProfesseur &AProfesseurs);

    void DeclarerReferencements() override;

protected:
    // Held by reference, not copied: the three tables must outlive this one.
    TXiMetaMatiere &FMetaMatieres;
    TXiNiveau &FNiveaux;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeRelationProfMetaMatiere> *FIndexMetaNiveauProf; // unique
    TIndexComparaison<TypeRelationProfMetaMatiere> *FIndexMetaProfNiveau;
    TIndexComparaison<TypeRelationProfMetaMatiere> *FIndexNiveauProfMeta;
    TIndexComparaison<TypeRelationProfMetaMatiere> *FIndexProfMeta;
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
    TAV_CLASSE_XI(TXiRelationProfMetaMatiere, TXiRelationProfMetaMatiere_Base)
public:
    using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;

    uint32_t NumeroDeCle(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur) const;
    // In index order.
    TCardinalDynArray RelationsDeMetaMatiere(uint32_t AMetaMatiere) const;
    // By teacher, then by meta-subject.
    TCardinalDynArray RelationsDuNiveau(uint32_t ANiveau) const;
    TCardinalDynArray RelationsDuProfesseur(uint32_t AProfesseur) const;
};
