#include "school/familles/LienParente.h"

#include "data/tables/index/UtilRechercheArticle.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiLienParente_Base::TXiLienParente_Base() : TXiClientServeur(u"TXiLienParente"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

uint32_t TXiLienParente::NumeroDeLibelle(const QString &ALibelleLong) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeLienParente::LibelleLong, ALibelleLong);
}

uint32_t TXiLienParente::TrouverNumero(const QString &ALibelleLong,
                                       bool AIgnorerCasseEtAccents) const {
    TypeLienParente cle{};
    cle.LibelleLong = ALibelleLong;
    return TUtilRechercheArticle<TypeLienParente>::TrouverNumeroDIndex(
        cle, *FIndexLibelleLong, *FIndexLibelleLongSansCasse, AIgnorerCasseEtAccents);
}

uint32_t TXiLienParente::NumeroDeCodeSconet(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCodeSconet, &TypeLienParente::CodeSconet, ACode);
}

TCardinalDynArray TXiLienParente::LiensDeCodeSconet(const QString &ACode) const {
    return NumerosDeChamp(*FIndexCodeSconet, &TypeLienParente::CodeSconet, ACode);
}
