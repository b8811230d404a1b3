/*
 * Finds allowances by long label or by national code, each through its own unique index.
 * ModeIndexCodeSTS decides which rows enter the code index, and the search by code asks it the
 * same question.
 */
#include "school/personnels/Indemnite.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiIndemnite_Base::TXiIndemnite_Base() : TXiClientServeur(u"TXiIndemnite"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSTS =
        CreerIndexAvecMode(AdapterModeIndex<TypeIndemnite>(&ModeIndexCodeSTS), {u"CodeSTS"_s});
}

TypeModeIndexation TXiIndemnite_Base::ModeIndexCodeSTS(const TypeIndemnite &ARecord) {
    return ARecord.CodeSTS.isEmpty() ? TypeModeIndexation::modeNonIndexe
                                     : TypeModeIndexation::modeUnique;
}

uint32_t TXiIndemnite::NumeroIndemniteDeLibelle(const QString &ALibelleLong) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeIndemnite::LibelleLong, ALibelleLong);
}

uint32_t TXiIndemnite::NumeroIndemniteDeCode(const QString &ACodeSTS) const {
    TypeIndemnite cle{};
    cle.CodeSTS = ACodeSTS;
    // Using the index's own rule keeps the search in step with it: an empty code is not indexed,
    // so there is nothing to look for.
    if (ModeIndexCodeSTS(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexCodeSTS->NumeroDeCle(&cle);
}
