#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cours/GenreStructure.h"

#include <cstdint>

class TXiDiscipline;
class TXiStructurePRV;

// The teaching discipline of one division of a forecast structure: the IndiceStructure-th
// division of its kind.
struct TypeRelationDisciplineStructurePRV {
    uint32_t Ident;
    uint32_t NumeroStructure;
    uint32_t IndiceStructure;
    uint32_t NumeroDiscipline; // 0 = not chosen
    TypeGenreStructure GenreStructure;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationDisciplineStructurePRV, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroStructure), TAV_CHAMP(IndiceStructure),
                             TAV_CHAMP(NumeroDiscipline), TAV_CHAMP(GenreStructure))

class TXiRelationDisciplineStructurePRV_Base
    : public TXiClientServeur<TypeRelationDisciplineStructurePRV> {
    TAV_CLASSE_XI(TXiRelationDisciplineStructurePRV_Base, TXiClientServeur_)
public:
    TXiRelationDisciplineStructurePRV_Base(TXiDiscipline &ADisciplines,
                                           TXiStructurePRV &AStructures);
    void DeclarerReferencements() override;

protected:
    TXiDiscipline &FDisciplines;
    TXiStructurePRV &FStructures;
    // Unique: one line per division.
    TIndexComparaison<TypeRelationDisciplineStructurePRV> *FIndexStructureGenreIndice;
    TIndexComparaison<TypeRelationDisciplineStructurePRV> *FIndexDiscipline;
};

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
    TAV_CLASSE_XI(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)
public:
    using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

    uint32_t NumeroRelationDivision(uint32_t AStructure, TypeGenreStructure AGenre,
                                    uint32_t AIndice) const;
    // By kind, then rank.
    TCardinalDynArray RelationsDeStructure(uint32_t AStructure) const;
    TCardinalDynArray RelationsDeDisciplinePRV(uint32_t ADiscipline) const;
    // The lines of that discipline together with those whose discipline is not chosen.
    TCardinalDynArray RelationsDeStructurePourDiscipline(uint32_t AStructure,
                                                         uint32_t ADiscipline) const;
    // RelationsDeStructurePourDiscipline of each structure of the subject, in turn.
    TCardinalDynArray RelationsDeMatierePourDiscipline(uint32_t AMatiere,
                                                       uint32_t ADiscipline) const;
    TCardinalDynArray RelationsDeStructureDeGenre(uint32_t AStructure,
                                                  TypeGenreStructure AGenre) const;
    // One discipline per line of that kind, 0 for a discipline not chosen.
    TCardinalDynArray DisciplinesDeStructureDeGenre(uint32_t AStructure,
                                                    TypeGenreStructure AGenre) const;
    // One structure per line of the discipline: a structure may repeat.
    TCardinalDynArray StructuresDeDisciplinePRV(uint32_t ADiscipline) const;
};
