#include "school/tables/CheckValue.h"

#include "core/serialisation/InfoType.h"

#include <QStringList>

#include <cstdint>
#include <cstring>

namespace {

int64_t LireOrdinal(const void *AValeur, const TInfoType &AInfo) {
    const bool signe = AInfo.Ordinal == TypeOrdinal::otSByte ||
                       AInfo.Ordinal == TypeOrdinal::otSWord ||
                       AInfo.Ordinal == TypeOrdinal::otSLong;
    switch (AInfo.Taille) {
    case 1: {
        uint8_t v;
        std::memcpy(&v, AValeur, 1);
        return signe ? int64_t(int8_t(v)) : int64_t(v);
    }
    case 2: {
        uint16_t v;
        std::memcpy(&v, AValeur, 2);
        return signe ? int64_t(int16_t(v)) : int64_t(v);
    }
    default: {
        uint32_t v;
        std::memcpy(&v, AValeur, 4);
        return signe ? int64_t(int32_t(v)) : int64_t(v);
    }
    }
}

bool OrdinalValide(int64_t AOrdinal, const TInfoType &AInfo) {
    return AOrdinal >= AInfo.Minimum && AOrdinal <= AInfo.Maximum;
}

QString NomOrdinal(int64_t AOrdinal, const TInfoType *AInfo) {
    if (AInfo && OrdinalValide(AOrdinal, *AInfo)) {
        const qsizetype i = qsizetype(AOrdinal - AInfo->Minimum);
        if (i < AInfo->NomsValeurs.size()) return AInfo->NomsValeurs[i];
    }
    return QString::number(AOrdinal);
}

// The members of a set value, ascending; bit e - 8 * (Minimum div 8) stands for e.
template <class F> void PourChaqueMembre(const void *AValeur, const TInfoType &AInfo, F &&AFaire) {
    const auto *octets = static_cast<const uint8_t *>(AValeur);
    const int64_t premier = (AInfo.Minimum / 8) * 8;
    for (int32_t bit = 0; bit < AInfo.Taille * 8; ++bit)
        if (octets[bit / 8] & (1u << (bit % 8))) AFaire(premier + bit);
}

} // namespace

bool EstValeurValide(const void *AValeur, const TInfoType *AInfo) {
    if (!AInfo || !AValeur) return true;
    if (AInfo->Kind == TypeKind::tkEnumeration)
        return OrdinalValide(LireOrdinal(AValeur, *AInfo), *AInfo);
    if (AInfo->Kind != TypeKind::tkSet) return true;
    // A member must name a value of the base enumeration (or lie in the integer range).
    const TInfoType &domaine = AInfo->Element ? *AInfo->Element : *AInfo;
    bool valide = true;
    PourChaqueMembre(AValeur, *AInfo, [&](int64_t AMembre) {
        if (!OrdinalValide(AMembre, domaine) || !OrdinalValide(AMembre, *AInfo)) valide = false;
    });
    return valide;
}

QString ValeurEnTexte(const void *AValeur, const TInfoType *AInfo) {
    if (AInfo && AValeur && AInfo->Kind == TypeKind::tkEnumeration)
        return NomOrdinal(LireOrdinal(AValeur, *AInfo), AInfo);
    if (AInfo && AValeur && AInfo->Kind == TypeKind::tkSet) {
        QStringList noms;
        PourChaqueMembre(AValeur, *AInfo, [&](int64_t AMembre) {
            noms.append(NomOrdinal(AMembre, AInfo->Element));
        });
        return u'[' + noms.join(QStringLiteral(", ")) + u']';
    }
    return QStringLiteral("Unknown type");
}
