#pragma once

#include "core/serialisation/FormatSerialisation.h"

// The stored form of a block in base files: written by its fields, read back for loading
// (derived values recomputed).
struct IFSPersistanceParametresBase : IInterface {
    TAV_GUID("{DB2ED49F-4534-4467-9AB1-4E358A7EE59B}")
    virtual void SerialiserPersistance(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserPersistance(IFormatter *AFormateur, TClass AFormat) = 0;
};

// The rollback snapshot of a block: its fields and its derived values.
struct IFSRollbackTransaction : IInterface {
    TAV_GUID("{64686365-DB5C-4C5C-BB01-A7BB6AADD6C5}")
    virtual void SerialiserInstantane(IFormatter *AFormateur, TClass AFormat) = 0;
    virtual void DeserialiserInstantane(IFormatter *AFormateur, TClass AFormat) = 0;
};

// IFSPersistanceParametresBase, else the element-by-element form.
class TFSPersistanceParametresBase : public TFSElements {
    TAV_FORMAT_SERIALISATION(TFSPersistanceParametresBase, TFSElements)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// IFSRollbackTransaction, else the element-by-element form.
class TFSRollbackTransaction : public TFSElements {
    TAV_FORMAT_SERIALISATION(TFSRollbackTransaction, TFSElements)
public:
    static void Serialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
    static void Deserialiser(TClass AFormat, IInterface *AObjet, IFormatter *AFormateur);
};

// Registers the two interfaces by name.
void DeclarerInterfacesFormatsParametresBase();
