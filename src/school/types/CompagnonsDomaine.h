#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/serialisation/InfoType.h"
#include "core/types/DeclarationsType.h"

#include <QString>
#include <cstdint>

// The routines through which generic code (field descriptions, index comparers, the
// serialisation of described records) compares, stores and shows a domain, as it does the
// built-in types. A domain is described below with them as its own routines.

class TComparerDomaine : public TComparerDecl {
public:
    // TypeDomaine::Comparer of the two domains: the unsigned order of their values.
    static int32_t ComparerDomaines(const void *a, const void *b);
    static TComparaisonAdresses GetComparateur() { return &ComparerDomaines; }
};

class TSerializerDomaine : public TSerializerDecl {
public:
    // The domain's 64-bit value through the formatter's unsigned 64-bit write and read
    // (8 bytes, least significant first, in the binary form; the unsigned decimal text in
    // the text forms); read back unchecked.
    static void SerialiserDomaine(TypeModeSerialisation AMode, void *AContenu,
                                  IFormatter *AFormateur);
    static TSerialiseur GetSerialiseur() { return &SerialiserDomaine; }
};

class TStringReprDomaine : public TStringReprDecl {
    TAV_STRING_REPR(TStringReprDomaine, TStringReprDecl)
public:
    // The text form, "[1..3,5]". There is no conversion back (FromStrinRepr answers false).
    static QString ToStringRepr(const void *AContenu);
};

template <> struct TAttributsTypeDe<TypeDomaine> {
    using DefaultComparer = TComparerDomaine;
    using DefaultSerializer = TSerializerDomaine;
    using DefaultStringRepr = TStringReprDomaine;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDomaine, TAV_CHAMP(Valeur))

// A set of week numbers (8 bytes), as service calls pass it.
TAV_INFO_TYPE_ENSEMBLE(TypeNumerosCycles, void, 1, 62)
