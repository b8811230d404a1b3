/*
 * Sets up the indexes and the teacher reference of the table of generated teacher bases, and
 * answers which bases belong to a teacher through the plain teacher index.
 */
#include "school/echanges/BasesProfesseurs.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiBasesProfesseurs"_s), FProfesseurs(AProfesseurs) {
    // One teacher may have several rows for the same generation, provided their export dates
    // differ.
    FIndexProfesseurGenerationExport =
        CreerIndex(true, {u"NumeroProfesseur"_s, u"NoGeneration"_s,
                          u"InfosRecuperees[ExportBaseProfesseur].Date"_s});
    // Not unique, so several bases of a teacher can share an import date.
    FIndexProfesseurImport = CreerIndex(
        false, {u"NumeroProfesseur"_s, u"!InfosRecuperees[ImportBaseProfesseur].Date"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiBasesProfesseurs_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

TCardinalDynArray TXiBasesProfesseurs::BasesDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeBasesProfesseurs::NumeroProfesseur, AProfesseur);
}
