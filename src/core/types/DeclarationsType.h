#pragma once

#include "core/comparaisons/Comparaisons.h"
#include "core/objets/Classe.h"
#include "core/serialisation/InfoType.h"
#include "core/socle/ClasseFinalisable.h"

#include <QString>

// How a type names its own routines (the attributes DefaultComparer, DefaultSerializer
// and DefaultStringRepr): a specialisation of TAttributsTypeDe (InfoType.h) names one of
// the declaration classes below, beside the type and before its description:
//
//   class TComparerVersion : public TComparerDecl {
//   public:
//       static TComparaisonAdresses GetComparateur() { return &ComparerVersion; }
//       ...
//   };
//   template <> struct TAttributsTypeDe<TypeVersion> { using DefaultComparer = TComparerVersion; };
//   TAV_INFO_TYPE_ENREGISTREMENT(TypeVersion, TAV_CHAMP(Numeros))

// Classes that give a type's comparison routine: static GetComparateur().
class TComparerDecl : public TBaseComparer {};

// The serialisation routines of the simple types: each writes the value at AContenu with
// the formatter's operation of its type, or reads it into AContenu.
class TBaseSerialiseur : public TClasseNonInstanciable {
public:
    static void SerialiserBool(TypeModeSerialisation AMode, void *AContenu, IFormatter *AFormateur);
    static void SerialiserChar(TypeModeSerialisation AMode, void *AContenu, IFormatter *AFormateur);
    static void SerialiserInteger(TypeModeSerialisation AMode, void *AContenu,
                                  IFormatter *AFormateur);
    static void SerialiserWord(TypeModeSerialisation AMode, void *AContenu, IFormatter *AFormateur);
    static void SerialiserCardinal(TypeModeSerialisation AMode, void *AContenu,
                                   IFormatter *AFormateur);
    static void SerialiserDouble(TypeModeSerialisation AMode, void *AContenu,
                                 IFormatter *AFormateur);
    static void SerialiserTDateTime(TypeModeSerialisation AMode, void *AContenu,
                                    IFormatter *AFormateur);
    static void SerialiserString(TypeModeSerialisation AMode, void *AContenu,
                                 IFormatter *AFormateur);
};

// Classes that give a type's serialisation routine: static GetSerialiseur().
class TSerializerDecl : public TBaseSerialiseur {};

// The class reference of a text-representation class: its two class methods.
class TMetaClasseStringRepr : public TMetaClasse {
public:
    using TVersTexte = QString (*)(const void *AValeur);
    using TDepuisTexte = bool (*)(const QString &ATexte, void *AValeur);

    TMetaClasseStringRepr(const char16_t *ANom, TClass AParent, TVersTexte AVersTexte,
                          TDepuisTexte ADepuisTexte)
        : TMetaClasse(ANom, AParent), ToStringRepr(AVersTexte), FromStrinRepr(ADepuisTexte) {}

    const TVersTexte ToStringRepr;
    const TDepuisTexte FromStrinRepr;
};

// Text-representation classes: static ToStringRepr (value address -> text) and,
// optionally, FromStrinRepr (text -> value; the base answers false: no conversion back).
// Each declares its class reference with TAV_STRING_REPR(Classe, Parent).
class TStringReprDecl : public TClasseNonInstanciable {
public:
    static TClass ClassType();
    static bool FromStrinRepr(const QString &ATexte, void *AValeur);
};

#define TAV_STRING_REPR(CLASSE, PARENT)                                                            \
public:                                                                                            \
    static TClassStringReprDecl ClassType() {                                                      \
        static const TMetaClasseStringRepr c(u"" #CLASSE, PARENT::ClassType(),                     \
                                             &CLASSE::ToStringRepr, &CLASSE::FromStrinRepr);       \
        return &c;                                                                                 \
    }                                                                                              \
                                                                                                   \
private:
