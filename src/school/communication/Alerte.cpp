/*
 * Builds the alert table's two indexes, declares its link to the models table and answers
 * questions about one alert or about the whole table.
 */
#include "school/communication/Alerte.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAlerte_Base::TXiAlerte_Base(TXiModeleAlerte &AModeles)
    : TXiClientServeur(u"TXiAlerte"_s), FModeles(AModeles) {
    FIndexCloturee = CreerIndex(false, {u"Cloturee"_s});
    FIndexModele = CreerIndex(false, {u"NumeroModele"_s});
    Referencements().ProposerIndex(*FIndexModele);
}

void TXiAlerte_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true because NumeroModele may be 0, for an alert without a model.
    DeclarerReferencement({u"NumeroModele"_s}, &FModeles, true);
}

bool TXiAlerte::EstCloturee(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAlerte::Cloturee);
}

bool TXiAlerte::EstExercice(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAlerte::Exercice);
}

uint32_t TXiAlerte::NumeroModele(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAlerte::NumeroModele);
}

bool TXiAlerte::AlerteEnCours() const {
    // Searches the index on Cloturee for the value false; 0 means no such row was found.
    return NumeroDeChamp(*FIndexCloturee, &TypeAlerte::Cloturee, false) != 0;
}
