#pragma once

#include "core/objets/MetaInfo.h"
#include "core/xml/DomXml.h"

// Objects that write themselves into a node of an XML document rather than into a
// formatter (the journal events).
struct IFSSerialisableXml : IAvecMetaInfoClasse {
    TAV_GUID("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}")
    virtual void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud) = 0;
    virtual void DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud) = 0;
};

// Writes and reads such objects with their class: the node's attribute "metainfo" holds
// the meta-information name, the object writes the rest into the same node.
class TFSSerialisationXml {
public:
    TFSSerialisationXml() = delete;

    // An empty object writes nothing. An object without IAvecMetaInfoClasse or
    // IFSSerialisableXml raises EIntfCastError.
    static void SerialiserDansXml(const TPtr<INoeudXml> &ANoeud, IInterface *AObjet);
    // Empty when the node has no "metainfo" (or an empty one). A name that no class
    // registered, or whose class has no instantiator, raises the formatter's messages; a
    // class without IFSSerialisableXml raises EIntfCastError.
    static TPtr<IInterface> DeserialiserDepuisXml(const TPtr<INoeudXml> &ANoeud);
};

// Registers "IFSSerialisableXml" by name.
void DeclarerInterfacesSerialisationXml();
