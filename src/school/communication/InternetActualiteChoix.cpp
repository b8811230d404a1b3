#include "school/communication/InternetActualiteChoix.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetActualiteChoix_Base::TXiInternetActualiteChoix_Base(
    TXiInternetActualiteContenu &AContenus)
    : TXiClientServeur(u"TXiInternetActualiteChoix"_s), FContenus(AContenus) {
    FIndexContenuTexte = CreerIndex(true, {u"NumeroInternetActualiteContenu"_s, u"Texte"_s});
    FIndexContenuRang = CreerIndex(true, {u"NumeroInternetActualiteContenu"_s, u"Rang"_s});
    for (auto *index : {FIndexContenuTexte, FIndexContenuRang})
        Referencements().ProposerIndex(*index);
}

void TXiInternetActualiteChoix_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroInternetActualiteContenu"_s}, &FContenus, false);
}

TCardinalDynArray TXiInternetActualiteChoix::ChoixDuContenu(uint32_t AContenu) const {
    return NumerosDeChamp(*FIndexContenuRang,
                          &TypeInternetActualiteChoix::NumeroInternetActualiteContenu, AContenu, 1);
}
