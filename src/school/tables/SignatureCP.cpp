#include "school/tables/SignatureCP.h"

#include "core/comparaisons/Comparaisons.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiSignatureCP_Base::TXiSignatureCP_Base() : TXiClientServeur(u"TXiSignatureCP"_s) {
    // Labels that differ by case are two signatures, as the files of the other programs of
    // the family may hold them; the layer's text comparison would take them for one.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    // Asked only once rows come, when the descendant is complete.
    FIndexOrigine =
        CreerIndexAvecMode(AdapterModeIndex<TypeSignatureCP>([this](const TypeSignatureCP &A) {
                               return ModeIndexOrigineCreation(A);
                           }),
                           {u"OrigineCreation"_s});
}

TypeModeIndexation TXiSignatureCP::ModeIndexOrigineCreation(const TypeSignatureCP &ARecord) const {
    return ARecord.OrigineCreation == OCE_Pre_Principal ? TypeModeIndexation::modeUnique
                                                        : TypeModeIndexation::modeNonIndexe;
}

uint32_t TXiSignatureCP::NumeroDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeSignatureCP::Libelle, ALibelle);
}
