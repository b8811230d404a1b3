#include "core/types/InfosGlobales.h"

#include "core/comparaisons/Comparaisons.h"
#include "core/types/DeclarationsType.h"

TComparaisonAdresses TInfosGlobalesComparateurs::CalculerInfo(const TInfoType *AInfo,
                                                              int32_t ATaille) {
    if (!AInfo) return nullptr;
    if (AInfo->ComparateurDeclare) return AInfo->ComparateurDeclare;
    switch (AInfo->Kind) {
    case TypeKind::tkInteger: {
        // Signed integers compare as signed: -1 before 32767.
        const bool signe = AInfo->EstOrdinalSigne();
        switch (ATaille) {
        case 4: return signe ? &TBaseComparer::ComparerInteger : &TBaseComparer::ComparerCardinal;
        case 2: return signe ? &TBaseComparer::ComparerSmallInt : &TBaseComparer::ComparerWord;
        case 1: return signe ? &TBaseComparer::ComparerShortInt : &TBaseComparer::ComparerByte;
        default: return nullptr;
        }
    }
    case TypeKind::tkChar: return ATaille == 1 ? &TBaseComparer::ComparerAnsiChar : nullptr;
    case TypeKind::tkEnumeration: return ATaille == 1 ? &TBaseComparer::ComparerByte : nullptr;
    // A single-precision value has no routine of its width: no default.
    case TypeKind::tkFloat: return ATaille == 8 ? &TBaseComparer::ComparerDouble : nullptr;
    case TypeKind::tkSet:
        switch (ATaille) {
        case 1: return &TBaseComparer::ComparerByte;
        case 2: return &TBaseComparer::ComparerEnsembleDeuxOctets;
        case 4: return &TBaseComparer::ComparerEnsembleQuatreOctets;
        case 5: return &TBaseComparer::ComparerEnsembleCinqOctets;
        case 6: return &TBaseComparer::ComparerEnsembleSixOctets;
        case 7: return &TBaseComparer::ComparerEnsembleSeptOctets;
        case 8: return &TBaseComparer::ComparerEnsembleHuitOctets;
        case 9: return &TBaseComparer::ComparerEnsembleNeufOctets;
        default: return nullptr;
        }
    case TypeKind::tkClass: return &TBaseComparer::ComparerTObject;
    case TypeKind::tkUString: return &TBaseComparer::ComparerTexte;
    default: return nullptr;
    }
}

// The registered routines read and write fixed widths: a value of another width gets
// no default.
TSerialiseur TInfosGlobalesSerialiseurs::CalculerInfo(const TInfoType *AInfo, int32_t ATaille) {
    if (!AInfo) return nullptr;
    if (AInfo->SerialiseurDeclare) return AInfo->SerialiseurDeclare;
    switch (AInfo->Kind) {
    case TypeKind::tkInteger: return ATaille == 4 ? &TBaseSerialiseur::SerialiserInteger : nullptr;
    case TypeKind::tkFloat: return ATaille == 8 ? &TBaseSerialiseur::SerialiserDouble : nullptr;
    case TypeKind::tkUString: return &TBaseSerialiseur::SerialiserString;
    default: return nullptr;
    }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TInfoType *AInfo, int32_t) {
    return AInfo ? AInfo->StringReprDeclaree : nullptr;
}

TComparaisonAdresses ComparateurParDefaut(const TInfoType *AInfo, int32_t ATaille) {
    return TInfosGlobalesComparateurs::GetInfo(AInfo, ATaille);
}

TSerialiseur SerialiseurParDefaut(const TInfoType *AInfo, int32_t ATaille) {
    return TInfosGlobalesSerialiseurs::GetInfo(AInfo, ATaille);
}

TClassStringReprDecl StringReprParDefaut(const TInfoType *AInfo, int32_t ATaille) {
    return TInfosGlobalesStringRepr::GetInfo(AInfo, ATaille);
}

void InitialiserTypes() {
    using C = TInfosGlobalesComparateurs;
    C::Enregistrer(InfoType<uint32_t>(), &TBaseComparer::ComparerCardinal);
    C::Enregistrer(InfoTypeDateTime(), &TBaseComparer::ComparerDate);
    C::Enregistrer(InfoType<bool>(), &TBaseComparer::ComparerBoolean);
    C::Enregistrer(InfoType<int32_t>(), &TBaseComparer::ComparerInteger);
    C::Enregistrer(InfoType<double>(), &TBaseComparer::ComparerDouble);
    C::Enregistrer(InfoType<uint16_t>(), &TBaseComparer::ComparerWord);
    C::Enregistrer(InfoType<char16_t>(), &TBaseComparer::ComparerChar);
    C::Enregistrer(InfoType<char>(), &TBaseComparer::ComparerAnsiChar);
    C::Enregistrer(InfoType<int64_t>(), &TBaseComparer::ComparerInt64);
    C::Enregistrer(InfoType<TGUID>(), &TBaseComparer::ComparerTGUID);
    using S = TInfosGlobalesSerialiseurs;
    S::Enregistrer(InfoType<uint32_t>(), &TBaseSerialiseur::SerialiserCardinal);
    S::Enregistrer(InfoTypeDateTime(), &TBaseSerialiseur::SerialiserTDateTime);
    S::Enregistrer(InfoType<bool>(), &TBaseSerialiseur::SerialiserBool);
    S::Enregistrer(InfoType<int32_t>(), &TBaseSerialiseur::SerialiserInteger);
    S::Enregistrer(InfoType<double>(), &TBaseSerialiseur::SerialiserDouble);
    S::Enregistrer(InfoType<uint16_t>(), &TBaseSerialiseur::SerialiserWord);
    S::Enregistrer(InfoType<char16_t>(), &TBaseSerialiseur::SerialiserChar);
    S::Enregistrer(InfoType<QString>(), &TBaseSerialiseur::SerialiserString);
}
