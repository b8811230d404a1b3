/*
 * Links each division of a structure to a discipline and finds these lines from either side. One
 * unique index, ordered by structure, kind and rank, serves searches on one, two or all three
 * columns; a second one serves the discipline. The wider queries build on the narrower ones: a
 * subject's lines come from those of its structures, and lists of disciplines or structures are
 * read from the lines found. A discipline of 0 is a valid state that the filters take into
 * account.
 */
#include "school/cours/RelationDisciplineStructurePRV.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/StructurePRV.h"
#include "school/personnels/Discipline.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeDivision = TypeRelationDisciplineStructurePRV;

TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base(
    TXiDiscipline &ADisciplines, TXiStructurePRV &AStructures)
    : TXiClientServeur(u"TXiRelationDisciplineStructurePRV"_s), FDisciplines(ADisciplines),
      FStructures(AStructures) {
    // The column order matters: the searches by structure, and by structure and kind, compare only
    // the leading columns.
    FIndexStructureGenreIndice =
        CreerIndex(true, {u"NumeroStructure"_s, u"GenreStructure"_s, u"IndiceStructure"_s});
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    for (auto *i : {FIndexStructureGenreIndice, FIndexDiscipline})
        Referencements().ProposerIndex(*i);
}

void TXiRelationDisciplineStructurePRV_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument accepts 0 here, for a discipline not chosen yet, whereas the structure
    // below must be a real one.
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
    DeclarerReferencement({u"NumeroStructure"_s}, &FStructures, false);
}

uint32_t TXiRelationDisciplineStructurePRV::NumeroRelationDivision(uint32_t AStructure,
                                                                   TypeGenreStructure AGenre,
                                                                   uint32_t AIndice) const {
    // Fields are set by name because the record's order differs from the index's; those left at 0
    // are not part of the key.
    TypeDivision cle{};
    cle.NumeroStructure = AStructure;
    cle.GenreStructure = AGenre;
    cle.IndiceStructure = AIndice;
    return FIndexStructureGenreIndice->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::RelationsDeStructure(uint32_t AStructure) const {
    return NumerosDeChamp(*FIndexStructureGenreIndice, &TypeDivision::NumeroStructure, AStructure,
                          1);
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::RelationsDeDisciplinePRV(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeDivision::NumeroDiscipline, ADiscipline);
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::RelationsDeStructurePourDiscipline(uint32_t AStructure,
                                                                      uint32_t ADiscipline) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeStructure(AStructure)) {
        const uint32_t d = Get(n)->NumeroDiscipline;
        // Lines with disciplines 4, 0 and 7 give the first two when 4 is asked. Asking for 0
        // returns just the lines not chosen yet.
        if (d == ADiscipline || d == 0) r.append(n);
    }
    return r;
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::RelationsDeMatierePourDiscipline(uint32_t AMatiere,
                                                                    uint32_t ADiscipline) const {
    TCardinalDynArray r;
    // The lists are joined without sorting, so lines stay grouped by structure, in the order
    // StructuresDeMatiere gives. A subject without structures gives an empty list.
    for (const uint32_t s : FStructures.StructuresDeMatiere(AMatiere))
        r += RelationsDeStructurePourDiscipline(s, ADiscipline);
    return r;
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::RelationsDeStructureDeGenre(uint32_t AStructure,
                                                               TypeGenreStructure AGenre) const {
    TypeDivision cle{};
    cle.NumeroStructure = AStructure;
    cle.GenreStructure = AGenre;
    // The 2 limits the comparison to structure and kind; with 3, the rank left at 0 would be
    // compared too. Lines come out by rank.
    return FIndexStructureGenreIndice->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::DisciplinesDeStructureDeGenre(uint32_t AStructure,
                                                                 TypeGenreStructure AGenre) const {
    TCardinalDynArray r;
    // Nothing is merged or skipped, so the result has as many entries as there are lines:
    // disciplines 4, 4, 0 come back as 4, 4, 0, in rank order.
    for (const uint32_t n : RelationsDeStructureDeGenre(AStructure, AGenre))
        r.append(Get(n)->NumeroDiscipline);
    return r;
}

TCardinalDynArray
TXiRelationDisciplineStructurePRV::StructuresDeDisciplinePRV(uint32_t ADiscipline) const {
    TCardinalDynArray r;
    // Two divisions of structure 6 in the same discipline give 6 twice; a caller that needs
    // distinct structures must remove the repeats.
    for (const uint32_t n : RelationsDeDisciplinePRV(ADiscipline))
        r.append(Get(n)->NumeroStructure);
    return r;
}
