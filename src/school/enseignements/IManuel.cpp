/*
 * Stores teachers' digital textbooks and lists those of a given teacher through an index on the
 * teacher number.
 */
#include "school/enseignements/IManuel.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiIManuel_Base::TXiIManuel_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiIManuel"_s), FProfesseurs(AProfesseurs) {
    // Not unique, since one teacher may have several textbooks.
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiIManuel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The false goes with the record's rule that the teacher is required.
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

TCardinalDynArray TXiIManuel::ManuelsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeIManuel::NumeroProfesseur, AProfesseur);
}
