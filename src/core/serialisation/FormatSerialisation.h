#pragma once

#include "core/objets/Classe.h"
#include "core/objets/Interface.h"
#include "core/socle/ClasseFinalisable.h"

struct IFormatter;
class TObjetInterfacable;

// The object interfaces of the formats. C++ cannot map two interfaces' operations of the
// same name onto two methods, so each interface names its own.
struct IFSTout : IInterface {
    TAV_GUID("{F6766612-2D48-4121-A057-46E58AF0585A}")
    // The object's complete form; AFormat is handed on to the objects it holds.
    virtual void Serialiser(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void Deserialiser(IFormatter *AFormateur, TClass AFormat) = 0;
};

struct IFSPourTrace : IInterface {
    TAV_GUID("{D4A6F564-CD4E-408B-98B6-96CCB6025934}")
    virtual void SerialiserPourTrace(IFormatter *AFormateur, TClass AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1 : IInterface {
    TAV_GUID("{A6E66493-A0F3-40A1-B608-D3DE6A9E895D}")
    virtual void SerialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserGeneriqueV1(IFormatter *AFormateur, TClass AFormat) = 0;
};

struct IFSSerialisationGeneriqueV1SousParametre : IInterface {
    TAV_GUID("{F18F7CF8-43DF-40B9-A7EB-CBDA817A9AE6}")
    virtual void SerialiserSousParametre(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserSousParametre(IFormatter *AFormateur, TClass AFormat) = 0;
};

struct IFSElements : IInterface {
    TAV_GUID("{AAFF827C-3801-422D-9B48-C8EE525F3E50}")
    virtual void SerialiserElements(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserElements(IFormatter *AFormateur, TClass AFormat) = 0;
};

// The class reference of a format, with its two class methods. A format is never
// instantiated: the caller passes its class, and the methods receive that class as
// AFormat, so that a fallback to a parent format still hands the caller's format on.
class TMetaClasseFormat : public TMetaClasse {
public:
    using TMethode = void (*)(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);

    TMetaClasseFormat(const char16_t *ANom, TClass AParent, TMethode ASerialiser,
                      TMethode ADeserialiser)
        : TMetaClasse(ANom, AParent), Serialiser(ASerialiser), Deserialiser(ADeserialiser) {}

    const TMethode Serialiser;
    const TMethode Deserialiser;
};

// Declares the class reference of the format CLASSE, derived from the format PARENT. The
// class methods are CLASSE's static Serialiser and Deserialiser (the parent's when CLASSE
// does not restate them), with the signature of TMetaClasseFormat::TMethode.
#define TAV_FORMAT_SERIALISATION(CLASSE, PARENT)                                                   \
public:                                                                                            \
    static TClass ClassType() {                                                                    \
        static const TMetaClasseFormat c(u"" #CLASSE, PARENT::ClassType(), &CLASSE::Serialiser,    \
                                         &CLASSE::Deserialiser);                                   \
        return &c;                                                                                 \
    }                                                                                              \
                                                                                                   \
private:

// Root of the formats. Its Serialiser and Deserialiser are the virtual class methods:
// they run those of AFormat. A format deriving directly from this class restates both.
class TCustomFormatSerialisation : public TClasseNonInstanciable {
public:
    static TClass ClassType();

    // AObjet may be empty: an empty object has no form. AFormat that is not a format
    // raises an Exception.
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);

    // The forms of an object instance, for containers and their owned items; an empty
    // instance is skipped.
    static void SerialiserObjet(TClass AFormat, TObjetInterfacable *AObjet, IFormatter *AFormateur);
    static void DeserialiserObjet(TClass AFormat, TObjetInterfacable *AObjet,
                                  IFormatter *AFormateur);

    static bool EstFormat(TClass AClasse);
};

// The complete form (IFSTout); an object without it writes and reads nothing.
class TFSTout : public TCustomFormatSerialisation {
    TAV_FORMAT_SERIALISATION(TFSTout, TCustomFormatSerialisation)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// The trace form (IFSPourTrace), else the complete form; reading does nothing at all.
class TFSPourTrace : public TFSTout {
    TAV_FORMAT_SERIALISATION(TFSPourTrace, TFSTout)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// The form of the generic remote-call marshalling (IFSSerialisationGeneriqueV1), else
// the complete form.
class TFSSerialisationGeneriqueV1 : public TFSTout {
    TAV_FORMAT_SERIALISATION(TFSSerialisationGeneriqueV1, TFSTout)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// The form of a sub-parameter of a remote call, else the V1 form, else the complete one.
class TFSSerialisationGeneriqueV1SousParametre : public TFSSerialisationGeneriqueV1 {
    TAV_FORMAT_SERIALISATION(TFSSerialisationGeneriqueV1SousParametre, TFSSerialisationGeneriqueV1)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// The element-by-element form (IFSElements), else the complete form.
class TFSElements : public TFSTout {
    TAV_FORMAT_SERIALISATION(TFSElements, TFSTout)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// Registers the format interfaces by name ("IFSTout", ...).
void DeclarerInterfacesFormats();
