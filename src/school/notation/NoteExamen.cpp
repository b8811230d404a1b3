/*
 * Sets up the exam mark table with its three indexes and its links to pupils, meta-subjects and
 * grading periods. Each index must be created before it is proposed to Referencements, which takes
 * it by reference.
 */
#include "school/notation/NoteExamen.h"

#include "data/tables/references/Referencement.h"

using namespace Qt::StringLiterals;

TXiNoteExamen_Base::TXiNoteExamen_Base(TXiEleve &AEleves, TXiMetaMatiere &AMetaMatieres,
                                       TXiPeriodeNotation &APeriodesNotation)
    : TXiClientServeur(u"TXiNoteExamen"_s), FEleves(AEleves), FMetaMatieres(AMetaMatieres),
      FPeriodesNotation(APeriodesNotation) {
    FIndexEleveMetaMatiere = CreerIndex(true, {u"NumeroEleve"_s, u"NumeroMetaMatiere"_s});
    FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"_s});
    FIndexPeriodeNotation = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    Referencements().ProposerIndex(*FIndexEleveMetaMatiere);
    Referencements().ProposerIndex(*FIndexMetaMatiere);
    Referencements().ProposerIndex(*FIndexPeriodeNotation);
}

void TXiNoteExamen_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroMetaMatiere"_s}, &FMetaMatieres, false);
    // The period may be 0, so this link is declared with true, unlike the two required ones above.
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodesNotation, true);
}
