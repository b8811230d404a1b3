#include "school/stages/SujetDeStage.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSujetDeStage_Base::TXiSujetDeStage_Base() : TXiClientServeur(u"TXiSujetDeStage"_s) {
    // The exact key tells labels differing by case apart, which the layer's text comparison
    // would not.
    DefinirComparateurChamp(*this, u"Libelle"_s, ComparerTexteAvecCasse);
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexLibelleSansCasse = CreerIndex(false, {u"Libelle^"_s});
}

uint32_t TXiSujetDeStage::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
}
