/*
 * Keeps the alert models, with unique labels and at most one model per predefined origin. The
 * models made with the base are remembered in a separate set of numbers, filled through
 * AjouterArticleInitial, which alone decides whether a model may be deleted.
 */
#include "school/communication/ModeleAlerte.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;
using enum TypeOrigineCreationModeleAlerte;

TXiModeleAlerte_Base::TXiModeleAlerte_Base() : TXiClientServeur(u"TXiModeleAlerte"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // The lambda puts off the call to ModeIndexOrigine, which is pure virtual at this level, until
    // the index needs a row's mode.
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeModeleAlerte>(
                               [this](const TypeModeleAlerte &A) { return ModeIndexOrigine(A); }),
                           {u"OrigineCreation"_s});
}

TypeModeIndexation TXiModeleAlerte::ModeIndexOrigine(const TypeModeleAlerte &ARecord) const {
    // Relies on the enumeration's order: origins 1 to 5 are indexed as unique, while 0, a user's
    // model, stays out and may repeat.
    return ARecord.OrigineCreation >= OCMA_Pre_Incendie &&
                   ARecord.OrigineCreation <= OCMA_Pre_Defaut
               ? TypeModeIndexation::modeUnique
               : TypeModeIndexation::modeNonIndexe;
}

bool TXiModeleAlerte::EstSupprimable(uint32_t ANumero) const {
    return !FArticlesInitiaux.Contains(ANumero);
}

void TXiModeleAlerte::AjouterArticleInitial(uint32_t ANumero) {
    if (Get(ANumero)) FArticlesInitiaux.Add(ANumero);
}

QString TXiModeleAlerte::Libelle(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeModeleAlerte::Libelle);
}

QString TXiModeleAlerte::ContenuHtml(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeModeleAlerte::ContenuHtml);
}

TypeOrigineCreationModeleAlerte TXiModeleAlerte::OrigineCreation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeModeleAlerte::OrigineCreation, OCMA_Pre_Defaut);
}

uint32_t TXiModeleAlerte::NumeroModeleIncendie() const {
    for (const uint32_t n : TousLesNumeros())
        if (Get(n)->OrigineCreation == OCMA_Pre_Incendie) return n;
    return 0;
}
