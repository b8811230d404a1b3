/*
 * Implements the DOM node, element and attribute operations directly over libxml2 structures.
 * Reads look at the raw node, while changes to the tree's links go through the document: NoeudDe
 * turns an interface into its raw node, Inserer, Retirer and AttacherAttribut move it, Adopter
 * receives nodes just created and Envelopper gives the wrapper to return. Values are checked
 * before anything is modified, so a refused value leaves the node as it was. Namespace
 * declarations, which libxml2 keeps apart from attributes, are recognised by name and follow their
 * own path.
 */
#include "core/xml/NoeudXml.h"

#include "core/xml/DocumentXml.h"
#include "core/xml/ListesXml.h"
#include "core/xml/OutilsLibxml.h"
#include "core/xml/SerialiseurXml.h"

#include <QAnyStringView>
#include <QStringView>
#include <QUtf8StringView>

namespace {

// libxml2 also hangs children under attributes (their value) and some other types; those nodes are
// shown as leaves. The child accessors all rely on this test, so they agree with each other.
bool AEnfants(const xmlNode *ANoeud) {
    return ANoeud->type == XML_ELEMENT_NODE || ANoeud->type == XML_DOCUMENT_NODE;
}

bool EstAttribut(const xmlNode *ANoeud) { return ANoeud->type == XML_ATTRIBUTE_NODE; }

// The children of an attribute are never handed out, so they can go at once.
void DefinirValeurAttribut(xmlAttrPtr AAttribut, const QString &AValeur) {
    // The check and the allocation come before the old value is freed: a failure in either keeps
    // the attribute intact.
    VerifierCaracteres(AValeur);
    // The text is stored literally, so "a&amp;b" stays those seven characters and is not read as a
    // reference. libxml2 copies the bytes, which is why a temporary QByteArray is enough.
    xmlNodePtr texte = xmlNewDocText(AAttribut->doc, EnXmlChar(AValeur.toUtf8()));
    if (!texte) LeverManqueMemoire();
    // An attribute that setAttribute has just created has no children yet.
    if (AAttribut->children) xmlFreeNodeList(AAttribut->children);
    texte->parent = reinterpret_cast<xmlNodePtr>(AAttribut);
    AAttribut->children = AAttribut->last = texte;
}

// "xmlns" and "xmlns:p" name namespace declarations; APrefixe is empty for the default one.
bool EstNomDeclaration(const QString &ANom, QByteArray &APrefixe) {
    if (ANom == u"xmlns") {
        APrefixe.clear();
        return true;
    }
    if (!ANom.startsWith(u"xmlns:")) return false;
    // "xmlns:p" gives "p": six characters are skipped, the colon included.
    APrefixe = ANom.mid(6).toUtf8();
    return true;
}

// Looks at the declarations made on this element alone, not at those inherited from its ancestors,
// unlike xmlSearchNs.
xmlNsPtr DeclarationLocale(xmlNodePtr AElement, const QByteArray &APrefixe) {
    for (xmlNsPtr ns = AElement->nsDef; ns; ns = ns->next)
        if (APrefixe.isEmpty() ? ns->prefix == nullptr
                               : xmlStrEqual(ns->prefix, EnXmlChar(APrefixe)))
            return ns;
    return nullptr;
}

// Whether the qualified name of ANoeud is ANom, compared in place: lookups run for every
// attribute read, and building each candidate's name as a string cost more than the read.
bool NommeAinsi(const xmlNode *ANoeud, QStringView ANom) {
    const auto egal = [](const xmlChar *ATexte, QStringView AAttendu) {
        return QAnyStringView::equal(QUtf8StringView(reinterpret_cast<const char *>(ATexte)),
                                     AAttendu);
    };
    // Without a prefix the whole of ANom must match, colon included: a name created while its
    // prefix was undeclared is stored as "p:a" in one piece.
    if (!ANoeud->ns || !ANoeud->ns->prefix) return egal(ANoeud->name, ANom);
    // A prefix holds no colon: the first one of ANom ends it.
    const qsizetype deuxPoints = ANom.indexOf(u':');
    // For "p:a" the prefix is compared with "p" and the name with "a". A plain "a" does not match
    // a prefixed node.
    return deuxPoints >= 0 && egal(ANoeud->ns->prefix, ANom.first(deuxPoints)) &&
           egal(ANoeud->name, ANom.sliced(deuxPoints + 1));
}

xmlAttrPtr TrouverAttribut(xmlNodePtr AElement, const QString &ANom) {
    for (xmlAttrPtr a = AElement->properties; a; a = a->next)
        if (NommeAinsi(reinterpret_cast<xmlNodePtr>(a), ANom)) return a;
    return nullptr;
}

TPtr<IAttributXml> CommeAttribut(const TPtr<INoeudXml> &ANoeud) {
    return Interroger<IAttributXml>(ANoeud);
}

} // namespace

TNoeudXmlBase::TNoeudXmlBase(TDocumentXml *ADocument, xmlNodePtr ANoeud, bool AGarderDocument)
    : TObjetInterfacable(true), FDocument(ADocument), FNoeud(ANoeud) {
    // FGarde also records that this wrapper counts for the document: without it, Destroy reports
    // nothing.
    if (AGarderDocument) FGarde = ADocument->CommeInterface();
}

TNoeudXmlBase::~TNoeudXmlBase() = default;

void TNoeudXmlBase::Destroy() {
    if (FGarde) {
        // Reported while FGarde still holds the document, which could otherwise be gone before the
        // call. Clearing FGarde afterwards prevents a second report.
        FDocument->EnveloppeLiberee(FNoeud);
        FGarde = nullptr;
    }
    TObjetInterfacable::Destroy();
}

// Null when the interface is null or is implemented by a class outside this hierarchy.
TNoeudXmlBase *NoeudInterne(INoeudXml *ANoeud) { return dynamic_cast<TNoeudXmlBase *>(ANoeud); }

template <class I> bool TNoeudXmlDe<I>::TrouverInterface(const TGUID &AIID, void **AObj) {
    I *p = this;
    if (AIID == I::IID) {
        p->_AddRef();
        *AObj = p;
        return true;
    }
    if (AIID == INoeudXml::IID) {
        p->_AddRef();
        *AObj = static_cast<INoeudXml *>(p);
        return true;
    }
    return TNoeudXmlBase::TrouverInterface(AIID, AObj);
}

template <class I> TTypeNoeudXml TNoeudXmlDe<I>::nodeType() { return TypeDe(FNoeud); }

template <class I> QString TNoeudXmlDe<I>::nodeName() {
    switch (FNoeud->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: return NomQualifie(FNoeud);
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE: return QStringLiteral("#document");
    // For a processing instruction, this is its target.
    default: return DepuisXmlChar(FNoeud->name);
    }
}

template <class I> QString TNoeudXmlDe<I>::nodeValue() {
    switch (FNoeud->type) {
    case XML_ATTRIBUTE_NODE: return ContenuDe(FNoeud);
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return FNoeud->content ? DepuisXmlChar(FNoeud->content) : QStringLiteral("");
    // Elements and documents have no value of their own; textContent gives their text.
    default: return QString();
    }
}

template <class I> void TNoeudXmlDe<I>::setNodeValue(const QString &AValeur) {
    switch (FNoeud->type) {
    case XML_ATTRIBUTE_NODE:
        DefinirValeurAttribut(reinterpret_cast<xmlAttrPtr>(FNoeud), AValeur);
        return;
    case XML_TEXT_NODE: VerifierCaracteres(AValeur); break;
    case XML_CDATA_SECTION_NODE: VerifierCDATA(AValeur); break;
    case XML_COMMENT_NODE: VerifierCommentaire(AValeur); break;
    case XML_PI_NODE: VerifierInstruction(DepuisXmlChar(FNoeud->name), AValeur); break;
    default: LeverOperationImpossible(TypeDe(FNoeud));
    }
    // Only text, CDATA, comments and instructions get here, and libxml2 stores their content as
    // given. On an element the same call would parse entity references, so setTextContent builds a
    // text node instead.
    xmlNodeSetContent(FNoeud, EnXmlChar(AValeur.toUtf8()));
}

template <class I> QString TNoeudXmlDe<I>::namespaceURI() {
    // The type is tested first because some libxml2 structures, such as xmlDoc, have no ns field
    // at that place.
    if (FNoeud->type != XML_ELEMENT_NODE && !EstAttribut(FNoeud)) return QString();
    return FNoeud->ns ? DepuisXmlChar(FNoeud->ns->href) : QString();
}

template <class I> QString TNoeudXmlDe<I>::prefix() {
    if (FNoeud->type != XML_ELEMENT_NODE && !EstAttribut(FNoeud)) return QString();
    return FNoeud->ns ? DepuisXmlChar(FNoeud->ns->prefix) : QString();
}

template <class I> QString TNoeudXmlDe<I>::localName() {
    if (FNoeud->type != XML_ELEMENT_NODE && !EstAttribut(FNoeud)) return QString();
    // Without a namespace, "p:a" is cut after the colon to "a"; for "a", indexOf gives -1, so
    // mid(0) keeps the whole name.
    const QString nom = DepuisXmlChar(FNoeud->name);
    // A name made without a namespace keeps its prefix in the name itself.
    return FNoeud->ns ? nom : nom.mid(nom.indexOf(u':') + 1);
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::parentNode() {
    // libxml2 sets an attribute's parent to its element, but in the DOM an attribute has no
    // parent; ownerElement gives that element.
    return EstAttribut(FNoeud) ? nullptr : FDocument->Envelopper(FNoeud->parent);
}

template <class I> TPtr<IListeNoeudsXml> TNoeudXmlDe<I>::childNodes() {
    return Creer<TListeEnfantsXml>(TPtr<INoeudXml>(CommeNoeud()), AEnfants(FNoeud));
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::firstChild() {
    return AEnfants(FNoeud) ? FDocument->Envelopper(FNoeud->children) : nullptr;
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::lastChild() {
    return AEnfants(FNoeud) ? FDocument->Envelopper(FNoeud->last) : nullptr;
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::previousSibling() {
    // libxml2 chains attributes through prev and next as well; that chain is not exposed as
    // siblings.
    return EstAttribut(FNoeud) || FNoeud->type == XML_DOCUMENT_NODE
               ? nullptr
               : FDocument->Envelopper(FNoeud->prev);
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::nextSibling() {
    return EstAttribut(FNoeud) || FNoeud->type == XML_DOCUMENT_NODE
               ? nullptr
               : FDocument->Envelopper(FNoeud->next);
}

template <class I> bool TNoeudXmlDe<I>::hasChildNodes() {
    return AEnfants(FNoeud) && FNoeud->children;
}

template <class I> TPtr<ITableNoeudsNommesXml> TNoeudXmlDe<I>::attributes() {
    if (FNoeud->type != XML_ELEMENT_NODE) return nullptr;
    return Creer<TTableAttributsXml>(Interroger<IElementXml>(CommeNoeud()));
}

template <class I> TPtr<IDocumentXml> TNoeudXmlDe<I>::ownerDocument() {
    if (FNoeud->type == XML_DOCUMENT_NODE) return nullptr;
    return TPtr<IDocumentXml>(FDocument);
}

template <class I>
TPtr<INoeudXml> TNoeudXmlDe<I>::insertBefore(const TPtr<INoeudXml> &ANouveau,
                                             const TPtr<INoeudXml> &ARef) {
    xmlNodePtr nouveau = FDocument->NoeudDe(ANouveau);
    // A null ARef means at the end, which is what appendChild relies on.
    FDocument->Inserer(FNoeud, nouveau, ARef ? FDocument->NoeudDe(ARef) : nullptr);
    return ANouveau;
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::appendChild(const TPtr<INoeudXml> &ANouveau) {
    return insertBefore(ANouveau, nullptr);
}

template <class I>
TPtr<INoeudXml> TNoeudXmlDe<I>::replaceChild(const TPtr<INoeudXml> &ANouveau,
                                             const TPtr<INoeudXml> &AAncien) {
    xmlNodePtr ancien = FDocument->NoeudDe(AAncien);
    xmlNodePtr nouveau = FDocument->NoeudDe(ANouveau);
    // The parent test alone would accept an attribute of this element, since its parent pointer is
    // the same.
    if (ancien->parent != FNoeud || EstAttribut(ancien)) LeverPasEnfant();
    // Replacing a node by itself changes nothing; inserting it before itself and then removing it
    // would lose it.
    if (nouveau != ancien) {
        // The new node goes in first, while the old one still marks the place. If the insertion is
        // refused, the old child has not been removed.
        FDocument->Inserer(FNoeud, nouveau, ancien, ancien);
        FDocument->Retirer(ancien);
    }
    return AAncien;
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::removeChild(const TPtr<INoeudXml> &AEnfant) {
    xmlNodePtr enfant = FDocument->NoeudDe(AEnfant);
    if (enfant->parent != FNoeud || EstAttribut(enfant)) LeverPasEnfant();
    FDocument->Retirer(enfant);
    return AEnfant;
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::cloneNode(bool AProfond) {
    xmlNodePtr copie;
    switch (FNoeud->type) {
    case XML_DOCUMENT_NODE:
    case XML_DTD_NODE: LeverOperationImpossible(TypeDe(FNoeud));
    case XML_ATTRIBUTE_NODE: {
        // Copied against its element, so that its namespace is found, then made
        // independent of that element's declarations.
        xmlAttrPtr attribut = reinterpret_cast<xmlAttrPtr>(FNoeud);
        xmlAttrPtr c = xmlCopyProp(attribut->parent, attribut);
        if (!c) LeverManqueMemoire();
        copie = reinterpret_cast<xmlNodePtr>(c);
        // xmlCopyProp sets the parent to the element without linking the copy into its chain. Left
        // so, setAttributeNode would take the copy for an attribute already in place.
        copie->parent = nullptr;
        FDocument->Autonomiser(copie);
        break;
    }
    // In libxml2, 1 copies the whole subtree and 2 the element with its attributes and namespaces
    // but without its children.
    case XML_ELEMENT_NODE: copie = xmlDocCopyNode(FNoeud, FNoeud->doc, AProfond ? 1 : 2); break;
    default: copie = xmlDocCopyNode(FNoeud, FNoeud->doc, 1);
    }
    // The copy stands in no tree, so the document takes charge of it before it is wrapped.
    return FDocument->Envelopper(FDocument->Adopter(copie));
}

template <class I> QString TNoeudXmlDe<I>::textContent() {
    // A document's text is that of its root element, and a null string when it has no root.
    if (FNoeud->type == XML_DOCUMENT_NODE) {
        const TPtr<IElementXml> racine = FDocument->documentElement();
        return racine ? racine->textContent() : QString();
    }
    return ContenuDe(FNoeud);
}

template <class I> void TNoeudXmlDe<I>::setTextContent(const QString &ATexte) {
    switch (FNoeud->type) {
    case XML_ELEMENT_NODE: {
        VerifierCaracteres(ATexte);
        // The check above comes first because this step drops the old content.
        FDocument->RetirerEnfants(FNoeud);
        // An empty text leaves the element with no child at all, not with an empty text node.
        if (ATexte.isEmpty()) return;
        xmlNodePtr texte =
            FDocument->Adopter(xmlNewDocText(FNoeud->doc, EnXmlChar(ATexte.toUtf8())));
        FDocument->Inserer(FNoeud, texte, nullptr);
        return;
    }
    case XML_DOCUMENT_NODE:
    case XML_ENTITY_REF_NODE:
    case XML_DTD_NODE: LeverOperationImpossible(TypeDe(FNoeud));
    // The remaining types hold their text as their value; setNodeValue applies the check that
    // suits each.
    default: setNodeValue(ATexte);
    }
}

template <class I> QString TNoeudXmlDe<I>::xml() {
    return DepuisUtf8(SerialiserNoeud(FNoeud, QByteArray(), false));
}

template <class I> TPtr<IListeNoeudsXml> TNoeudXmlDe<I>::selectNodes(const QString &AXPath) {
    // The result is fixed at the time of the call, unlike childNodes, which follows later changes.
    return Creer<TListeSelectionXml>(FDocument, FDocument->Selectionner(FNoeud, AXPath, false));
}

template <class I> TPtr<INoeudXml> TNoeudXmlDe<I>::selectSingleNode(const QString &AXPath) {
    // No list object is created here: the pointers are used at once, before the tree can change.
    const std::vector<xmlNodePtr> noeuds = FDocument->Selectionner(FNoeud, AXPath, true);
    return noeuds.empty() ? nullptr : FDocument->Envelopper(noeuds.front());
}

// The member templates are defined in this source file, so other sources can link only to the
// instantiations listed here. A further interface type needs its own line.
template class TNoeudXmlDe<INoeudXml>;
template class TNoeudXmlDe<IElementXml>;
template class TNoeudXmlDe<IAttributXml>;
template class TNoeudXmlDe<IDocumentXml>;

QString TElementXml::tagName() { return NomQualifie(FNoeud); }

QString TElementXml::getAttribute(const QString &ANom) {
    QByteArray prefixe;
    // libxml2 keeps declarations in nsDef, where a search of the attributes would not find them.
    if (EstNomDeclaration(ANom, prefixe)) {
        const xmlNsPtr ns = DeclarationLocale(FNoeud, prefixe);
        return ns ? DepuisXmlChar(ns->href) : QString();
    }
    const xmlAttrPtr a = TrouverAttribut(FNoeud, ANom);
    // An absent attribute gives a null string; hasAttribute tells it from an attribute whose value
    // is empty.
    return a ? ContenuDe(reinterpret_cast<xmlNodePtr>(a)) : QString();
}

bool TElementXml::hasAttribute(const QString &ANom) {
    QByteArray prefixe;
    if (EstNomDeclaration(ANom, prefixe)) return DeclarationLocale(FNoeud, prefixe) != nullptr;
    return TrouverAttribut(FNoeud, ANom) != nullptr;
}

// Takes one of three paths: a namespace declaration is changed or added, an existing attribute
// gets its new value in place, or a new attribute is built and attached.
void TElementXml::setAttribute(const QString &ANom, const QString &AValeur) {
    VerifierNom(ANom);
    VerifierCaracteres(AValeur);
    const QByteArray valeur = AValeur.toUtf8();
    QByteArray prefixe;
    if (EstNomDeclaration(ANom, prefixe)) {
        if (xmlNsPtr ns = DeclarationLocale(FNoeud, prefixe)) {
            // Nodes in this namespace point to this same xmlNs, so they all move to the new URI.
            // The string belongs to libxml2 and must be freed and allocated with its own
            // functions.
            xmlFree(const_cast<xmlChar *>(ns->href));
            ns->href = xmlStrdup(EnXmlChar(valeur));
        } else if (!xmlNewNs(FNoeud, EnXmlChar(valeur),
                             prefixe.isEmpty() ? nullptr : EnXmlChar(prefixe))) {
            LeverNomInvalide(ANom);
        }
        return;
    }
    if (xmlAttrPtr a = TrouverAttribut(FNoeud, ANom)) {
        DefinirValeurAttribut(a, AValeur);
        return;
    }
    // A prefix declared in scope puts the attribute in that namespace.
    const qsizetype deuxPoints = ANom.indexOf(u':');
    xmlNsPtr ns = nullptr;
    if (deuxPoints > 0)
        ns = xmlSearchNs(FNoeud->doc, FNoeud, EnXmlChar(ANom.left(deuxPoints).toUtf8()));
    // For "p:a" with p in scope, the stored name is "a" and ns carries the prefix. With p
    // undeclared, "p:a" is stored whole, and NommeAinsi still finds it under that name.
    const QByteArray nom = (ns ? ANom.mid(deuxPoints + 1) : ANom).toUtf8();
    xmlAttrPtr a = xmlNewDocProp(FNoeud->doc, EnXmlChar(nom), nullptr);
    if (!a) LeverManqueMemoire();
    a->ns = ns;
    // Adopted before the value is set, because that step can throw; by then the document already
    // has charge of the attribute. It joins the element last, once complete.
    FDocument->Adopter(reinterpret_cast<xmlNodePtr>(a));
    DefinirValeurAttribut(a, AValeur);
    FDocument->AttacherAttribut(FNoeud, a);
}

void TElementXml::removeAttribute(const QString &ANom) {
    QByteArray prefixe;
    if (EstNomDeclaration(ANom, prefixe)) {
        // Nodes may still point to the declaration, so removing one that exists is refused;
        // removing an absent one does nothing.
        if (DeclarationLocale(FNoeud, prefixe)) LeverRetraitDeclarationEspace();
        return;
    }
    if (xmlAttrPtr a = TrouverAttribut(FNoeud, ANom))
        FDocument->Retirer(reinterpret_cast<xmlNodePtr>(a));
}

TPtr<IAttributXml> TElementXml::getAttributeNode(const QString &ANom) {
    // Declarations are not looked up here: "xmlns:p" gives null even where getAttribute returns
    // its URI.
    const xmlAttrPtr a = TrouverAttribut(FNoeud, ANom);
    return a ? CommeAttribut(FDocument->Envelopper(reinterpret_cast<xmlNodePtr>(a))) : nullptr;
}

TPtr<IAttributXml> TElementXml::setAttributeNode(const TPtr<IAttributXml> &AAttribut) {
    xmlNodePtr a = FDocument->NoeudDe(AAttribut);
    if (!EstAttribut(a)) LeverHierarchie(TypeDe(a), ELEMENT_NODE);
    // The attribute is already on this element: nothing changes and nothing was replaced. One held
    // by another element must be removed from there first.
    if (a->parent == FNoeud) return nullptr;
    if (a->parent) LeverAttributUtilise();
    if (a->doc != FNoeud->doc) LeverAutreDocument();
    TPtr<IAttributXml> remplace = getAttributeNode(NomQualifie(a));
    // An attribute of the same qualified name leaves first, so that the element does not carry the
    // name twice. It is returned to the caller, or null if there was none.
    if (remplace) FDocument->Retirer(FDocument->NoeudDe(remplace));
    FDocument->AttacherAttribut(FNoeud, reinterpret_cast<xmlAttrPtr>(a));
    return remplace;
}

TPtr<IAttributXml> TElementXml::removeAttributeNode(const TPtr<IAttributXml> &AAttribut) {
    xmlNodePtr a = FDocument->NoeudDe(AAttribut);
    // The attribute must be this very node, not one of the same name on another element.
    if (!EstAttribut(a) || a->parent != FNoeud) LeverPasEnfant();
    FDocument->Retirer(a);
    return AAttribut;
}

QString TAttributXml::name() { return NomQualifie(FNoeud); }

QString TAttributXml::value() { return ContenuDe(FNoeud); }

void TAttributXml::setValue(const QString &AValeur) {
    // Shares its path with setNodeValue, so both apply the same check and store the text
    // literally.
    DefinirValeurAttribut(reinterpret_cast<xmlAttrPtr>(FNoeud), AValeur);
}

TPtr<INoeudXml> TAttributXml::ownerElement() { return FDocument->Envelopper(FNoeud->parent); }
