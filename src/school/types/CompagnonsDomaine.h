#pragma once

#include "core/containers/Domaine.h"
#include "core/objects/ClasseFinalisable.h"
#include "core/valeurs/Comparaisons.h"

#include <QString>
#include <cstdint>

struct IFormatter;

// Whether a serialisation routine writes or reads its value.
enum TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };

// The routines through which generic code compares, stores and shows a domain given by
// its address, as it does the built-in types.

class TComparerDomaine : public TBaseComparer {
public:
    // TypeDomaine::Comparer of the two domains: the unsigned order of their values.
    static int32_t ComparerDomaines(const void *a, const void *b);
    static TComparaisonAdresses GetComparateur() { return &ComparerDomaines; }
};

class TSerializerDomaine : public TClasseNonInstanciable {
public:
    using TSerialiseur = void (*)(TypeModeSerialisation, void *, IFormatter *);
    // The domain's 64-bit value through the formatter's unsigned 64-bit write and read
    // (8 bytes, least significant first, in the binary form); read back unchecked. Any
    // other mode does nothing.
    static void SerialiserDomaine(TypeModeSerialisation AMode, void *AContenu, IFormatter *AFormateur);
    static TSerialiseur GetSerialiseur() { return &SerialiserDomaine; }
};

class TStringReprDomaine : public TClasseNonInstanciable {
public:
    // The text form, "[1..3,5]".
    static QString ToStringRepr(const void *AContenu);
    // No conversion back: false, nothing changed.
    static bool FromStrinRepr(const QString &AChaine, void *AContenu);
};
