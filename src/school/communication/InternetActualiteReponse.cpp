#include "school/communication/InternetActualiteReponse.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInternetActualiteReponse_Base::TXiInternetActualiteReponse_Base(
    TXiInternetActualiteContenu &AContenus, TXiInternetRelationActualitePublicIndividu &APublics)
    : TXiClientServeur(u"TXiInternetActualiteReponse"_s), FContenus(AContenus), FPublics(APublics) {
    FIndexContenu = CreerIndex(true, {u"NumeroInternetActualiteContenu"_s,
                                      u"NumeroInternetRelationActualitePublicIndividu"_s});
    FIndexPublic = CreerIndex(false, {u"NumeroInternetRelationActualitePublicIndividu"_s});
    Referencements().ProposerIndex(*FIndexContenu);
    Referencements().ProposerIndex(*FIndexPublic);
}

void TXiInternetActualiteReponse_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroInternetActualiteContenu"_s}, &FContenus, false);
    DeclarerReferencement({u"NumeroInternetRelationActualitePublicIndividu"_s}, &FPublics, false);
}

uint32_t TXiInternetActualiteReponse::NumeroReponse(uint32_t AContenu, uint32_t APublic) const {
    TypeInternetActualiteReponse cle{};
    cle.NumeroInternetActualiteContenu = AContenu;
    cle.NumeroInternetRelationActualitePublicIndividu = APublic;
    return FIndexContenu->NumeroDeCle(&cle);
}

TCardinalDynArray TXiInternetActualiteReponse::ReponsesDeContenu(uint32_t AContenu) const {
    return NumerosDeChamp(
        *FIndexContenu, &TypeInternetActualiteReponse::NumeroInternetActualiteContenu, AContenu, 1);
}

TCardinalDynArray TXiInternetActualiteReponse::ReponsesDePublic(uint32_t APublic) const {
    return NumerosDeChamp(
        *FIndexPublic, &TypeInternetActualiteReponse::NumeroInternetRelationActualitePublicIndividu,
        APublic);
}
