/*
 * Keeps course contents indexed by category, so that a category's contents can be looked up
 * directly and single fields read by content number.
 */
#include "school/cahierdetextes/ContenuDeCours.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiContenuDeCours_Base::TXiContenuDeCours_Base(TXiCategorieCahierDeTexte &ACategories)
    : TXiClientServeur(u"TXiContenuDeCours"_s), FCategories(ACategories) {
    FIndexCategorie = CreerIndex(false, {u"NumeroCategorie"_s});
    Referencements().ProposerIndex(*FIndexCategorie);
}

void TXiContenuDeCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The true marks the link as optional: NumeroCategorie may be 0, for a content without
    // category.
    DeclarerReferencement({u"NumeroCategorie"_s}, &FCategories, true);
}

TCardinalDynArray TXiContenuDeCours::NumerosDeCategorie(uint32_t ACategorie) const {
    return NumerosDeChamp(*FIndexCategorie, &TypeContenuDeCours::NumeroCategorie, ACategorie);
}

// Gives 0 both for an absent content and for one without a category.
uint32_t TXiContenuDeCours::GetNumeroCategorie(uint32_t AContenu) const {
    return ChampOu(Get(AContenu), &TypeContenuDeCours::NumeroCategorie);
}

QString TXiContenuDeCours::GetTitre(uint32_t AContenu) const {
    return ChampOu(Get(AContenu), &TypeContenuDeCours::Titre);
}

QString TXiContenuDeCours::GetLibelle(uint32_t AContenu) const {
    return ChampOu(Get(AContenu), &TypeContenuDeCours::Libelle);
}
