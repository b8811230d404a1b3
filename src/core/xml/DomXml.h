#pragma once

#include "core/objets/Interface.h"
#include "core/socle/Exceptions.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>

// The system's document object model: W3C DOM nodes over libxml2, with the selection by
// XPath 1.0 and the persistence of the platform component it stands in for.
//
// Ownership: every node is reached through a counted interface, and a node reference keeps
// its whole document alive, so a node may be held after the code that found it is gone.
// A node removed from its tree stays valid while referenced; the document frees it once
// nobody holds it or any node of its subtree. References are counted by one thread at a
// time: a document and its nodes belong to one thread at a time.
//
// Refusals (a node that does not support the operation, a hierarchy XML cannot hold,
// a character or a name XML cannot carry, a bad XPath expression) raise EExceptionDom.
// Loading never raises: it answers false and parseError() tells why.
//
// Documents never load a DTD or an external entity, and never open a file or the network
// on a document's behalf; with ProhibitDTD (the default) a document that declares a DTD
// does not load at all.
//
// Loading keeps libxml2's limits: 257 levels of elements, 10 MB for one text, 50,000
// characters for a name. A caller that reads documents of its own making, whose values
// have no bound, lifts them with AutoriserVolumineux; this holds only while ProhibitDTD
// does, as the same limits guard against the expansion of entities.

TAV_EXCEPTION(EExceptionDom, Exception)

// The W3C node type codes.
enum TTypeNoeudXml : int32_t {
    ELEMENT_NODE = 1,
    ATTRIBUTE_NODE = 2,
    TEXT_NODE = 3,
    CDATA_SECTION_NODE = 4,
    ENTITY_REFERENCE_NODE = 5,
    PROCESSING_INSTRUCTION_NODE = 7,
    COMMENT_NODE = 8,
    DOCUMENT_NODE = 9,
    DOCUMENT_TYPE_NODE = 10,
};

struct IListeNoeudsXml;
struct ITableNoeudsNommesXml;
struct IDocumentXml;

struct INoeudXml : IInterface {
    TAV_GUID("{977A436F-2B36-4BFE-AA52-FE7210952A39}")
    virtual TTypeNoeudXml nodeType() = 0;
    // The qualified name; "#text", "#cdata-section", "#comment", "#document" for the
    // nodes without a name; the target of a processing instruction.
    virtual QString nodeName() = 0;
    // The value of attributes, texts, CDATA sections, comments and processing
    // instructions; a null string for the other nodes.
    virtual QString nodeValue() = 0;
    // Refused on the nodes without a value.
    virtual void setNodeValue(const QString &AValeur) = 0;
    virtual QString namespaceURI() = 0;
    virtual QString prefix() = 0;
    virtual QString localName() = 0;

    virtual TPtr<INoeudXml> parentNode() = 0;
    // Live: the list follows the changes of the children.
    virtual TPtr<IListeNoeudsXml> childNodes() = 0;
    virtual TPtr<INoeudXml> firstChild() = 0;
    virtual TPtr<INoeudXml> lastChild() = 0;
    virtual TPtr<INoeudXml> previousSibling() = 0;
    virtual TPtr<INoeudXml> nextSibling() = 0;
    virtual bool hasChildNodes() = 0;
    // The attributes of an element (live); empty for the other nodes.
    virtual TPtr<ITableNoeudsNommesXml> attributes() = 0;
    // Empty for the document itself.
    virtual TPtr<IDocumentXml> ownerDocument() = 0;

    // ANouveau, taken from wherever it stands, goes before ARef (at the end when ARef is
    // empty); the result is ANouveau.
    virtual TPtr<INoeudXml> insertBefore(const TPtr<INoeudXml> &ANouveau,
                                         const TPtr<INoeudXml> &ARef) = 0;
    virtual TPtr<INoeudXml> appendChild(const TPtr<INoeudXml> &ANouveau) = 0;
    // The result is the node taken out.
    virtual TPtr<INoeudXml> replaceChild(const TPtr<INoeudXml> &ANouveau,
                                         const TPtr<INoeudXml> &AAncien) = 0;
    virtual TPtr<INoeudXml> removeChild(const TPtr<INoeudXml> &AEnfant) = 0;
    // A copy outside the tree, in the same document (the document itself is not copied).
    virtual TPtr<INoeudXml> cloneNode(bool AProfond) = 0;

    // The text of the node and its descendants (of the document element for a document).
    virtual QString textContent() = 0;
    // Replaces the children of an element by one text (none for an empty text); on the
    // other nodes, as setNodeValue.
    virtual void setTextContent(const QString &ATexte) = 0;
    // The node written as XML text (a document without the encoding of its declaration).
    virtual QString xml() = 0;

    // XPath 1.0 from this node, with the prefixes of the document's SelectionNamespaces;
    // the nodes in document order. An expression whose value is not a node set is refused.
    virtual TPtr<IListeNoeudsXml> selectNodes(const QString &AXPath) = 0;
    // The first node selected, or empty.
    virtual TPtr<INoeudXml> selectSingleNode(const QString &AXPath) = 0;
};

struct IAttributXml : INoeudXml {
    TAV_GUID("{C0C33AC3-799D-48B6-B3E4-34B7D3B66418}")
    virtual QString name() = 0;
    virtual QString value() = 0;
    virtual void setValue(const QString &AValeur) = 0;
    virtual TPtr<INoeudXml> ownerElement() = 0;
};

// Attribute names are qualified names. "xmlns" and "xmlns:p" stand for namespace
// declarations: setAttribute declares, getAttribute reads them; they are not in the
// attribute map and cannot be removed.
struct IElementXml : INoeudXml {
    TAV_GUID("{B5C1E7AF-8ED3-4DCE-A59F-742FFD06B147}")
    virtual QString tagName() = 0;
    // A null string when the element has no such attribute.
    virtual QString getAttribute(const QString &ANom) = 0;
    virtual bool hasAttribute(const QString &ANom) = 0;
    virtual void setAttribute(const QString &ANom, const QString &AValeur) = 0;
    // Nothing happens when the attribute is absent.
    virtual void removeAttribute(const QString &ANom) = 0;
    virtual TPtr<IAttributXml> getAttributeNode(const QString &ANom) = 0;
    // The result is the attribute of the same name it replaces, or empty.
    virtual TPtr<IAttributXml> setAttributeNode(const TPtr<IAttributXml> &AAttribut) = 0;
    virtual TPtr<IAttributXml> removeAttributeNode(const TPtr<IAttributXml> &AAttribut) = 0;
};

struct IListeNoeudsXml : IInterface {
    TAV_GUID("{B9DB8FEE-CA24-40E2-A91A-2D9DF5F1ED22}")
    virtual int32_t length() = 0;
    // Empty outside 0 .. length - 1.
    virtual TPtr<INoeudXml> item(int32_t AIndice) = 0;
};

// The attributes of one element, by qualified name.
struct ITableNoeudsNommesXml : IInterface {
    TAV_GUID("{496D00E4-4253-4ADC-AF8C-5ECEB67D3F63}")
    virtual int32_t length() = 0;
    virtual TPtr<INoeudXml> item(int32_t AIndice) = 0;
    virtual TPtr<INoeudXml> getNamedItem(const QString &ANom) = 0;
    // The result is the attribute of the same name it replaces, or empty.
    virtual TPtr<INoeudXml> setNamedItem(const TPtr<INoeudXml> &AAttribut) = 0;
    // The result is the attribute removed, or empty when there was none.
    virtual TPtr<INoeudXml> removeNamedItem(const QString &ANom) = 0;
};

// Why the last load failed; errorCode 0 after a load that succeeded.
struct TErreurAnalyseXml {
    int32_t errorCode = 0;
    QString reason;
    QString url;
    int32_t line = 0;
    int32_t linepos = 0;
};

// Encodings are named as in an XML declaration ("UTF-8", "UTF-16", "UTF-16BE",
// "ISO-8859-1", "windows-1252"...); an empty name means UTF-8; "UTF-16" is little-endian.
// Characters that an encoding lacks are written as character references in texts and
// attribute values. Names, comments, CDATA sections and processing instructions cannot
// hold a reference: a save that would need one there is refused (EExceptionDom) and
// writes nothing.
struct IDocumentXml : INoeudXml {
    TAV_GUID("{D08976E8-7536-4087-AB13-186C7EA3D1B7}")
    virtual TPtr<IElementXml> documentElement() = 0;

    // The nodes made stand outside the tree until they are inserted.
    virtual TPtr<IElementXml> createElement(const QString &ANom) = 0;
    // The element declares its namespace itself.
    virtual TPtr<IElementXml> createElementNS(const QString &AEspaceNoms,
                                              const QString &ANomQualifie) = 0;
    virtual TPtr<IAttributXml> createAttribute(const QString &ANom) = 0;
    virtual TPtr<INoeudXml> createTextNode(const QString &ATexte) = 0;
    virtual TPtr<INoeudXml> createComment(const QString &ATexte) = 0;
    virtual TPtr<INoeudXml> createCDATASection(const QString &ATexte) = 0;
    // The target "xml" makes the XML declaration (pseudo-attributes version, encoding,
    // standalone), which can only stand first in the document.
    virtual TPtr<INoeudXml> createProcessingInstruction(const QString &ACible,
                                                        const QString &ADonnees) = 0;

    // Each load replaces the whole content, the XML declaration becoming the processing
    // instruction "xml"; a failed load leaves the document empty. Nodes of the former
    // content stay valid but belong to no tree of the document any more.
    virtual bool load(const QString &ANomFichier) = 0;
    // The text's own encoding declaration is ignored: the text is already characters.
    virtual bool loadXML(const QString &ATexte) = 0;
    // Bytes in the encoding that their byte-order mark or declaration states.
    virtual bool loadBytes(const QByteArray &AOctets) = 0;
    virtual TErreurAnalyseXml parseError() = 0;

    // The declaration, when there is one, states the encoding written; a document
    // without one gets one when its encoding could not be recognised otherwise.
    virtual QByteArray saveToBytes(const QString &AEncodage, bool AAvecBOM) = 0;
    // Replaces the file only once the whole document is written.
    virtual void save(const QString &ANomFichier, const QString &AEncodage, bool AAvecBOM) = 0;

    // False (the default): text nodes of white space only are dropped on loading, outside
    // xml:space="preserve".
    virtual bool preserveWhiteSpace() = 0;
    virtual void setPreserveWhiteSpace(bool AValeur) = 0;
    // "SelectionNamespaces" (text: xmlns:p='uri' declarations, separated by blanks),
    // "ProhibitDTD" (Boolean, true by default), "SelectionLanguage" ("XPath" only),
    // "AutoriserVolumineux" (Boolean, false by default: see the limits above).
    virtual void setProperty(const QString &ANom, const QVariant &AValeur) = 0;
    virtual QVariant getProperty(const QString &ANom) = 0;
};

TPtr<IDocumentXml> CreerDocumentXml();

// Start-up of the XML layer: the parser's global state and the external-entity loader
// that refuses every load. Called by InitialiserCore; documents ensure it too.
void InitialiserXml();
