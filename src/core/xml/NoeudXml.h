#pragma once

// Inside the XML layer only: the objects behind the node interfaces.
//
// There is at most one wrapper per libxml2 node at a time (the node's _private points to
// it), made when the node is first handed out and gone with its last reference; so two
// references to one node are the same pointer. A wrapper holds its document, never the
// other way round.

#include "core/objets/ObjetInterfacable.h"
#include "core/xml/DomXml.h"

#include <libxml/tree.h>

class TDocumentXml;

class TNoeudXmlBase : public TObjetInterfacable {
public:
    xmlNodePtr Noeud() const { return FNoeud; }
    TDocumentXml *Document() const { return FDocument; }
    virtual INoeudXml *CommeNoeud() = 0;

protected:
    TNoeudXmlBase(TDocumentXml *ADocument, xmlNodePtr ANoeud, bool AGarderDocument);
    ~TNoeudXmlBase() override;
    void Destroy() override;

    TDocumentXml *FDocument;
    xmlNodePtr FNoeud;

private:
    TPtr<IInterface> FGarde; // the document; empty in the document itself
};

// The node of this layer behind ANoeud; nullptr for a node of another implementation.
TNoeudXmlBase *NoeudInterne(INoeudXml *ANoeud);

// The operations common to every node, for the node interface I (INoeudXml or one of its
// descendants, sharing its table).
template <class I> class TNoeudXmlDe : public TNoeudXmlBase, public I {
    TAV_COMPTAGE(TNoeudXmlBase)

public:
    bool TrouverInterface(const TGUID &AIID, void **AObj) override;
    INoeudXml *CommeNoeud() override { return this; }

    TTypeNoeudXml nodeType() override;
    QString nodeName() override;
    QString nodeValue() override;
    void setNodeValue(const QString &AValeur) override;
    QString namespaceURI() override;
    QString prefix() override;
    QString localName() override;
    TPtr<INoeudXml> parentNode() override;
    TPtr<IListeNoeudsXml> childNodes() override;
    TPtr<INoeudXml> firstChild() override;
    TPtr<INoeudXml> lastChild() override;
    TPtr<INoeudXml> previousSibling() override;
    TPtr<INoeudXml> nextSibling() override;
    bool hasChildNodes() override;
    TPtr<ITableNoeudsNommesXml> attributes() override;
    TPtr<IDocumentXml> ownerDocument() override;
    TPtr<INoeudXml> insertBefore(const TPtr<INoeudXml> &ANouveau,
                                 const TPtr<INoeudXml> &ARef) override;
    TPtr<INoeudXml> appendChild(const TPtr<INoeudXml> &ANouveau) override;
    TPtr<INoeudXml> replaceChild(const TPtr<INoeudXml> &ANouveau,
                                 const TPtr<INoeudXml> &AAncien) override;
    TPtr<INoeudXml> removeChild(const TPtr<INoeudXml> &AEnfant) override;
    TPtr<INoeudXml> cloneNode(bool AProfond) override;
    QString textContent() override;
    void setTextContent(const QString &ATexte) override;
    QString xml() override;
    TPtr<IListeNoeudsXml> selectNodes(const QString &AXPath) override;
    TPtr<INoeudXml> selectSingleNode(const QString &AXPath) override;

protected:
    using TNoeudXmlBase::TNoeudXmlBase;
};

extern template class TNoeudXmlDe<INoeudXml>;
extern template class TNoeudXmlDe<IElementXml>;
extern template class TNoeudXmlDe<IAttributXml>;
extern template class TNoeudXmlDe<IDocumentXml>;

// Texts, CDATA sections, comments, processing instructions, entity references, the DTD.
class TNoeudXml final : public TNoeudXmlDe<INoeudXml> {
public:
    TNoeudXml(TDocumentXml *ADocument, xmlNodePtr ANoeud)
        : TNoeudXmlDe<INoeudXml>(ADocument, ANoeud, true) {}
};

class TElementXml final : public TNoeudXmlDe<IElementXml> {
public:
    TElementXml(TDocumentXml *ADocument, xmlNodePtr ANoeud)
        : TNoeudXmlDe<IElementXml>(ADocument, ANoeud, true) {}

    QString tagName() override;
    QString getAttribute(const QString &ANom) override;
    bool hasAttribute(const QString &ANom) override;
    void setAttribute(const QString &ANom, const QString &AValeur) override;
    void removeAttribute(const QString &ANom) override;
    TPtr<IAttributXml> getAttributeNode(const QString &ANom) override;
    TPtr<IAttributXml> setAttributeNode(const TPtr<IAttributXml> &AAttribut) override;
    TPtr<IAttributXml> removeAttributeNode(const TPtr<IAttributXml> &AAttribut) override;
};

class TAttributXml final : public TNoeudXmlDe<IAttributXml> {
public:
    TAttributXml(TDocumentXml *ADocument, xmlNodePtr ANoeud)
        : TNoeudXmlDe<IAttributXml>(ADocument, ANoeud, true) {}

    QString name() override;
    QString value() override;
    void setValue(const QString &AValeur) override;
    TPtr<INoeudXml> ownerElement() override;
};
