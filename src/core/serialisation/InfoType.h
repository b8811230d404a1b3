#pragma once

#include "core/objects/Classe.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>
#include <typeinfo>
#include <vector>

// Run-time descriptions of value types: C++ keeps none of its own, and writing or reading
// a value "by its type" needs its kind, width and range. A type gets its description by
// a specialisation of TInfoTypeDe (the macros below); InfoType<T>() answers it.

// The kinds of types, in the runtime's order (their names appear in messages).
enum class TypeKind : uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkFloat,
    tkString,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkVariant,
    tkArray,
    tkRecord,
    tkInterface,
    tkInt64,
    tkDynArray,
    tkUString,
    tkClassRef,
    tkPointer,
    tkProcedure
};

// The storage of an ordinal value.
enum class TypeOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

enum class TypeFlottant : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// "tkRecord" for TypeKind::tkRecord.
QString NomTypeKind(TypeKind AKind);

// How a dynamic array's storage is reached without knowing its element type.
struct TAccesTableauDynamique {
    int64_t (*Longueur)(const void *ATableau);
    void (*Redimensionner)(void *ATableau, int64_t ALongueur);
    const void *(*Elements)(const void *ATableau);
    void *(*ElementsModifiables)(void *ATableau);
};

struct TInfoType {
    QString Nom;
    TypeKind Kind = TypeKind::tkUnknown;
    // Bytes of the variable.
    int32_t Taille = 0;
    // Integers, characters and enumerations: storage and range. Int64: range.
    // Sets: the range of their elements.
    TypeOrdinal Ordinal = TypeOrdinal::otSLong;
    int64_t Minimum = 0;
    int64_t Maximum = 0;
    TypeFlottant Flottant = TypeFlottant::ftDouble;
    // Enumerations: the names of the values from Minimum to Maximum (may be empty).
    QList<QString> NomsValeurs;
    // Sets: the element type (empty for an integer range). Dynamic arrays: the element
    // type, empty when it has no description.
    const TInfoType *Element = nullptr;
    int32_t TailleElement = 0;
    const TAccesTableauDynamique *Tableau = nullptr;

    bool EstOrdinalSigne() const {
        return Ordinal == TypeOrdinal::otSByte || Ordinal == TypeOrdinal::otSWord ||
               Ordinal == TypeOrdinal::otSLong;
    }
    // The ordinal held at AValeur with the storage width, sign-extended when signed.
    int64_t LireOrdinal(const void *AValeur) const;
    void EcrireOrdinal(void *AValeur, int64_t AOrdinal) const;

    // Sets: the bytes of the stored form, (max div 8) - (min div 8) + 1.
    int32_t OctetsEnsemble() const { return int32_t(Maximum / 8 - Minimum / 8 + 1); }
};

// A set's variable: n bytes when n is 8 or more, else the first of 1, 2, 4, 8 that holds n.
constexpr int32_t TailleStockageEnsemble(int64_t AMinimum, int64_t AMaximum) {
    const int64_t n = AMaximum / 8 - AMinimum / 8 + 1;
    return n >= 8 ? int32_t(n) : n <= 1 ? 1 : n <= 2 ? 2 : n <= 4 ? 4 : 8;
}

template <class T> struct TInfoTypeDe; // specialised for each described type

template <class T>
concept AvecInfoType = requires {
    { TInfoTypeDe<T>::Info() } -> std::same_as<const TInfoType *>;
};

template <AvecInfoType T> const TInfoType *InfoType() {
    return TInfoTypeDe<T>::Info();
}

namespace DetailInfoType {
QString NomTypeCpp(const std::type_info &AType);

TInfoType Simple(const QString &ANom, TypeKind AKind, int32_t ATaille);
TInfoType Ordinal(const char16_t *ANom, TypeKind AKind, int32_t ATaille, bool ASigne,
                  int64_t AMinimum, int64_t AMaximum);

template <class T> TypeOrdinal OrdinalDe() {
    constexpr bool signe = std::is_signed_v<T>;
    if constexpr (sizeof(T) == 1)
        return signe ? TypeOrdinal::otSByte : TypeOrdinal::otUByte;
    else if constexpr (sizeof(T) == 2)
        return signe ? TypeOrdinal::otSWord : TypeOrdinal::otUWord;
    else
        return signe ? TypeOrdinal::otSLong : TypeOrdinal::otULong;
}

template <class T> const TInfoType *InfoOuRien() {
    if constexpr (AvecInfoType<T>)
        return InfoType<T>();
    else
        return nullptr;
}

template <class C, class E = typename C::value_type> TInfoType TableauDynamique() {
    static_assert(sizeof(E) == sizeof(typename C::value_type));
    static const TAccesTableauDynamique acces{
        [](const void *t) { return int64_t(static_cast<const C *>(t)->size()); },
        [](void *t, int64_t n) { static_cast<C *>(t)->resize(n); },
        [](const void *t) -> const void * { return static_cast<const C *>(t)->data(); },
        [](void *t) -> void * { return static_cast<C *>(t)->data(); }};
    TInfoType i;
    i.Kind = TypeKind::tkDynArray;
    i.Taille = int32_t(sizeof(C));
    i.TailleElement = int32_t(sizeof(E));
    i.Tableau = &acces;
    i.Element = InfoOuRien<E>();
    i.Nom = QStringLiteral("TArray<%1>").arg(i.Element ? i.Element->Nom : NomTypeCpp(typeid(E)));
    return i;
}
} // namespace DetailInfoType

// The plain types.
#define TAV_DETAIL_INFO_TYPE_SIMPLE(TYPE)                                                          \
    template <> struct TInfoTypeDe<TYPE> { static const TInfoType *Info(); };
TAV_DETAIL_INFO_TYPE_SIMPLE(bool)
TAV_DETAIL_INFO_TYPE_SIMPLE(int8_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(uint8_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(int16_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(uint16_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(int32_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(uint32_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(int64_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(uint64_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(float)
TAV_DETAIL_INFO_TYPE_SIMPLE(double)
TAV_DETAIL_INFO_TYPE_SIMPLE(long double)
TAV_DETAIL_INFO_TYPE_SIMPLE(char16_t)
TAV_DETAIL_INFO_TYPE_SIMPLE(QString)
TAV_DETAIL_INFO_TYPE_SIMPLE(TClass)
#undef TAV_DETAIL_INFO_TYPE_SIMPLE

// Dynamic arrays: any growable contiguous container of described (or undescribed)
// elements; a byte array is a dynamic array of bytes.
template <class E> struct TInfoTypeDe<QList<E>> {
    static const TInfoType *Info() {
        static const TInfoType i = DetailInfoType::TableauDynamique<QList<E>>();
        return &i;
    }
};
template <class E> struct TInfoTypeDe<std::vector<E>> {
    static const TInfoType *Info() {
        static const TInfoType i = DetailInfoType::TableauDynamique<std::vector<E>>();
        return &i;
    }
};
template <> struct TInfoTypeDe<QByteArray> { static const TInfoType *Info(); };

// At namespace scope: describes the enumeration TYPE whose values, from 0, are named by
// the strings that follow (u"...", in order).
#define TAV_INFO_TYPE_ENUMERATION(TYPE, ...)                                                       \
    template <> struct TInfoTypeDe<TYPE> {                                                         \
        static_assert(std::is_enum_v<TYPE>);                                                       \
        static const TInfoType *Info() {                                                           \
            static const TInfoType i = [] {                                                        \
                const char16_t *const noms[] = {__VA_ARGS__};                                      \
                TInfoType r = DetailInfoType::Ordinal(                                             \
                    u"" #TYPE, TypeKind::tkEnumeration, int32_t(sizeof(TYPE)),                     \
                    std::is_signed_v<std::underlying_type_t<TYPE>>, 0,                             \
                    int64_t(std::size(noms)) - 1);                                                 \
                for (const char16_t *nom : noms)                                                   \
                    r.NomsValeurs.append(QString::fromUtf16(nom));                                 \
                return r;                                                                          \
            }();                                                                                   \
            return &i;                                                                             \
        }                                                                                          \
    };

// At namespace scope: describes TYPE as a set whose elements range over MIN..MAX (at most
// 0..255), of the element type ELEMENT (a described enumeration, or void for integers).
// TYPE is any trivially copyable type of the set's storage size; bit e - 8 * (MIN div 8)
// of its bytes stands for the element e.
#define TAV_INFO_TYPE_ENSEMBLE(TYPE, ELEMENT, MIN, MAX)                                            \
    template <> struct TInfoTypeDe<TYPE> {                                                         \
        static_assert(std::is_trivially_copyable_v<TYPE>);                                         \
        static_assert(0 <= (MIN) && (MIN) <= (MAX) && (MAX) <= 255);                               \
        static_assert(sizeof(TYPE) == TailleStockageEnsemble(MIN, MAX),                            \
                      "taille de stockage d'ensemble attendue");                                   \
        static const TInfoType *Info() {                                                           \
            static const TInfoType i = [] {                                                        \
                TInfoType r = DetailInfoType::Simple(QStringLiteral(#TYPE), TypeKind::tkSet,       \
                                                     int32_t(sizeof(TYPE)));                       \
                r.Minimum = (MIN);                                                                 \
                r.Maximum = (MAX);                                                                 \
                r.Element = DetailInfoType::InfoOuRien<ELEMENT>();                                 \
                return r;                                                                          \
            }();                                                                                   \
            return &i;                                                                             \
        }                                                                                          \
    };

// At namespace scope: describes TYPE as a record (its fields are not described yet).
#define TAV_INFO_TYPE_ENREGISTREMENT(TYPE)                                                         \
    template <> struct TInfoTypeDe<TYPE> {                                                         \
        static const TInfoType *Info() {                                                           \
            static const TInfoType i = DetailInfoType::Simple(                                     \
                QStringLiteral(#TYPE), TypeKind::tkRecord, int32_t(sizeof(TYPE)));                 \
            return &i;                                                                             \
        }                                                                                          \
    };
