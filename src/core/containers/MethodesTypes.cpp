/*
 * Supplies the element operations that the string and cardinal arrays call through their method
 * class: comparing, writing, reading and describing the type. Writing and reading use paired
 * formatter calls, so the two sides must change together.
 */
#include "core/containers/MethodesTypes.h"

#include "core/serialisation/Formateur.h"
#include "core/text/Locale.h"

int8_t TMethodesString::Comparer(const QString &A, const QString &B, uint32_t AMode) {
    // The array searches accept just -1, 0 and 1, and stop at any other result.
    const int8_t r = int8_t(ComparerTexteLocale(A, B, OptionComparaisonSansCasse));
    // Mode 1 turns -1 into 1 and 1 into -1; 0 stays 0, so equality is the same in both directions.
    return AMode == 1 ? int8_t(-r) : r;
}

void TMethodesString::Serialiser(const QString &AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteString(AValeur);
}

void TMethodesString::Deserialiser(QString &AValeur, IFormatter *AFormateur, TClass) {
    AValeur = AFormateur->ReadString();
}

QString TMethodesString::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadString();
}

TPtr<IMetaInfo> TMethodesString::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(GUID_TypeString, QStringLiteral("STRING"));
}

void TMethodesCardinal::Serialiser(uint32_t AValeur, IFormatter *AFormateur, TClass) {
    AFormateur->WriteLongWord(AValeur);
}

uint32_t TMethodesCardinal::Deserialiser(IFormatter *AFormateur, TClass) {
    return AFormateur->ReadLongWord();
}

TPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(
        GUID_TypeCardinal, QStringLiteral("CARDINAL"),
        {QStringLiteral("LONGWORD"), QStringLiteral("LONGCARD"), QStringLiteral("UINT32")});
}
