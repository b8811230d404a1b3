#include "school/communication/InternetCategorie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {
bool EstOriginePredefinie(TypeOrigineCreationInternetCategorie AOrigine) {
    return AOrigine >= OCIC_Pre_Sorties && AOrigine <= OCIC_Pre_Divers;
}
} // namespace

TXiInternetCategorie_Base::TXiInternetCategorie_Base()
    : TXiClientServeur(u"TXiInternetCategorie"_s) {
    FIndexNom = CreerIndex(true, {u"Nom"_s});
    FIndexOrigine = CreerIndexAvecMode(
        AdapterModeIndex<TypeInternetCategorie>(
            [this](const TypeInternetCategorie &A) { return ModeIndexOrigine(A); }),
        {u"OrigineCreation"_s});
}

TypeModeIndexation
TXiInternetCategorie::ModeIndexOrigine(const TypeInternetCategorie &ARecord) const {
    return EstOriginePredefinie(ARecord.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                         : TypeModeIndexation::modeNonIndexe;
}

bool TXiInternetCategorie::EstPredefinieOuAbsente(uint32_t ANumero) const {
    const TypeInternetCategorie *c = Get(ANumero);
    return !c || EstOriginePredefinie(c->OrigineCreation);
}

bool TXiInternetCategorie::EstModifiable(uint32_t ANumero) const {
    return !EstPredefinieOuAbsente(ANumero) && TXiInternetCategorie_Base::EstModifiable(ANumero);
}

bool TXiInternetCategorie::EstSupprimable(uint32_t ANumero) const {
    return !EstPredefinieOuAbsente(ANumero) && TXiInternetCategorie_Base::EstSupprimable(ANumero);
}

uint32_t TXiInternetCategorie::NumeroCategorieDeNom(const QString &ANom) const {
    return NumeroDeChamp(*FIndexNom, &TypeInternetCategorie::Nom, ANom);
}

uint32_t TXiInternetCategorie::NumeroCategoriePredefinie(
    TypeOrigineCreationInternetCategorie AOrigine) const {
    // The table's own mode decides, so that the user's origin never reaches the search.
    TypeInternetCategorie cle{};
    cle.OrigineCreation = AOrigine;
    if (ModeIndexOrigine(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexOrigine->NumeroDeCle(&cle);
}

QString TXiInternetCategorie::Nom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeInternetCategorie::Nom);
}
