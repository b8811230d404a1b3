/*
 * Builds one table of read, write and example triples that lets a fuzz target drive a formatter
 * without knowing which type it handles. A reader turns the next value into a QVariant, the writer
 * of the same entry takes that QVariant back, and the example goes through that writer when seeds
 * are made. Helper templates and macros make the repetitive entries, while GUID, integer arrays
 * and classes have their own lambdas. Targets refer to an entry by its position in the list, so
 * the order of the table is part of what their input bytes mean.
 */
#pragma once

#include "core/objets/Guid.h"
#include "core/serialisation/FormatSerialisation.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/InfoType.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

// The values that every form of the formatter reads, one reader each, with the writer that
// puts the value back and a value the program writes (for the seeds). Floating-point values
// travel as their bits, so that a NaN's payload must come back too; values of our own types
// as their bytes.

enum class TypeGenreFuzz : uint8_t { Aucun, Premier, Second, Dernier };
TAV_INFO_TYPE_ENUMERATION(TypeGenreFuzz, u"Aucun", u"Premier", u"Second", u"Dernier")

enum class TypeSigneFuzz : int16_t { Moins, Zero, Plus };
TAV_INFO_TYPE_ENUMERATION(TypeSigneFuzz, u"Moins", u"Zero", u"Plus")

// Elements 3..20: 3 stored bytes in 4 bytes of storage, bits outside the range refused.
struct TEnsembleFuzz {
    // Bounds 3 and 20 fall in bytes 0 (3 / 8) and 2 (20 / 8), which is why three bytes are stored;
    // the fourth exists in memory only. The table's example {0x08, 0x01, 0x10, 0} sets bits 3, 8
    // and 20, so it touches both bounds.
    uint8_t Octets[4];
};
TAV_INFO_TYPE_ENSEMBLE(TEnsembleFuzz, void, 3, 20)

struct TEnsembleGenresFuzz {
    // Elements 0 to 3 need only the low four bits of one byte; the example 0x0A sets bits 1 and 3,
    // Premier and Dernier.
    uint8_t Octets[1];
};
TAV_INFO_TYPE_ENSEMBLE(TEnsembleGenresFuzz, TypeGenreFuzz, 0, 3)

struct TOperationFuzz {
    // Lire, Ecrire and Exemple must agree on the type held by the QVariant: a value<T>() that
    // cannot convert yields a default T without any error, and the round trip would then test the
    // wrong value. Both are plain function pointers, so their lambdas cannot capture and all
    // reading or writing state stays in the formatter.
    QVariant (*Lire)(TCustomFormateur *AFormateur);
    void (*Ecrire)(TCustomFormateur *AFormateur, const QVariant &AValeur);
    QVariant Exemple;
};

namespace DetailValeursFuzz {

template <class T> QVariant ParType(TCustomFormateur *AFormateur) {
    T v{};
    // The overload of Read is chosen by the type of v, so this path tests the typed dispatch,
    // whereas the named readers such as ReadInteger are called directly by the entries of
    // TAV_FUZZ_VALEUR.
    AFormateur->GetMethodesParametrees()->Read(v);
    return QVariant::fromValue(v);
}
template <class T> void EcrireParType(TCustomFormateur *AFormateur, const QVariant &AValeur) {
    AFormateur->GetMethodesParametrees()->Write(AValeur.value<T>());
}
template <class T> QVariant Octets(const T &AValeur) {
    // Copies the whole object in memory, not its stored form: a TEnsembleFuzz gives 4 bytes
    // although 3 are stored, and a TypeSigneFuzz gives 2.
    return QByteArray(reinterpret_cast<const char *>(&AValeur), sizeof AValeur);
}
template <class T> QVariant OctetsParType(TCustomFormateur *AFormateur) {
    // The braces zero the value first, so that a storage byte the read does not fill has a fixed
    // content when Octets copies it.
    T v{};
    AFormateur->GetMethodesParametrees()->Read(v);
    return Octets(v);
}
template <class T> void EcrireOctetsParType(TCustomFormateur *AFormateur, const QVariant &AValeur) {
    T v;
    // The copy takes sizeof v bytes whatever the length of the array, so AValeur must come from
    // Octets with the same T. Copying also avoids reading a T through a pointer that may not be
    // aligned for it.
    std::memcpy(&v, AValeur.toByteArray().constData(), sizeof v);
    AFormateur->GetMethodesParametrees()->Write(v);
}

} // namespace DetailValeursFuzz

// GENRE is pasted into the method names, so Integer gives ReadInteger and WriteInteger. The
// conversion to TYPE fixes the type held by the QVariant, which is the one the writer asks for.
#define TAV_FUZZ_VALEUR(GENRE, TYPE, EXEMPLE)                                                      \
    TOperationFuzz {                                                                               \
        [](TCustomFormateur *f) { return QVariant::fromValue(TYPE(f->Read##GENRE())); },           \
            [](TCustomFormateur *f, const QVariant &v) { f->Write##GENRE(v.value<TYPE>()); },      \
            QVariant::fromValue(TYPE(EXEMPLE))                                                     \
    }
#define TAV_FUZZ_BITS(GENRE, TYPE, BITS, EXEMPLE)                                                  \
    TOperationFuzz {                                                                               \
        [](TCustomFormateur *f) {                                                                  \
            return QVariant::fromValue(std::bit_cast<BITS>(f->Read##GENRE()));                     \
        },                                                                                         \
            [](TCustomFormateur *f, const QVariant &v) {                                           \
                f->Write##GENRE(std::bit_cast<TYPE>(v.value<BITS>()));                             \
            },                                                                                     \
            QVariant::fromValue(std::bit_cast<BITS>(TYPE(EXEMPLE)))                                \
    }
// An EXEMPLE with commas needs its own parentheses, as in (QList<int16_t>{1, -2}), because braces
// do not stop the preprocessor from splitting arguments.
#define TAV_FUZZ_PAR_TYPE(TYPE, EXEMPLE)                                                           \
    TOperationFuzz {                                                                               \
        DetailValeursFuzz::ParType<TYPE>, DetailValeursFuzz::EcrireParType<TYPE>,                  \
            QVariant::fromValue(TYPE(EXEMPLE))                                                     \
    }
#define TAV_FUZZ_OCTETS_PAR_TYPE(TYPE, EXEMPLE)                                                    \
    TOperationFuzz {                                                                               \
        DetailValeursFuzz::OctetsParType<TYPE>, DetailValeursFuzz::EcrireOctetsParType<TYPE>,      \
            DetailValeursFuzz::Octets(TYPE(EXEMPLE))                                               \
    }

inline const QList<TOperationFuzz> &OperationsValeursFuzz() {
    // Built once, on the first call. FuzzValeursBinaires.cpp picks an entry by byte modulo list
    // size and names positions 3 (Integer), 13 (String) and 16 (integer array) in its seeds, so
    // inserting an entry before those changes what the seeds contain. It appends its own entries
    // to a copy, after these.
    static const QList<TOperationFuzz> operations{
        TAV_FUZZ_VALEUR(Boolean, bool, true),
        TAV_FUZZ_VALEUR(ShortInt, int8_t, -2),
        TAV_FUZZ_VALEUR(SmallInt, int16_t, -300),
        TAV_FUZZ_VALEUR(Integer, int32_t, std::numeric_limits<int32_t>::min()),
        TAV_FUZZ_VALEUR(Int64, int64_t, -5000000000),
        TAV_FUZZ_VALEUR(Byte, uint8_t, 0xFF),
        TAV_FUZZ_VALEUR(Word, uint16_t, 0x1234),
        TAV_FUZZ_VALEUR(Cardinal, uint32_t, 4000000000u),
        TAV_FUZZ_VALEUR(UInt64, uint64_t, 0x0102030405060708ull),
        TAV_FUZZ_BITS(Single, float, uint32_t, -0.5f),
        TAV_FUZZ_BITS(Double, double, uint64_t, 1e300),
        TAV_FUZZ_BITS(DateTime, double, uint64_t, 45000.75),
        TAV_FUZZ_VALEUR(Char, char16_t, u'é'),
        TAV_FUZZ_VALEUR(String, QString, QStringLiteral("Élève 😀 &<>")),
        {[](TCustomFormateur *f) { return QVariant(f->ReadGUID().VersOctets()); },
         [](TCustomFormateur *f, const QVariant &v) {
             // Only a pointer is passed, with no length, so the array must hold a complete GUID,
             // as the one made by VersOctets does.
             f->WriteGUID(TGUID::DepuisOctets(v.toByteArray().constData()));
         },
         QVariant(GuidDe("{01020304-0506-0708-090A-0B0C0D0E0F10}").VersOctets())},
        TAV_FUZZ_VALEUR(Bytes, QByteArray, QByteArray::fromHex("00FF10")),
        {[](TCustomFormateur *f) { return QVariant::fromValue(f->ReadIntegerArray()); },
         [](TCustomFormateur *f, const QVariant &v) {
             f->WriteIntegerArray(v.value<QList<int32_t>>());
         },
         QVariant::fromValue(QList<int32_t>{-1, 0, 1})},
        {[](TCustomFormateur *f) { return QVariant::fromValue(f->ReadCardinalArray()); },
         [](TCustomFormateur *f, const QVariant &v) {
             f->WriteCardinalArray(v.value<QList<uint32_t>>());
         },
         QVariant::fromValue(QList<uint32_t>{7, 4294967295u})},
        {[](TCustomFormateur *f) { return QVariant::fromValue(f->ReadClass()); },
         [](TCustomFormateur *f, const QVariant &v) { f->WriteClass(v.value<TClass>()); },
         QVariant::fromValue(TFSTout::ClassType())},
        TAV_FUZZ_PAR_TYPE(int32_t, -7),
        TAV_FUZZ_PAR_TYPE(uint16_t, 65535),
        TAV_FUZZ_PAR_TYPE(int64_t, -1),
        TAV_FUZZ_PAR_TYPE(uint64_t, 18446744073709551615ull),
        TAV_FUZZ_PAR_TYPE(QString, QStringLiteral("par type")),
        TAV_FUZZ_PAR_TYPE(bool, true),
        TAV_FUZZ_PAR_TYPE(QList<int16_t>, (QList<int16_t>{1, -2})),
        TAV_FUZZ_PAR_TYPE(QList<QString>, (QList<QString>{QStringLiteral("a"), QString()})),
        TAV_FUZZ_PAR_TYPE(QList<QList<uint32_t>>, (QList<QList<uint32_t>>{{1, 2}, {}, {3}})),
        TAV_FUZZ_PAR_TYPE(QByteArray, QByteArray("octets")),
        TAV_FUZZ_PAR_TYPE(QList<TypeGenreFuzz>,
                          (QList<TypeGenreFuzz>{TypeGenreFuzz::Second, TypeGenreFuzz::Aucun})),
        TAV_FUZZ_OCTETS_PAR_TYPE(TypeGenreFuzz, TypeGenreFuzz::Dernier),
        TAV_FUZZ_OCTETS_PAR_TYPE(TypeSigneFuzz, TypeSigneFuzz::Plus),
        TAV_FUZZ_OCTETS_PAR_TYPE(TEnsembleFuzz, (TEnsembleFuzz{{0x08, 0x01, 0x10, 0}})),
        TAV_FUZZ_OCTETS_PAR_TYPE(TEnsembleGenresFuzz, (TEnsembleGenresFuzz{{0x0A}})),
    };
    return operations;
}
