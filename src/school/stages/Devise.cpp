/*
 * Looks currencies up by their code through a unique index, the euro being the lookup of the fixed
 * code "EUR".
 */
#include "school/stages/Devise.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDevise_Base::TXiDevise_Base() : TXiClientServeur(u"TXiDevise"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
    FIndexLibelleCode = CreerIndex(false, {u"Libelle"_s, u"Code"_s});
}

uint32_t TXiDevise::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeDevise::Code, ACode);
}

uint32_t TXiDevise::NumeroEuro() const { return NumeroDeCode(u"EUR"_s); }
