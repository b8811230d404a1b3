/*
 * Holds the pupil statuses, finds them by long label, and protects those of the Italian
 * nomenclature from deletion and editing. Protection depends on the country of distribution and on
 * the label, not on the row number.
 */
#include "school/eleves/StatutEleve.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiStatutEleve_Base::TXiStatutEleve_Base() : TXiClientServeur(u"TXiStatutEleve"_s) {
    FIndexLibelleLong = CreerIndex(true, {u"LibelleLong"_s});
    FIndexCodeSconet = CreerIndex(false, {u"CodeSconet"_s});
    FIndexLibelleLongSansCasse = CreerIndex(false, {u"LibelleLong^"_s});
}

const std::array<QString, TXiStatutEleve::NombreStatutsPredefinis> &
TXiStatutEleve::LibellesStatutsPredefinis() {
    // Matched against the national files: never translated.
    static const std::array<QString, NombreStatutsPredefinis> libelles = {
        u"FREQUENTANTE IN ISTRUZIONE PARENTALE"_s,
        u"PROVENIENTE DA ESAME DI IDONEITA'"_s,
        u"FREQUENTANTE ALL'ESTERO PER BREVE PERIODO"_s,
        u"FREQUENTANTE ALL'ESTERO PER L'INTERO ANNO"_s,
        u"ITINERANTE"_s,
        u"TRATTENIMENTO"_s,
    };
    return libelles;
}

// EstModifiable delegates here, so a change to this rule also changes which statuses can be
// edited.
bool TXiStatutEleve::EstSupprimable(uint32_t ANumero) const {
    if (ANumero == 0) return false;
    const TPtr<IInformationApplication> information = ObtenirInformationApplication(*this);
    // The nomenclature binds only the Italian distribution, so the labels are not compared
    // elsewhere.
    if (!information || information->PaysDistribution() != ITALIE) return true;
    const QString libelle = GetLibelleLong(ANumero);
    for (const QString &l : LibellesStatutsPredefinis())
        if (libelle == l) return false;
    return true;
}

uint32_t TXiStatutEleve::NumeroParLibelleLong(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelleLong, &TypeStatutEleve::LibelleLong, ALibelle);
}

std::array<uint32_t, TXiStatutEleve::NombreStatutsPredefinis>
TXiStatutEleve::NumerosStatutsPredefinis() const {
    // Position i answers label i, so reordering the labels also reorders this result.
    std::array<uint32_t, NombreStatutsPredefinis> r{};
    for (int i = 0; i < NombreStatutsPredefinis; ++i)
        r[i] = NumeroParLibelleLong(LibellesStatutsPredefinis()[i]);
    return r;
}

QString TXiStatutEleve::GetLibelleLong(uint32_t AStatut) const {
    return ChampOu(Get(AStatut), &TypeStatutEleve::LibelleLong);
}
