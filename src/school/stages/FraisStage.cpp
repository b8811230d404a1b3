/*
 * Stores what each internship costs, with one row per pair of internship and kind of cost. The
 * unique index on that pair serves both the exact lookup and the list of one internship's costs,
 * while a second index lists a kind's costs by descending amount.
 */
#include "school/stages/FraisStage.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFraisStage_Base::TXiFraisStage_Base(TXiDevise &ADevises, TXiNatureFrais &ANatures,
                                       TXiStage &AStages)
    : TXiClientServeur(u"TXiFraisStage"_s), FDevises(ADevises), FNatures(ANatures),
      FStages(AStages) {
    FIndexStageNature = CreerIndex(true, {u"NumeroStage"_s, u"NumeroNatureFrais"_s});
    FIndexNatureMontantDecroissant = CreerIndex(false, {u"NumeroNatureFrais"_s, u"!Montant"_s});
    FIndexDevise = CreerIndex(false, {u"NumeroDevise"_s});
    // Each of these indexes leads with one of the three columns declared as references below.
    for (auto *index : {FIndexStageNature, FIndexNatureMontantDecroissant, FIndexDevise})
        Referencements().ProposerIndex(*index);
}

void TXiFraisStage_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument is true for the currency, the one reference here that may be 0.
    DeclarerReferencement({u"NumeroDevise"_s}, &FDevises, true);
    DeclarerReferencement({u"NumeroNatureFrais"_s}, &FNatures, false);
    DeclarerReferencement({u"NumeroStage"_s}, &FStages, false);
}

uint32_t TXiFraisStage::NumeroFraisDeStageEtNature(uint32_t AStage, uint32_t ANature) const {
    TypeFraisStage cle{};
    cle.NumeroStage = AStage;
    cle.NumeroNatureFrais = ANature;
    // Without a column count the search uses the full key, internship and kind together.
    return FIndexStageNature->NumeroDeCle(&cle);
}

TCardinalDynArray TXiFraisStage::NumerosFraisDeNature(uint32_t ANature) const {
    return NumerosDeChamp(*FIndexNatureMontantDecroissant, &TypeFraisStage::NumeroNatureFrais,
                          ANature, 1);
}

TCardinalDynArray TXiFraisStage::NumerosFraisDeStage(uint32_t AStage) const {
    return NumerosDeChamp(*FIndexStageNature, &TypeFraisStage::NumeroStage, AStage, 1);
}
