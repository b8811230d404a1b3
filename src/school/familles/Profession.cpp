/*
 * Stores professions and finds them by long label or by code. The label is a unique key, and a
 * clash on it is settled by renaming the row, whereas a code may be shared, so the lookup by code
 * has to deal with several answers.
 */
#include "school/familles/Profession.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiProfession_Base::TXiProfession_Base() : TXiClientServeur(u"TXiProfession"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

uint32_t TXiProfession::NumeroDeLibelleLong(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeProfession::LibelleLong, ALibelle);
}

TCardinalDynArray TXiProfession::ProfessionsDeCodeSconet(const QString &ACode) const {
    return NumerosDeChamp(*FIndexCodeSconet, &TypeProfession::CodeSconet, ACode);
}

uint32_t TXiProfession::NumeroDeCodeSconet(const QString &ACode) const {
    // Rows without a code share the empty one, so a single such row would otherwise pass for a
    // match.
    if (ACode.isEmpty()) return 0;
    const TCardinalDynArray numeros = ProfessionsDeCodeSconet(ACode);
    return numeros.size() == 1 ? numeros[0] : 0;
}

QString TXiProfession::GetLibelleLong(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeProfession::LibelleLong);
}

bool TXiProfession::ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) {
    if (AIndexRefusant != FIndexLibelleLong) return false;
    auto *r = static_cast<TypeProfession *>(ARecord);
    // Changes the caller's record in place.
    r->LibelleLong = TexteDedoublonne(r->LibelleLong);
    return true;
}
