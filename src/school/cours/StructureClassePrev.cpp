/*
 * Implements the table of forecast class structures: it builds the discipline index, declares the
 * link to the discipline table, and answers lookups by discipline or by structure. New records
 * start with marker values for the figures still to be counted.
 */
#include "school/cours/StructureClassePrev.h"

#include "data/tables/references/Referencement.h"
#include "school/personnels/Discipline.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiStructureClassePrev_Base::TXiStructureClassePrev_Base(TXiDiscipline &ADisciplines)
    : TXiClientServeur(u"TXiStructureClassePrev"_s), FDisciplines(ADisciplines) {
    // Not unique, since several structures may share a discipline.
    FIndexDiscipline = CreerIndex(false, {u"NumeroDiscipline"_s});
    Referencements().ProposerIndex(*FIndexDiscipline);
}

void TXiStructureClassePrev_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The true goes with a link that may stay 0, meaning no discipline.
    DeclarerReferencement({u"NumeroDiscipline"_s}, &FDisciplines, true);
}

void TXiStructureClassePrev::ValeursParDefautDe(TypeStructureClassePrev &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.Effectif = -1;
    // Wraps to 4294967195 in the unsigned field, so test for the marker before adding or comparing
    // counts.
    ARecord.NombreStructures = uint32_t(-101);
}

TCardinalDynArray
TXiStructureClassePrev::StructuresClassePrevDeDiscipline(uint32_t ADiscipline) const {
    return NumerosDeChamp(*FIndexDiscipline, &TypeStructureClassePrev::NumeroDiscipline,
                          ADiscipline);
}

bool TXiStructureClassePrev::EstDedoubleeOuReduite(uint32_t AStructure) const {
    const TypeStructureClassePrev *s = Get(AStructure);
    return s && s->GenreDuree != gdpClasse;
}

uint32_t TXiStructureClassePrev::DisciplineDeStructureClassePrev(uint32_t AStructure) const {
    return ChampOu(Get(AStructure), &TypeStructureClassePrev::NumeroDiscipline);
}
