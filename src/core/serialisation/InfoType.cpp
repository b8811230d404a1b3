/*
 * Builds the run-time descriptions of the built-in value types and supplies the helpers that the
 * header's templates and macros use to describe others. Every description starts from Simple,
 * directly or through a helper, except dynamic arrays, and later steps fill in the members its
 * kind needs. Each finished one lives in a function-local static, so it is built on first request,
 * whatever the order in which units are initialised, and its address stays valid for the rest of
 * the run. Descriptions point to one another by these addresses, as an array does to its element
 * type.
 */
#include "core/serialisation/InfoType.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <limits>

QString NomTypeKind(TypeKind AKind) {
    // Indexed by the enumerator's number, so the order must match TypeKind exactly; a kind
    // inserted in one must be inserted at the same place in the other.
    static const char *const noms[] = {
        "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
        "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
        "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
        "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
    const auto i = size_t(AKind);
    // A number beyond the table gives its digits instead of a name: 22 gives "22".
    return i < std::size(noms) ? QString::fromLatin1(noms[i]) : QString::number(i);
}

// Copies exactly the storage width with memcpy, so AValeur needs no alignment. The signed and
// unsigned cases must stay apart because widening differs: the byte 0xFF gives -1 as otSByte and
// 255 as otUByte. The widest case takes four bytes, so 64-bit values must not be read through
// here.
int64_t TInfoType::LireOrdinal(const void *AValeur) const {
    switch (Ordinal) {
    case TypeOrdinal::otSByte: {
        int8_t v;
        std::memcpy(&v, AValeur, 1);
        return v;
    }
    case TypeOrdinal::otUByte: {
        uint8_t v;
        std::memcpy(&v, AValeur, 1);
        return v;
    }
    case TypeOrdinal::otSWord: {
        int16_t v;
        std::memcpy(&v, AValeur, 2);
        return v;
    }
    case TypeOrdinal::otUWord: {
        uint16_t v;
        std::memcpy(&v, AValeur, 2);
        return v;
    }
    case TypeOrdinal::otSLong: {
        int32_t v;
        std::memcpy(&v, AValeur, 4);
        return v;
    }
    case TypeOrdinal::otULong: {
        uint32_t v;
        std::memcpy(&v, AValeur, 4);
        return v;
    }
    }
    return 0;
}

// Signed and unsigned storage share a case, since the low bits are the same: -1 stores 0xFF in one
// byte. The value is not compared with Minimum and Maximum; higher bits are dropped, so 300
// written to one byte becomes 44.
void TInfoType::EcrireOrdinal(void *AValeur, int64_t AOrdinal) const {
    switch (Ordinal) {
    case TypeOrdinal::otSByte:
    case TypeOrdinal::otUByte: {
        const auto v = uint8_t(AOrdinal);
        std::memcpy(AValeur, &v, 1);
        return;
    }
    case TypeOrdinal::otSWord:
    case TypeOrdinal::otUWord: {
        const auto v = uint16_t(AOrdinal);
        std::memcpy(AValeur, &v, 2);
        return;
    }
    case TypeOrdinal::otSLong:
    case TypeOrdinal::otULong: {
        const auto v = uint32_t(AOrdinal);
        std::memcpy(AValeur, &v, 4);
        return;
    }
    }
}

QString DetailInfoType::NomTypeCpp(const std::type_info &AType) {
    int etat = 0;
    // The demangler allocates the result with malloc, hence the free below once the text is
    // copied. On failure it returns null, the raw type name is used, and free(nullptr) does
    // nothing.
    char *nom = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &etat);
    const QString r = QString::fromUtf8(etat == 0 && nom ? nom : AType.name());
    std::free(nom);
    return r;
}

TInfoType DetailInfoType::Simple(const QString &ANom, TypeKind AKind, int32_t ATaille) {
    TInfoType i;
    i.Nom = ANom;
    i.Kind = AKind;
    i.Taille = ATaille;
    return i;
}

TInfoType DetailInfoType::Ordinal(const char16_t *ANom, TypeKind AKind, int32_t ATaille,
                                  bool ASigne, int64_t AMinimum, int64_t AMaximum) {
    TInfoType i = Simple(QString::fromUtf16(ANom), AKind, ATaille);
    // Sizes other than 1 and 2 all take the long forms. For an 8-byte integer Ordinal therefore
    // tells only the sign; the width must be taken from Kind or Taille.
    if (ATaille == 1)
        i.Ordinal = ASigne ? TypeOrdinal::otSByte : TypeOrdinal::otUByte;
    else if (ATaille == 2)
        i.Ordinal = ASigne ? TypeOrdinal::otSWord : TypeOrdinal::otUWord;
    else
        i.Ordinal = ASigne ? TypeOrdinal::otSLong : TypeOrdinal::otULong;
    i.Minimum = AMinimum;
    i.Maximum = AMaximum;
    return i;
}

TAV_RESSOURCE(InfoType, RS_IndexTableau,
              "Le tableau de %s ne peut pas être indexé par %s : les nombres d'éléments diffèrent")

TInfoType DetailInfoType::TableauStatique(const TInfoType *AElement, int32_t ATailleElement,
                                          int32_t ANombre, const QString &ANomElement,
                                          const TInfoType *AIndex) {
    const QString element = AElement ? AElement->Nom : ANomElement;
    // An index type must be an enumeration with one value per element: a range of 0 to 3 needs 3 -
    // 0 + 1 = 4 elements. Otherwise building the description throws, at the first request for it
    // rather than at compile time.
    if (AIndex && (AIndex->Kind != TypeKind::tkEnumeration ||
                   AIndex->Maximum - AIndex->Minimum + 1 != ANombre))
        throw Exception(
            Format(ChargerChaineRessourceTraduite(InfoType_RS_IndexTableau), element, AIndex->Nom));
    // Without an index, eight Byte elements are named "array[0..7] of Byte". The element name is
    // substituted last, so that a percent sign in it is not taken for a placeholder.
    TInfoType i =
        Simple(AIndex ? QStringLiteral("array[%1] of %2").arg(AIndex->Nom, element)
                      : QStringLiteral("array[0..%1] of %2").arg(ANombre - 1).arg(element),
               TypeKind::tkArray, ATailleElement * ANombre);
    i.Element = AElement;
    i.TailleElement = ATailleElement;
    i.NombreElements = ANombre;
    // The count grows through the element's own description: for int32_t[2][3] the element
    // int32_t[3] has 1 dimension, so this one has 2, while NombreElements stays 2.
    i.NombreDimensions =
        1 + (AElement && AElement->Kind == TypeKind::tkArray ? AElement->NombreDimensions : 0);
    i.Index = AIndex;
    return i;
}

TypeInfoChampEnregistement DetailInfoType::AvecOption(TypeInfoChampEnregistement AChamp,
                                                      const char16_t *AOption, bool ANomOptions) {
    AChamp.DeclOption = QString::fromUtf16(AOption);
    AChamp.DeclNomOptions = ANomOptions;
    // Set apart from the text, so that a field declared with an empty option still counts as
    // carrying one.
    AChamp.AvecDeclOption = true;
    return AChamp;
}

TInfoType DetailInfoType::Enregistrement(const QString &ANom, int32_t ATaille) {
    return Simple(ANom, TypeKind::tkRecord, ATaille);
}

// A description separate from that of double, with the same storage: the C++ type alone cannot
// tell a date from a plain number, so a field has to ask for this one explicitly.
const TInfoType *InfoTypeDateTime() {
    static const TInfoType i = [] {
        TInfoType r = DetailInfoType::Simple(QStringLiteral("TDateTime"), TypeKind::tkFloat, 8);
        r.Flottant = TypeFlottant::ftDouble;
        return r;
    }();
    return &i;
}

const TInfoType *TInfoTypeDe<TGUID>::Info() {
    static const TInfoType i = [] {
        TInfoType r =
            DetailInfoType::Enregistrement(QStringLiteral("TGUID"), int32_t(sizeof(TGUID)));
        // The offsets come from the structure itself, and D4 is described as a static array of
        // eight Byte. LireAttributs is not called here, so routines declared through
        // TAttributsTypeDe for TGUID would not be picked up.
        r.Champs = {DetailInfoType::Champ<uint32_t>(u"D1", offsetof(TGUID, D1)),
                    DetailInfoType::Champ<uint16_t>(u"D2", offsetof(TGUID, D2)),
                    DetailInfoType::Champ<uint16_t>(u"D3", offsetof(TGUID, D3)),
                    DetailInfoType::Champ<uint8_t[8]>(u"D4", offsetof(TGUID, D4))};
        return r;
    }();
    return &i;
}

namespace {

template <class T> TInfoType Entier(const char16_t *ANom) {
    const bool huit = sizeof(T) == 8;
    // Range and signedness come from T, so the caller gives only the name; int16_t yields otSWord
    // with -32768 to 32767.
    TInfoType i = DetailInfoType::Ordinal(ANom, huit ? TypeKind::tkInt64 : TypeKind::tkInteger,
                                          int32_t(sizeof(T)), std::is_signed_v<T>,
                                          int64_t(std::numeric_limits<T>::min()),
                                          int64_t(std::numeric_limits<T>::max()));
    return i;
}

TInfoType Flottant(const char16_t *ANom, int32_t ATaille, TypeFlottant AFlottant) {
    TInfoType i = DetailInfoType::Simple(QString::fromUtf16(ANom), TypeKind::tkFloat, ATaille);
    i.Flottant = AFlottant;
    return i;
}

} // namespace

// The initialiser is variadic because commas inside braces or template arguments would otherwise
// split it into several macro arguments. A lambda called on the spot serves where a description
// needs changes after it is built, as when the byte array replaces its generated name.
#define TAV_DETAIL_DEFINIR(TYPE, ...)                                                              \
    const TInfoType *TInfoTypeDe<TYPE>::Info() {                                                   \
        static const TInfoType i = __VA_ARGS__;                                                    \
        return &i;                                                                                 \
    }

TAV_DETAIL_DEFINIR(bool, [] {
    TInfoType r = DetailInfoType::Ordinal(u"Boolean", TypeKind::tkEnumeration, 1, false, 0, 1);
    // Names follow the values from Minimum upwards, so "False" must come first to stand for 0.
    r.NomsValeurs = {QStringLiteral("False"), QStringLiteral("True")};
    return r;
}())
TAV_DETAIL_DEFINIR(int8_t, Entier<int8_t>(u"ShortInt"))
TAV_DETAIL_DEFINIR(uint8_t, Entier<uint8_t>(u"Byte"))
TAV_DETAIL_DEFINIR(int16_t, Entier<int16_t>(u"SmallInt"))
TAV_DETAIL_DEFINIR(uint16_t, Entier<uint16_t>(u"Word"))
TAV_DETAIL_DEFINIR(int32_t, Entier<int32_t>(u"Integer"))
TAV_DETAIL_DEFINIR(uint32_t, Entier<uint32_t>(u"Cardinal"))
// 64-bit values keep their range for the choice between the signed and unsigned forms;
// the unsigned maximum does not fit and is stored as -1, as the runtime stores it.
TAV_DETAIL_DEFINIR(int64_t, Entier<int64_t>(u"Int64"))
TAV_DETAIL_DEFINIR(uint64_t, Entier<uint64_t>(u"UInt64"))
TAV_DETAIL_DEFINIR(float, Flottant(u"Single", 4, TypeFlottant::ftSingle))
TAV_DETAIL_DEFINIR(double, Flottant(u"Double", 8, TypeFlottant::ftDouble))
TAV_DETAIL_DEFINIR(long double,
                   Flottant(u"Extended", int32_t(sizeof(long double)), TypeFlottant::ftExtended))
TAV_DETAIL_DEFINIR(char, DetailInfoType::Ordinal(u"AnsiChar", TypeKind::tkChar, 1, false, 0, 0xFF))
TAV_DETAIL_DEFINIR(char16_t,
                   DetailInfoType::Ordinal(u"Char", TypeKind::tkWChar, 2, false, 0, 0xFFFF))
TAV_DETAIL_DEFINIR(QString, DetailInfoType::Simple(QStringLiteral("string"), TypeKind::tkUString,
                                                   int32_t(sizeof(QString))))
TAV_DETAIL_DEFINIR(TClass, DetailInfoType::Simple(QStringLiteral("TClass"), TypeKind::tkClass,
                                                  int32_t(sizeof(TClass))))
TAV_DETAIL_DEFINIR(QByteArray, [] {
    TInfoType r = DetailInfoType::TableauDynamique<QByteArray, uint8_t>();
    r.Nom = QStringLiteral("TBytes");
    return r;
}())
