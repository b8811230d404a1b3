#pragma once

#include "core/comparaisons/Comparaisons.h"
#include "core/objets/Classe.h"
#include "core/objets/Guid.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <concepts>
#include <cstddef>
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

struct IFormatter;
struct TInfoType;
class TMetaClasseStringRepr;

// The routines a type can name as its own (DefaultComparer, DefaultSerializer,
// DefaultStringRepr): a comparison of two values at two addresses (TComparaisonAdresses), a
// routine writing or reading the value at AContenu, and a text-representation class.
enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
using TSerialiseur = void (*)(TypeModeSerialisation AMode, void *AContenu, IFormatter *AFormateur);
using TClassStringReprDecl = const TMetaClasseStringRepr *;

// A type declares its own routines by specialising this trait beside its declaration,
// BEFORE its TAV_INFO_TYPE_... description, with any of:
//   using DefaultComparer = C;   // C::GetComparateur() -> TComparaisonAdresses
//   using DefaultSerializer = S; // S::GetSerialiseur() -> TSerialiseur
//   using DefaultStringRepr = R; // R::ClassType() -> TClassStringReprDecl
// The description reads them when it is built.
template <class T> struct TAttributsTypeDe {};

// One field of a record: its type, its offset in the record and its name, in
// declaration order. DeclOption names the option a field of an option record stands for
// (DeclNomOptions when it names a group of options).
struct TypeInfoChampEnregistement {
    const TInfoType *PtrInfoChamp = nullptr;
    int32_t Offset = 0;
    QString Nom;
    QString DeclOption;
    bool DeclNomOptions = false;
    // The field carries DeclOption (whose text may be empty).
    bool AvecDeclOption = false;
};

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
    // Sets: the element type (empty for an integer range). Dynamic and static arrays: the
    // element type, empty when it has no description.
    const TInfoType *Element = nullptr;
    int32_t TailleElement = 0;
    const TAccesTableauDynamique *Tableau = nullptr;
    // Dynamic arrays whose storage is a shared counted block (QList, QByteArray), which
    // the service marshalling handles through the element type alone.
    bool TableauPartage = false;
    // Static arrays: the element count of the first dimension, the number of dimensions,
    // and the enumeration that indexes them (empty for indexes 0 to count - 1).
    int32_t NombreElements = 0;
    int32_t NombreDimensions = 0;
    const TInfoType *Index = nullptr;
    // Records: the fields in declaration order.
    QList<TypeInfoChampEnregistement> Champs;
    // Interfaces: the GUID.
    TGUID Guid;
    // The routines the type declares as its own (TAttributsTypeDe), empty otherwise.
    TComparaisonAdresses ComparateurDeclare = nullptr;
    TSerialiseur SerialiseurDeclare = nullptr;
    TClassStringReprDecl StringReprDeclaree = nullptr;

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

template <AvecInfoType T> const TInfoType *InfoType() { return TInfoTypeDe<T>::Info(); }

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

template <class T> void LireAttributs(TInfoType &AInfo) {
    using A = TAttributsTypeDe<T>;
    if constexpr (requires { typename A::DefaultComparer; })
        AInfo.ComparateurDeclare = A::DefaultComparer::GetComparateur();
    if constexpr (requires { typename A::DefaultSerializer; })
        AInfo.SerialiseurDeclare = A::DefaultSerializer::GetSerialiseur();
    if constexpr (requires { typename A::DefaultStringRepr; })
        AInfo.StringReprDeclaree = A::DefaultStringRepr::ClassType();
}

// Inline: an explicit specialisation is a variable of its own, defined in every unit that
// includes this header unless it is inline.
template <class C> inline constexpr bool EstTableauPartage = false;
template <class E> inline constexpr bool EstTableauPartage<QList<E>> = true;
template <> inline constexpr bool EstTableauPartage<QByteArray> = true;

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
    i.TableauPartage = EstTableauPartage<C>;
    i.Element = InfoOuRien<E>();
    i.Nom = QStringLiteral("TArray<%1>").arg(i.Element ? i.Element->Nom : NomTypeCpp(typeid(E)));
    return i;
}

// Static arrays: the elements may lack a description. An array of arrays has several
// dimensions.
TInfoType TableauStatique(const TInfoType *AElement, int32_t ATailleElement, int32_t ANombre,
                          const QString &ANomElement, const TInfoType *AIndex);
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
// The 8-bit character (AnsiChar).
TAV_DETAIL_INFO_TYPE_SIMPLE(char)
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

template <class E, size_t N> struct TInfoTypeDe<E[N]> {
    static const TInfoType *Info() {
        static const TInfoType i = DetailInfoType::TableauStatique(
            DetailInfoType::InfoOuRien<E>(), int32_t(sizeof(E)), int32_t(N),
            DetailInfoType::NomTypeCpp(typeid(E)), nullptr);
        return &i;
    }
};

// std::array has the memory of E[N] and is described as it.
template <class E, size_t N> struct TInfoTypeDe<std::array<E, N>> {
    static const TInfoType *Info() { return TInfoTypeDe<E[N]>::Info(); }
};

// Interface references.
template <class I>
requires std::is_base_of_v<IInterface, I>
struct TInfoTypeDe<TPtr<I>> {
    static const TInfoType *Info() {
        static const TInfoType i = [] {
            TInfoType r = DetailInfoType::Simple(DetailInfoType::NomTypeCpp(typeid(I)),
                                                 TypeKind::tkInterface, int32_t(sizeof(TPtr<I>)));
            r.Guid = I::IID;
            return r;
        }();
        return &i;
    }
};

// Object references (an interfaced object's class).
template <class C>
requires std::is_base_of_v<TObjetInterfacable, C>
struct TInfoTypeDe<C *> {
    static const TInfoType *Info() {
        static const TInfoType i = DetailInfoType::Simple(DetailInfoType::NomTypeCpp(typeid(C)),
                                                          TypeKind::tkClass, int32_t(sizeof(C *)));
        return &i;
    }
};

// The date and time type of the system is a double (days since 1899-12-30); fields that
// hold one say so with TAV_CHAMP_DATE, so that they get the date routines.
const TInfoType *InfoTypeDateTime();

namespace DetailInfoType {
// A field of the record being described (TAV_INFO_TYPE_ENREGISTREMENT).
template <class T> TypeInfoChampEnregistement Champ(const char16_t *ANom, size_t AOffset) {
    static_assert(AvecInfoType<T>, "le type d'un champ d'enregistrement doit être décrit");
    return {InfoType<T>(), int32_t(AOffset), QString::fromUtf16(ANom), {}, false};
}

// The description of the static array A (of one dimension) indexed by the described
// enumeration E, whose value count must be the array's element count.
template <class A, class E> const TInfoType *TableauIndexe() {
    static_assert(std::rank_v<A> == 1,
                  "seul un tableau d'une dimension s'indexe par une énumération");
    using Element = std::remove_extent_t<A>;
    static const TInfoType i =
        TableauStatique(InfoOuRien<Element>(), int32_t(sizeof(Element)), int32_t(std::extent_v<A>),
                        NomTypeCpp(typeid(Element)), InfoType<E>());
    return &i;
}

template <class A, class E>
TypeInfoChampEnregistement ChampIndexe(const char16_t *ANom, size_t AOffset) {
    return {TableauIndexe<A, E>(), int32_t(AOffset), QString::fromUtf16(ANom), {}, false};
}

TypeInfoChampEnregistement AvecOption(TypeInfoChampEnregistement AChamp, const char16_t *AOption,
                                      bool ANomOptions);

template <class T> TypeInfoChampEnregistement ChampDate(const char16_t *ANom, size_t AOffset) {
    static_assert(std::is_same_v<T, double>, "une date est un double");
    return {InfoTypeDateTime(), int32_t(AOffset), QString::fromUtf16(ANom), {}, false};
}

TInfoType Enregistrement(const QString &ANom, int32_t ATaille);
} // namespace DetailInfoType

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
                for (const char16_t *nom : noms) r.NomsValeurs.append(QString::fromUtf16(nom));    \
                DetailInfoType::LireAttributs<TYPE>(r);                                            \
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
                DetailInfoType::LireAttributs<TYPE>(r);                                            \
                return r;                                                                          \
            }();                                                                                   \
            return &i;                                                                             \
        }                                                                                          \
    };

// At namespace scope: describes TYPE as a record, with its fields in declaration order,
// each given by one of the TAV_CHAMP... macros below:
//   TAV_INFO_TYPE_ENREGISTREMENT(TypeExemple, TAV_CHAMP(Nom), TAV_CHAMP_INDEXE(Notes,
//   TypeTrimestre))
// Every field's type must be described (record field types before the record). The
// record must be standard-layout, so that the offsets are the compiler's own.
#define TAV_INFO_TYPE_ENREGISTREMENT(TYPE, ...)                                                    \
    template <> struct TInfoTypeDe<TYPE> {                                                         \
        static_assert(std::is_standard_layout_v<TYPE>,                                             \
                      "un enregistrement décrit doit avoir une disposition standard");             \
        static const TInfoType *Info() {                                                           \
            static const TInfoType i = [] {                                                        \
                using TAV_Enregistrement [[maybe_unused]] = TYPE;                                  \
                TInfoType r =                                                                      \
                    DetailInfoType::Enregistrement(QStringLiteral(#TYPE), int32_t(sizeof(TYPE)));  \
                r.Champs = {__VA_ARGS__};                                                          \
                DetailInfoType::LireAttributs<TYPE>(r);                                            \
                return r;                                                                          \
            }();                                                                                   \
            return &i;                                                                             \
        }                                                                                          \
    };

// A field named as its member.
#define TAV_CHAMP(MEMBRE)                                                                          \
    ::DetailInfoType::Champ<decltype(TAV_Enregistrement::MEMBRE)>(                                 \
        u"" #MEMBRE, offsetof(TAV_Enregistrement, MEMBRE))
// A field whose system name differs from the member's (NOM: a string literal).
#define TAV_CHAMP_NOMME(MEMBRE, NOM)                                                               \
    ::DetailInfoType::Champ<decltype(TAV_Enregistrement::MEMBRE)>(                                 \
        u"" NOM, offsetof(TAV_Enregistrement, MEMBRE))
// A static array whose elements are named by the values of the enumeration ENUMERATION.
#define TAV_CHAMP_INDEXE(MEMBRE, ENUMERATION)                                                      \
    ::DetailInfoType::ChampIndexe<decltype(TAV_Enregistrement::MEMBRE), ENUMERATION>(              \
        u"" #MEMBRE, offsetof(TAV_Enregistrement, MEMBRE))
// A double that holds a date and time (TDateTime).
#define TAV_CHAMP_DATE(MEMBRE)                                                                     \
    ::DetailInfoType::ChampDate<decltype(TAV_Enregistrement::MEMBRE)>(                             \
        u"" #MEMBRE, offsetof(TAV_Enregistrement, MEMBRE))
// A field of an option record, with the option name it stands for (DeclOption), or with
// the name of the group of options it holds (DeclNomOptions).
#define TAV_CHAMP_OPTION(MEMBRE, OPTION)                                                           \
    ::DetailInfoType::AvecOption(TAV_CHAMP(MEMBRE), u"" OPTION, false)
#define TAV_CHAMP_NOM_OPTIONS(MEMBRE, OPTION)                                                      \
    ::DetailInfoType::AvecOption(TAV_CHAMP(MEMBRE), u"" OPTION, true)
// A date field of an option record.
#define TAV_CHAMP_OPTION_DATE(MEMBRE, OPTION)                                                      \
    ::DetailInfoType::AvecOption(TAV_CHAMP_DATE(MEMBRE), u"" OPTION, false)

// The GUID record.
template <> struct TInfoTypeDe<TGUID> { static const TInfoType *Info(); };
