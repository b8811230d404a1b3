/*
 * Stores the forecast alignments and finds those of a given subject through an index on that
 * field.
 */
#include "school/cours/AlignementPrevisionnel.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base(TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiAlignementPrevisionnel"_s), FMatieres(AMatieres) {
    // Not unique, as several alignments may carry the same subject.
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiAlignementPrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
}

// Returns the numbers of the alignments themselves, not of their links to subjects.
TCardinalDynArray TXiAlignementPrevisionnel::AlignementsDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiere, &TypeAlignementPrevisionnel::NumeroMatiere, AMatiere);
}
