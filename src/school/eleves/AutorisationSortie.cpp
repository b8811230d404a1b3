#include "school/eleves/AutorisationSortie.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiAutorisationSortie_Base::TXiAutorisationSortie_Base()
    : TXiClientServeur(u"TXiAutorisationSortie"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
}

bool TXiAutorisationSortie::EstSupprimable(uint32_t ANumero) const {
    const TypeAutorisationSortie *r = Get(ANumero);
    return r && (r->OrigineCreation == OCASo_Utilisateur ||
                 r->OrigineCreation == OCASo_Pre_Etablissement);
}

uint32_t TXiAutorisationSortie::AutorisationPredefinie(
    TypeOrigineCreationAutorisationSortie AOrigine) const {
    if (AOrigine == OCASo_Utilisateur) return 0;
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

TCardinalDynArray TXiAutorisationSortie::AutorisationsUtilisateur() const {
    TCardinalDynArray r;
    for (const uint32_t n : *this)
        if (!FIndexOrigine->Contient(n)) r.append(n);
    return r;
}

QString TXiAutorisationSortie::GetLibelle(uint32_t AAutorisation) const {
    return ChampOu(Get(AAutorisation), &TypeAutorisationSortie::Libelle);
}

QString TXiAutorisationSortie::GetCode(uint32_t AAutorisation) const {
    return ChampOu(Get(AAutorisation), &TypeAutorisationSortie::Code);
}

QString TXiAutorisationSortie::GetDescriptif(uint32_t AAutorisation) const {
    return ChampOu(Get(AAutorisation), &TypeAutorisationSortie::Descriptif);
}

QString TXiAutorisationSortie::GetLibelles(const TCardinalDynArray &ANumeros) const {
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        [this](uint32_t n) { return GetLibelle(n); }, u", "_s, true);
}
