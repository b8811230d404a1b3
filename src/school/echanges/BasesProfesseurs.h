/*
 * Declares the record of a base generated for a teacher and the table that stores such records.
 * The base class owns the setup, with the indexes and the link to the teacher table, while the
 * derived class adds the lookup that callers use.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/echanges/TableauInfosRecuperees.h"
#include "school/echanges/VecteurBaseProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <cstdint>

// One base generated for a teacher, and what went out in it and came back.
struct TypeBasesProfesseurs {
    uint32_t Ident;
    uint32_t NumeroProfesseur; // never 0
    // Part of the unique key, together with the teacher and the export date.
    uint32_t NoGeneration;
    TypeVecteurBaseProfesseur Vecteur;
    TypeTableauInfosRecuperees InfosRecuperees;
};
// The indexes name these fields by text, so renaming one means changing those strings too.
// InfosRecuperees is declared as indexed by TypeGenreImportExport, which the paths such as
// InfosRecuperees[ExportBaseProfesseur].Date rely on.
TAV_INFO_TYPE_ENREGISTREMENT(TypeBasesProfesseurs, TAV_CHAMP(Ident), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(NoGeneration), TAV_CHAMP(Vecteur),
                             TAV_CHAMP_INDEXE(InfosRecuperees, TypeGenreImportExport))

class TXiBasesProfesseurs_Base : public TXiClientServeur<TypeBasesProfesseurs> {
    TAV_CLASSE_XI(TXiBasesProfesseurs_Base, TXiClientServeur_)
public:
    explicit TXiBasesProfesseurs_Base(TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so the teacher table must outlive this one.
    TXiProfesseur &FProfesseurs;
    using TIndex = TIndexComparaison<TypeBasesProfesseurs>;
    TIndex *FIndexProfesseurGenerationExport; // unique
    TIndex *FIndexProfesseurImport;           // latest import back first
    TIndex *FIndexProfesseur;
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
    TAV_CLASSE_XI(TXiBasesProfesseurs, TXiBasesProfesseurs_Base)
public:
    using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;

    TCardinalDynArray BasesDeProfesseur(uint32_t AProfesseur) const;
};
