/*
 * Carries the flags, stop mark and named reports of a verification run, and stores the reports
 * through a formatter. Options take their flags and report list at construction; the report
 * objects are shared, so what a check adds to a report found by name is seen by the caller that
 * attached it. The list report writes and reads its parent's part before its own numbers.
 */
#include "data/verification/OptionsVerification.h"

#include "core/serialisation/Formateur.h"
#include "data/tables/coeur/CustomXi.h"

// --- TRapportVerification ---

TRapportVerification::TRapportVerification(bool AAutoLiberer) : TObjetSerialisable(AAutoLiberer) {}

TRapportVerification::TRapportVerification(const QString &ANom)
    : TObjetSerialisable(true), FNom(ANom) {}

void TRapportVerification::Serialiser(IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(FNom);
}

void TRapportVerification::Deserialiser(IFormatter *AFormateur, TClass) {
    FNom = AFormateur->ReadString();
}

// --- TRapportVerificationListeNumeros ---

TRapportVerificationListeNumeros::TRapportVerificationListeNumeros(bool AAutoLiberer)
    : TRapportVerification(AAutoLiberer) {}

TRapportVerificationListeNumeros::TRapportVerificationListeNumeros(const QString &ANom,
                                                                   const TCustomXi *ATable)
    : TRapportVerification(ANom), FTable(ATable) {}

// Without a table nothing can be filtered, so the collected list comes back as it is, repeated
// numbers included.
TCardinalDynArray TRapportVerificationListeNumeros::NumerosExistants() const {
    return FTable ? FTable->NumerosExistants(FNumeros) : FNumeros;
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TRapportVerification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteCardinalArray(NumerosExistants());
}

// The list read replaces the current one, and FTable is left as it was.
void TRapportVerificationListeNumeros::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TRapportVerification::Deserialiser(AFormateur, AFormat);
    FNumeros = AFormateur->ReadCardinalArray();
}

// --- TImplOptionsVerification ---

TImplOptionsVerification::TImplOptionsVerification(
    uint8_t AFlags, const QList<TPtr<TRapportVerification>> &ARapports)
    : TObjetInterfacable(true), FFlags(AFlags), FRapports(ARapports) {
    // Attached reports switch the flag on by themselves: 0x01 with one report becomes 0x11.
    // GetRapport relies on it to skip the search.
    if (!FRapports.isEmpty()) FFlags |= cVerifRapportsNommes;
}

TPtr<TRapportVerification> TImplOptionsVerification::GetRapport(const QString &ANom) {
    if (!(FFlags & cVerifRapportsNommes)) return {};
    // Nil entries are skipped, and of two names equal but for case the first in the list wins.
    for (const TPtr<TRapportVerification> &r : FRapports)
        if (r && r->Nom().compare(ANom, Qt::CaseInsensitive) == 0) return r;
    return {};
}

// --- TOptionsVerificationArticle ---

TOptionsVerificationArticle::TOptionsVerificationArticle(IOptionsVerification *AOptions)
    : TImplOptionsVerification(AOptions ? AOptions->GetFlags() : 0,
                               AOptions ? AOptions->GetRapports()
                                        : QList<TPtr<TRapportVerification>>()) {}

void InitialiserVerification() {
    TRapportVerification::DeclarerMetaInfoClasse();
    TRapportVerificationListeNumeros::DeclarerMetaInfoClasse();
}
