/*
 * Describes a structure record and the table holding it, split into a base class that owns the
 * wiring (discipline table, index, reference declaration) and a derived class that adds default
 * values and queries. The derived queries rely on the index created by the base constructor.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/previsionnel/GenreDureePrev.h"

#include <cstdint>

class TXiDiscipline;

// A structure of forecast classes: forecast services of one discipline grouped together.
struct TypeStructureClassePrev {
    uint32_t Ident;
    uint32_t NumeroDiscipline; // 0 = none
    int32_t Effectif;          // -1 until counted
    // Any value but gdpClasse makes EstDedoubleeOuReduite true.
    TypeGenreDureePrev GenreDuree;
    uint32_t NombreStructures; // 0xFFFFFF9B (-101) until counted
};
// Keep this list in step with the struct; a field added above needs its TAV_CHAMP here.
TAV_INFO_TYPE_ENREGISTREMENT(TypeStructureClassePrev, TAV_CHAMP(Ident), TAV_CHAMP(NumeroDiscipline),
                             TAV_CHAMP(Effectif), TAV_CHAMP(GenreDuree),
                             TAV_CHAMP(NombreStructures))

class TXiStructureClassePrev_Base : public TXiClientServeur<TypeStructureClassePrev> {
    TAV_CLASSE_XI(TXiStructureClassePrev_Base, TXiClientServeur_)
public:
    explicit TXiStructureClassePrev_Base(TXiDiscipline &ADisciplines);
    void DeclarerReferencements() override;

protected:
    // Held by reference, so the discipline table must outlive this one.
    TXiDiscipline &FDisciplines;
    // Set by the base constructor and read by StructuresClassePrevDeDiscipline.
    TIndexComparaison<TypeStructureClassePrev> *FIndexDiscipline;
};

class TXiStructureClassePrev : public TXiStructureClassePrev_Base {
    TAV_CLASSE_XI(TXiStructureClassePrev, TXiStructureClassePrev_Base)
public:
    using TXiStructureClassePrev_Base::TXiStructureClassePrev_Base;

    // Headcount and count not yet computed.
    void ValeursParDefautDe(TypeStructureClassePrev &ARecord) const override;

    TCardinalDynArray StructuresClassePrevDeDiscipline(uint32_t ADiscipline) const;
    // False for a missing structure.
    bool EstDedoubleeOuReduite(uint32_t AStructure) const;
    uint32_t DisciplineDeStructureClassePrev(uint32_t AStructure) const;
};
