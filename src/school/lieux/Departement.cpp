/*
 * Looks departments up by code, raw or normalised, and decides whether two of them can be taken
 * for the same one, which the comparison of contact details relies on.
 */
#include "school/lieux/Departement.h"

#include "core/socle/Locale.h"
#include "school/lieux/TexteRecherche.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDepartement_Base::TXiDepartement_Base() : TXiClientServeur(u"TXiDepartement"_s) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
}

uint32_t TXiDepartement::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeDepartement::Code, ACode);
}

QString TXiDepartement::NormaliserCodeDepartement(const QString &ACode) {
    if (ACode.isEmpty()) return ACode;
    const QString code = Majuscules(ACode.trimmed());
    bool entier = false;
    code.toInt(&entier);
    // Padding never truncates, so "1234" keeps its four characters.
    return entier ? code.rightJustified(3, u'0') : code;
}

uint32_t TXiDepartement::NumeroDeCodeNormalise(const QString &ACode) const {
    // Matches only codes stored in normalised form: "7" searches for "007".
    return NumeroDeCode(NormaliserCodeDepartement(ACode));
}

QString TXiDepartement::GetCode(uint32_t ADepartement) const {
    return ChampOu(Get(ADepartement), &TypeDepartement::Code);
}

bool TXiDepartement::DepartementsSimilaires(const TypeDepartement &A, const TypeDepartement &B) {
    // Containment lets "75" match "075".
    return TextesSimilaires(A.Libelle, B.Libelle, 50) &&
           (A.Code.isEmpty() || B.Code.isEmpty() || A.Code.contains(B.Code) ||
            B.Code.contains(A.Code));
}

bool TXiDepartement::DepartementsEquivalents(uint32_t A, uint32_t B) const {
    // Tested before any row is read, so equal numbers are equivalent even without a row.
    if (A == B) return true;
    const auto *a = Get(A);
    const auto *b = Get(B);
    return a && b && DepartementsSimilaires(*a, *b);
}
