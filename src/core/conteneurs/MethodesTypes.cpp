/*
 * Implements the stored form and type registration of five value types, plus the comparison of
 * strings. Each Serialiser must stay paired with the Deserialiser of its class, both using the
 * same formatter primitive, or values already stored can no longer be read. The TClass argument is
 * ignored throughout, as these types have a single stored form. Registration ties a GUID to a main
 * name and, for some types, to further names.
 */
#include "core/conteneurs/MethodesTypes.h"

#include "core/serialisation/Formateur.h"
#include "core/socle/Locale.h"

int8_t TMethodesString::Comparer(const QString &A, const QString &B, uint32_t AMode) {
    const int8_t r = int8_t(ComparerTexteLocale(A, B, OptionComparaisonSansCasse));
    // Only mode 1 reverses; other modes keep the locale's order. Equal strings give 0 in both, so
    // reversing never separates them.
    return AMode == 1 ? int8_t(-r) : r;
}

void TMethodesString::Serialiser(const QString &AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(AValeur);
}

// Same stored form as the overload that returns the string; this one replaces the caller's string
// in place.
void TMethodesString::Deserialiser(QString &AValeur, IFormatter *AFormateur, TClass) {
    AValeur = AFormateur->ReadString();
}

QString TMethodesString::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadString();
}

TPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeString, QStringLiteral("STRING"));
}

// Uses the unsigned primitive because values above 2147483647, such as 4000000000, do not fit a
// signed Integer.
void TMethodesCardinal::Serialiser(uint32_t AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongWord(AValeur);
}

uint32_t TMethodesCardinal::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadLongWord();
}

TPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
    // The braces list the further names given along with the main one.
    return TSingletonMetaInfo::GetMetaInfo(
        GUID_TypeCardinal, QStringLiteral("CARDINAL"),
        {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}

void TMethodesInteger::Serialiser(int32_t AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteInteger(AValeur);
}

int32_t TMethodesInteger::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadInteger();
}

TPtr<IMetaInfo> TMethodesInteger::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeInteger, QStringLiteral("INTEGER"),
                                           {QStringLiteral("LONGINT")});
}

void TMethodesBooleen::Serialiser(bool AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteBoolean(AValeur);
}

bool TMethodesBooleen::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadBoolean();
}

TPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeBooleen, QStringLiteral("BOOLEAN"));
}

// Has its own 64-bit primitive, since WriteInteger takes 32-bit values elsewhere here and would
// lose the high half.
void TMethodesInt64::Serialiser(int64_t AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteInt64(AValeur);
}

int64_t TMethodesInt64::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadInt64();
}

TPtr<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeInt64, QStringLiteral("INT64"));
}
