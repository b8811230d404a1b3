/*
 * Tests the DOM layer built on libxml2 through its interfaces: navigation, tree changes,
 * namespaces, XPath selection, loading and saving. A typical test loads a text with LireDocument,
 * acts on nodes held by counted references and compares the serialised text, often after reading
 * it back, so that parser and writer check one another. Two rules recur: a held node keeps its
 * surroundings alive after a removal or a reload, and a forbidden operation throws EExceptionDom.
 * A failed load, by contrast, returns false and describes the cause in parseError.
 */
#include "core/xml/DomXml.h"

#include "core/objets/MessageException.h"
#include "core/xml/DocumentsDeTest.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Gives null for a node that is not an element, so it also serves as a type check.
TPtr<IElementXml> Element(const TPtr<INoeudXml> &ANoeud) { return Interroger<IElementXml>(ANoeud); }

QString Texte(const TPtr<INoeudXml> &ANoeud) { return ANoeud->xml(); }

} // namespace

TEST(DomXml, TypesNomsEtValeursDesNoeuds) {
    const TPtr<IDocumentXml> d = LireDocument(
        u"<?xml version='1.0'?><r a='1&amp;2'>t&lt;<![CDATA[c<d]]><!--n--><?cible donnees?><e/></r>"_s);
    struct Cas {
        const char *chemin;
        TTypeNoeudXml type;
        const char *nom;
        const char *valeur; // nullptr: null value
    };
    // Values are expected decoded: the source's escaped ampersand reads as "1&2". The CDATA
    // section stays a node of its own after the text "t<", which is why node()[2] reaches it.
    const Cas cas[] = {
        {"/r", ELEMENT_NODE, "r", nullptr},
        {"/r/@a", ATTRIBUTE_NODE, "a", "1&2"},
        {"/r/text()", TEXT_NODE, "#text", "t<"},
        {"/r/node()[2]", CDATA_SECTION_NODE, "#cdata-section", "c<d"},
        {"/r/comment()", COMMENT_NODE, "#comment", "n"},
        {"/r/processing-instruction()", PROCESSING_INSTRUCTION_NODE, "cible", "donnees"},
    };
    for (const Cas &c : cas) {
        const TPtr<INoeudXml> n = d->selectSingleNode(QString::fromUtf8(c.chemin));
        ASSERT_TRUE(n) << c.chemin;
        EXPECT_EQ(n->nodeType(), c.type) << c.chemin;
        EXPECT_EQ(n->nodeName(), QString::fromUtf8(c.nom)) << c.chemin;
        // Null has to be asked for with isNull, because QString compares a null string equal to an
        // empty one.
        EXPECT_EQ(n->nodeValue().isNull(), c.valeur == nullptr) << c.chemin;
        if (c.valeur) {
            EXPECT_EQ(n->nodeValue(), QString::fromUtf8(c.valeur)) << c.chemin;
        }
    }
    EXPECT_EQ(d->nodeType(), DOCUMENT_NODE);
    EXPECT_EQ(d->nodeName(), u"#document"_s);
    // The declaration is the document's first node.
    const TPtr<INoeudXml> declaration = d->firstChild();
    EXPECT_EQ(declaration->nodeType(), PROCESSING_INSTRUCTION_NODE);
    EXPECT_EQ(declaration->nodeName(), u"xml"_s);
    EXPECT_EQ(declaration->nextSibling(), TPtr<INoeudXml>(d->documentElement()));
    // The document itself has no owner, while a node inside it gives the document.
    EXPECT_FALSE(d->ownerDocument());
    EXPECT_EQ(d->documentElement()->ownerDocument(), d);
}

TEST(DomXml, NavigationEtIdentiteDesNoeuds) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a/><b>x</b><c/></r>"_s);
    const TPtr<IElementXml> r = d->documentElement();
    const TPtr<INoeudXml> a = r->firstChild(), b = a->nextSibling(), c = r->lastChild();
    EXPECT_EQ(b->nodeName(), u"b"_s);
    EXPECT_EQ(c->previousSibling(), b);
    EXPECT_FALSE(a->previousSibling());
    EXPECT_FALSE(c->nextSibling());
    EXPECT_EQ(b->parentNode(), TPtr<INoeudXml>(r));
    EXPECT_EQ(TPtr<INoeudXml>(r)->parentNode(), TPtr<INoeudXml>(d));
    // One node, one reference, however it is reached.
    EXPECT_EQ(r->selectSingleNode(u"b"_s), b);
    EXPECT_EQ(r->childNodes()->item(1), b);
    EXPECT_TRUE(b->hasChildNodes());
    EXPECT_FALSE(a->hasChildNodes());
    EXPECT_FALSE(b->firstChild()->firstChild());
    // b has no attribute and still gets a table, an empty one; a text node gets null.
    EXPECT_FALSE(b->attributes() == nullptr);
    EXPECT_FALSE(b->firstChild()->attributes());
    EXPECT_TRUE(Element(b));
    EXPECT_FALSE(Element(b->firstChild()));
}

TEST(DomXml, UnNoeudGardeSonDocument) {
    TPtr<INoeudXml> texte;
    {
        const TPtr<IDocumentXml> d = LireDocument(u"<r><a>garde</a></r>"_s);
        // Once the block ends, texte is the one reference left. It must keep its parent, the root
        // and the document object usable.
        texte = d->selectSingleNode(u"/r/a/text()"_s);
    }
    EXPECT_EQ(texte->nodeValue(), u"garde"_s);
    EXPECT_EQ(texte->parentNode()->nodeName(), u"a"_s);
    EXPECT_EQ(texte->ownerDocument()->documentElement()->nodeName(), u"r"_s);
}

TEST(DomXml, NoeudsRetiresTenusOuLiberes) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a><b><c>x</c></b></a><z/></r>"_s);
    TPtr<INoeudXml> c = d->selectSingleNode(u"//c"_s);
    {
        TPtr<INoeudXml> a = d->documentElement()->removeChild(d->documentElement()->firstChild());
        EXPECT_EQ(a->nodeName(), u"a"_s);
        EXPECT_FALSE(a->parentNode());
    }
    // The removed subtree lives on through its innermost held node.
    EXPECT_EQ(c->textContent(), u"x"_s);
    EXPECT_EQ(c->parentNode()->parentNode()->nodeName(), u"a"_s);
    // Moving c out empties the detached a and b of their last held node, so nothing keeps them any
    // longer.
    d->documentElement()->appendChild(c);
    EXPECT_EQ(Texte(d->documentElement()), u"<r><z/><c>x</c></r>"_s);
    // c is in the document's tree again, so dropping this reference must not take the node away.
    c = nullptr;
    // A node made and never inserted goes with its last reference (the leak check sees it).
    d->createElement(u"perdu"_s)->appendChild(d->createTextNode(u"t"_s));
}

TEST(DomXml, LaSelectionSurvitAuRetraitDesNoeuds) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a>1</a><a>2</a><a>3</a></r>"_s);
    const TPtr<IListeNoeudsXml> liste = d->selectNodes(u"//a"_s);
    ASSERT_EQ(liste->length(), 3);
    // An empty text removes all the children. The list was fixed when the query ran and holds its
    // nodes, so it still gives 1, 2 and 3 afterwards.
    d->documentElement()->setTextContent(QString());
    EXPECT_FALSE(d->documentElement()->hasChildNodes());
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(liste->item(i)->textContent(), QString::number(i + 1));
    // An index outside the list gives null, past the end as well as below zero.
    EXPECT_FALSE(liste->item(3));
    EXPECT_FALSE(liste->item(-1));
}

TEST(DomXml, ListeDesEnfantsVivante) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a/><b/></r>"_s);
    const TPtr<IElementXml> r = d->documentElement();
    // Taken before the changes and not asked for again: it must follow them, going from 2 to 4
    // nodes after one append and one insertion.
    const TPtr<IListeNoeudsXml> enfants = r->childNodes();
    EXPECT_EQ(enfants->length(), 2);
    r->appendChild(d->createElement(u"c"_s));
    r->insertBefore(d->createTextNode(u"t"_s), enfants->item(0));
    EXPECT_EQ(enfants->length(), 4);
    QStringList noms;
    for (int32_t i = 0; i < enfants->length(); ++i) noms << enfants->item(i)->nodeName();
    EXPECT_EQ(noms, QStringList({u"#text"_s, u"a"_s, u"b"_s, u"c"_s}));
    // Reading from the last item back to the first must give the same nodes as the forward loop.
    EXPECT_EQ(enfants->item(3)->nodeName(), u"c"_s);
    EXPECT_EQ(enfants->item(0)->nodeName(), u"#text"_s);
    while (enfants->length() > 0) r->removeChild(enfants->item(0));
    EXPECT_EQ(Texte(r), u"<r/>"_s);
    EXPECT_EQ(d->documentElement()->firstChild(), nullptr);
    // A node that cannot have children gives an empty list and not null, so callers may loop
    // without a test.
    EXPECT_EQ(d->createTextNode(u"x"_s)->childNodes()->length(), 0);
}

TEST(DomXml, HierarchiesRefusees) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a><b/></a></r>"_s);
    const TPtr<IDocumentXml> autre = LireDocument(u"<autre/>"_s);
    const TPtr<IElementXml> r = d->documentElement();
    const TPtr<INoeudXml> a = r->firstChild(), b = a->firstChild();
    // In order: a text at document level, a second root, a node of another document, an ancestor,
    // the node itself, an attribute, a document, null, an XML declaration inside the root and then
    // after it, a removal and an insertion point naming a node that is no direct child, a child
    // for a text, a value for an element and a text for the document.
    const std::function<void()> refus[] = {
        [&] { d->appendChild(d->createTextNode(u"t"_s)); },
        [&] { d->appendChild(d->createElement(u"deuxieme"_s)); },
        [&] { r->appendChild(autre->documentElement()); },
        [&] { b->appendChild(a); },
        [&] { a->appendChild(a); },
        [&] { r->appendChild(d->createAttribute(u"x"_s)); },
        [&] { r->appendChild(TPtr<INoeudXml>(d)); },
        [&] { r->appendChild(nullptr); },
        [&] { r->appendChild(d->createProcessingInstruction(u"xml"_s, u"version=\"1.0\""_s)); },
        [&] { d->appendChild(d->createProcessingInstruction(u"xml"_s, u"version=\"1.0\""_s)); },
        [&] { r->removeChild(b); },
        [&] { r->insertBefore(d->createElement(u"x"_s), b); },
        [&] { d->createTextNode(u"t"_s)->appendChild(d->createElement(u"x"_s)); },
        [&] { r->setNodeValue(u"v"_s); },
        [&] { d->setTextContent(u"v"_s); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) EXPECT_THROW(refus[i](), EExceptionDom) << i;
    // The refusals left the tree as it was: a check made after unlinking a node, say, would show
    // here as a missing element.
    EXPECT_EQ(Texte(d), u"<r><a><b/></a></r>\r\n"_s);
    // The declaration may come first, and the root be replaced.
    d->insertBefore(d->createProcessingInstruction(u"xml"_s, u"version=\"1.0\""_s),
                    d->firstChild());
    // Replacing is the way to change the root, since appending a second one is refused above.
    d->replaceChild(d->createElement(u"neuf"_s), r);
    EXPECT_EQ(Texte(d), u"<?xml version=\"1.0\"?>\r\n<neuf/>\r\n"_s);
}

TEST(DomXml, CeQueXmlNePeutPasPorter) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    const TPtr<IElementXml> e = d->createElement(u"e"_s);
    // 0x0B is a control character outside what XML 1.0 allows. 0xD800 is the first half of a
    // surrogate pair, here followed by a letter instead of its second half.
    const QString controle = QString(QChar(0x0B));
    const QString surrogatSeul = QString(QChar(0xD800)) + u'a';
    // The refusal comes when the content is given, not when the document is saved. A double hyphen
    // or a final one would break the end of a comment, as "]]>" would close a CDATA section and
    // "?>" an instruction too early. The last case has a prefix without a namespace to bind it to.
    const std::function<void()> refus[] = {
        [&] { d->createTextNode(controle); },
        [&] { d->createTextNode(surrogatSeul); },
        [&] { d->createTextNode(QString(QChar(0xFFFE))); },
        [&] { e->setAttribute(u"a"_s, QString(QChar(0))); },
        [&] { d->createComment(u"a--b"_s); },
        [&] { d->createComment(u"fin-"_s); },
        [&] { d->createCDATASection(u"a]]>b"_s); },
        [&] { d->createProcessingInstruction(u"p"_s, u"a?>b"_s); },
        [&] { d->createProcessingInstruction(u"xml"_s, u"pas une declaration"_s); },
        [&] { d->createElement(u"1a"_s); },
        [&] { d->createElement(u"a b"_s); },
        [&] { d->createElement(QString()); },
        [&] { e->setAttribute(u"<"_s, u"v"_s); },
        [&] { d->createElementNS(QString(), u"p:x"_s); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) EXPECT_THROW(refus[i](), EExceptionDom) << i;
    // A pair of surrogates and the characters up to U+FFFD are welcome.
    const QString permis = u"\t\n\r é€ \U0001F600 \uFFFD"_s;
    e->appendChild(d->createTextNode(permis));
    e->setAttribute(u"a"_s, permis);
    d->appendChild(e);
    // Written raw, a tab or a line end in an attribute would read back as a space, and a CR in a
    // text as LF. Equality after the round trip shows that they were written as references.
    const TPtr<IDocumentXml> relu = LireDocument(d->xml());
    EXPECT_EQ(relu->documentElement()->textContent(), permis);
    EXPECT_EQ(relu->documentElement()->getAttribute(u"a"_s), permis);
}

TEST(DomXml, Attributs) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r a='1' b='2'/>"_s);
    const TPtr<IElementXml> r = d->documentElement();
    EXPECT_EQ(r->getAttribute(u"a"_s), u"1"_s);
    // An absent attribute gives a null string, which tells it from one that is present and empty.
    EXPECT_TRUE(r->getAttribute(u"absent"_s).isNull());
    EXPECT_FALSE(r->hasAttribute(u"absent"_s));
    r->setAttribute(u"a"_s, u"un"_s);
    r->setAttribute(u"c"_s, u"3"_s);
    r->removeAttribute(u"b"_s);
    // Removing an attribute that is already gone does nothing and does not throw.
    r->removeAttribute(u"b"_s);
    EXPECT_EQ(Texte(r), u"<r a=\"un\" c=\"3\"/>"_s);

    const TPtr<ITableNoeudsNommesXml> attributs = r->attributes();
    EXPECT_EQ(attributs->length(), 2);
    EXPECT_EQ(attributs->item(1)->nodeName(), u"c"_s);
    EXPECT_FALSE(attributs->item(2));
    const TPtr<IAttributXml> a = Interroger<IAttributXml>(attributs->getNamedItem(u"a"_s));
    // An attribute has an owner element but no parent: it is not a child of the element that
    // carries it.
    EXPECT_EQ(a->ownerElement(), TPtr<INoeudXml>(r));
    EXPECT_FALSE(a->parentNode());
    // The node is the attribute in place, not a copy, so the element sees the new value at once.
    a->setValue(u"vue par le noeud"_s);
    EXPECT_EQ(r->getAttribute(u"a"_s), u"vue par le noeud"_s);

    // A new attribute node of the same name takes the place of the old one, which is
    // then free to go elsewhere.
    const TPtr<IAttributXml> nouveau = d->createAttribute(u"a"_s);
    nouveau->setValue(u"neuf"_s);
    const TPtr<INoeudXml> ancien = attributs->setNamedItem(nouveau);
    EXPECT_EQ(ancien, TPtr<INoeudXml>(a));
    EXPECT_FALSE(a->ownerElement());
    EXPECT_EQ(r->getAttribute(u"a"_s), u"neuf"_s);
    const TPtr<IElementXml> autre = d->createElement(u"autre"_s);
    // nouveau is still carried by r, and an attribute cannot serve two elements. The displaced a
    // has no owner any more, so the next line may take it.
    EXPECT_THROW(autre->setAttributeNode(nouveau), EExceptionDom);
    autre->setAttributeNode(a);
    EXPECT_EQ(Texte(autre), u"<autre a=\"vue par le noeud\"/>"_s);
    // The removed node is returned with its value still readable; a second removal has nothing to
    // return and gives null.
    EXPECT_EQ(attributs->removeNamedItem(u"c"_s)->nodeValue(), u"3"_s);
    EXPECT_FALSE(attributs->removeNamedItem(u"c"_s));
    EXPECT_EQ(attributs->length(), 1);
}

// An escaped ampersand in a namespace URI reads as '&', and a saved document reads back
// with the same URI.
TEST(DomXml, EsperluetteDansEspaceDeNoms) {
    const TPtr<IDocumentXml> d =
        LireDocument(u"<r xmlns:a='urn:x?u=1&amp;v=2'><a:e><a:f/></a:e></r>"_s);
    const TPtr<INoeudXml> e = d->documentElement()->firstChild();
    EXPECT_EQ(e->namespaceURI(), u"urn:x?u=1&v=2"_s);
    const TPtr<IDocumentXml> relu = LireDocument(d->xml());
    EXPECT_EQ(relu->documentElement()->firstChild()->firstChild()->namespaceURI(),
              u"urn:x?u=1&v=2"_s);
    // An ampersand escaped twice on the way out would make the two texts differ.
    EXPECT_EQ(relu->xml(), d->xml());
}

// An attribute is found by its whole qualified name only: a prefixed one neither by its local
// name nor under another prefix, accented names compared as the text they are.
TEST(DomXml, AttributsParNomQualifie) {
    const TPtr<IDocumentXml> d =
        LireDocument(u"<r xmlns:p='urn:p' xmlns:pq='urn:q' p:x='1' x='2' pq:y='3' "
                     u"\u00e9t\u00e9='4' p:\u00e9='5'/>"_s);
    const TPtr<IElementXml> r = d->documentElement();
    struct Cas {
        QString Nom;
        QString Valeur; // null: absent
    };
    // The absent names are near misses: p:y and pq:x join a real prefix to a local name found
    // under another one, q:y is the tail of pq:y, the accented name cut short is the start of a
    // real one, and the last three lack a prefix, a local name or both.
    const Cas cas[] = {
        {u"p:x"_s, u"1"_s},        {u"x"_s, u"2"_s},
        {u"pq:y"_s, u"3"_s},       {u"y"_s, QString()},
        {u"p:y"_s, QString()},     {u"q:y"_s, QString()},
        {u"pq:x"_s, QString()},    {u"\u00e9t\u00e9"_s, u"4"_s},
        {u"\u00e9t"_s, QString()}, {u"p:\u00e9"_s, u"5"_s},
        {u":x"_s, QString()},      {u"p:"_s, QString()},
        {u""_s, QString()},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(r->hasAttribute(c.Nom), !c.Valeur.isNull()) << c.Nom.toStdString();
        EXPECT_EQ(r->getAttribute(c.Nom), c.Valeur) << c.Nom.toStdString();
    }
}

TEST(DomXml, EspacesDeNoms) {
    const TPtr<IDocumentXml> d =
        LireDocument(u"<r xmlns='urn:d' xmlns:p='urn:p'><p:a p:x='1'><b/></p:a></r>"_s);
    const TPtr<INoeudXml> a = d->documentElement()->firstChild();
    EXPECT_EQ(a->nodeName(), u"p:a"_s);
    EXPECT_EQ(a->namespaceURI(), u"urn:p"_s);
    EXPECT_EQ(a->prefix(), u"p"_s);
    EXPECT_EQ(a->localName(), u"a"_s);
    EXPECT_EQ(a->firstChild()->namespaceURI(), u"urn:d"_s);
    EXPECT_EQ(Element(a)->getAttribute(u"p:x"_s), u"1"_s);
    // Taken out of the element that declares them, the nodes keep their namespaces.
    d->documentElement()->removeChild(a);
    // Binds p to another URI on the old root, which is then dropped altogether. The detached node
    // must follow neither change: when written, it declares urn:p and urn:d by itself.
    d->documentElement()->setAttribute(u"xmlns:p"_s, u"urn:autre"_s);
    d->replaceChild(d->createElement(u"neuve"_s), d->documentElement());
    EXPECT_EQ(Texte(a), u"<p:a xmlns:p=\"urn:p\" p:x=\"1\"><b xmlns=\"urn:d\"/></p:a>"_s);
    d->documentElement()->appendChild(a);
    EXPECT_EQ(LireDocument(d->xml())->selectSingleNode(u"/neuve/*/*"_s)->namespaceURI(),
              u"urn:d"_s);

    // Written by the program: declarations by attribute, prefixed attributes in them.
    const TPtr<IDocumentXml> e = CreerDocumentXml();
    const TPtr<IElementXml> racine = e->createElementNS(u"urn:d"_s, u"racine"_s);
    e->appendChild(racine);
    racine->setAttribute(u"xmlns:xsi"_s, u"http://www.w3.org/2001/XMLSchema-instance"_s);
    racine->setAttribute(u"xsi:noNamespaceSchemaLocation"_s, u"s.xsd"_s);
    // createElement makes an element in no namespace. Under a parent whose default is urn:d it
    // must be written with an empty xmlns, or it would read back in urn:d.
    racine->appendChild(e->createElement(u"sans"_s));
    EXPECT_EQ(racine->getAttribute(u"xmlns:xsi"_s), u"http://www.w3.org/2001/XMLSchema-instance"_s);
    // A declaration can be set and read like an attribute, but its removal is refused, and
    // attributes() does not count it: the length of 1 is the schema location alone.
    EXPECT_THROW(racine->removeAttribute(u"xmlns:xsi"_s), EExceptionDom);
    EXPECT_EQ(racine->attributes()->length(), 1);
    EXPECT_EQ(racine->attributes()->item(0)->namespaceURI(),
              u"http://www.w3.org/2001/XMLSchema-instance"_s);
    EXPECT_EQ(Texte(racine),
              u"<racine xmlns=\"urn:d\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xsi:noNamespaceSchemaLocation=\"s.xsd\"><sans xmlns=\"\"/></racine>"_s);
}

TEST(DomXml, TexteEtCopie) {
    const TPtr<IDocumentXml> d = LireDocument(u"<r><a x='1'>un<b>deux</b></a></r>"_s);
    const TPtr<INoeudXml> a = d->documentElement()->firstChild();
    EXPECT_EQ(a->textContent(), u"undeux"_s);
    EXPECT_EQ(d->textContent(), u"undeux"_s);
    const TPtr<INoeudXml> profonde = a->cloneNode(true), simple = a->cloneNode(false);
    EXPECT_FALSE(profonde->parentNode());
    EXPECT_EQ(Texte(profonde), u"<a x=\"1\">un<b>deux</b></a>"_s);
    EXPECT_EQ(Texte(simple), u"<a x=\"1\"/>"_s);
    // A copied attribute starts without an owner, even though its original is still carried by a.
    const TPtr<INoeudXml> attribut = a->attributes()->item(0)->cloneNode(false);
    EXPECT_FALSE(Interroger<IAttributXml>(attribut)->ownerElement());
    a->setTextContent(u"trois"_s);
    EXPECT_EQ(Texte(a), u"<a x=\"1\">trois</a>"_s);
    d->documentElement()->appendChild(profonde);
    // The copy was made before the text of a was replaced, so its b is intact and is the only one
    // left in the document.
    EXPECT_EQ(d->selectNodes(u"//b"_s)->length(), 1);
    // Copying stops at nodes: the document itself refuses to be cloned.
    EXPECT_THROW(d->cloneNode(true), EExceptionDom);
}

TEST(DomXml, SelectionXPath) {
    const TPtr<IDocumentXml> d =
        LireDocument(u"<r><a n='1'>x</a><b><a n='2'/></b>y<a n='3'/></r>"_s);
    // Every element and every text in document order, from one query.
    const TPtr<IListeNoeudsXml> tout = d->selectNodes(u"//*|//text()"_s);
    QStringList noms;
    for (int32_t i = 0; i < tout->length(); ++i) noms << tout->item(i)->nodeName();
    EXPECT_EQ(noms, QStringList({u"r"_s, u"a"_s, u"#text"_s, u"b"_s, u"a"_s, u"#text"_s, u"a"_s}));
    // The same nodes in one step, without the union that libxml2 merges in quadratic time.
    const TPtr<IListeNoeudsXml> enUneEtape = d->selectNodes(u"//node()[self::* or self::text()]"_s);
    ASSERT_EQ(enUneEtape->length(), tout->length());
    for (int32_t i = 0; i < tout->length(); ++i) EXPECT_EQ(enUneEtape->item(i), tout->item(i));
    const TPtr<INoeudXml> b = d->selectSingleNode(u"/r/b"_s);
    // Paths start from the node asked: a/@n is the a inside b, numbered 2, and ../a[last()] climbs
    // to r and takes its last direct a, numbered 3.
    EXPECT_EQ(b->selectSingleNode(u"a/@n"_s)->nodeValue(), u"2"_s);
    EXPECT_EQ(b->selectSingleNode(u"../a[last()]/@n"_s)->nodeValue(), u"3"_s);
    // The attribute is compared as a number, so 2 and 3 pass and 1 does not.
    EXPECT_EQ(d->selectNodes(u"//a[@n > 1]"_s)->length(), 2);
    EXPECT_FALSE(d->selectSingleNode(u"//absent"_s));
    EXPECT_EQ(d->selectNodes(u"//absent"_s)->length(), 0);
    // A query that matches nothing is a normal answer, but these are errors: a broken syntax, an
    // unknown prefix, and expressions giving a number or a string where nodes are wanted.
    for (const QString &e : {u"//a["_s, u"count(//a)"_s, u"//p:a"_s, u"string(/r)"_s})
        EXPECT_THROW(d->selectNodes(e), EExceptionDom) << e.toStdString();
}

TEST(DomXml, SelectionAvecEspacesDeNoms) {
    const TPtr<IDocumentXml> d = LireDocument(
        u"<e:Envelope xmlns:e='urn:env'><e:Body><e:Fault>f</e:Fault></e:Body></e:Envelope>"_s);
    // The prefix soap is not the document's own, which is e, so it means nothing until
    // SelectionNamespaces binds it. After that the shared URI makes the match; the spelling of the
    // prefix plays no part.
    EXPECT_THROW(d->selectSingleNode(u"//soap:Fault"_s), EExceptionDom);
    d->setProperty(u"SelectionNamespaces"_s, u"xmlns:soap=\"urn:env\"  xmlns:x='urn:x'"_s);
    EXPECT_EQ(d->selectSingleNode(u"//soap:Fault"_s)->textContent(), u"f"_s);
    EXPECT_FALSE(d->selectSingleNode(u"//x:Fault"_s));
    // The property reads back exactly as given, with its two spaces and mixed quotes.
    EXPECT_EQ(d->getProperty(u"SelectionNamespaces"_s).toString(),
              u"xmlns:soap=\"urn:env\"  xmlns:x='urn:x'"_s);
    // In order: no xmlns before the prefix, no quotes round the URI, a prefix starting with a
    // digit, and a quote left open.
    for (const QString &e :
         {u"soap=\"urn\""_s, u"xmlns:soap=urn"_s, u"xmlns:1a='u'"_s, u"xmlns:a='u"_s})
        EXPECT_THROW(d->setProperty(u"SelectionNamespaces"_s, e), EExceptionDom) << e.toStdString();
    EXPECT_THROW(d->setProperty(u"Inconnue"_s, true), EExceptionDom);
    EXPECT_THROW(d->setProperty(u"SelectionLanguage"_s, u"XSLPattern"_s), EExceptionDom);
    EXPECT_THROW(d->setProperty(u"ProhibitDTD"_s, u"non"_s), EExceptionDom);
}

TEST(DomXml, ErreursDeLecture) {
    struct Cas {
        const char16_t *texte;
        int32_t ligne;
    };
    const Cas cas[] = {
        {u"<a><b></a>", 1}, {u"<a>\n\n<b x='1' x='2'/></a>", 3}, {u"", 1},
        {u"<a/><b/>", 1},   {u"<a>&inconnue;</a>", 1},           {u"<p:a/>", 1},
    };
    // One document serves for all the cases and starts with content, so the first failure has
    // something to clear.
    const TPtr<IDocumentXml> d = LireDocument(u"<ancien/>"_s);
    for (const Cas &c : cas) {
        const QString texte = QString::fromUtf16(c.texte);
        EXPECT_FALSE(d->loadXML(texte)) << texte.toStdString();
        const TErreurAnalyseXml e = d->parseError();
        EXPECT_NE(e.errorCode, 0) << texte.toStdString();
        EXPECT_FALSE(e.reason.isEmpty()) << texte.toStdString();
        EXPECT_EQ(e.line, c.ligne) << texte.toStdString();
        // A failed load leaves the document empty.
        EXPECT_FALSE(d->documentElement());
        EXPECT_FALSE(d->hasChildNodes());
    }
    EXPECT_TRUE(d->loadXML(u"<a/>"_s));
    // A successful load wipes the error of the previous one.
    EXPECT_EQ(d->parseError().errorCode, 0);
    // A file that cannot be read is reported like a syntax error, by false and a reason naming the
    // path, not by an exception.
    EXPECT_FALSE(d->load(u"/inexistant/fichier.xml"_s));
    EXPECT_TRUE(d->parseError().reason.contains(u"/inexistant/fichier.xml"_s));
}

TEST(DomXml, UnRechargementLaisseLesAnciensNoeudsValides) {
    const TPtr<IDocumentXml> d = LireDocument(u"<ancien><a>1</a></ancien>"_s);
    const TPtr<INoeudXml> a = d->selectSingleNode(u"//a"_s);
    EXPECT_TRUE(d->loadXML(u"<neuf/>"_s));
    EXPECT_EQ(a->textContent(), u"1"_s);
    EXPECT_EQ(a->parentNode()->nodeName(), u"ancien"_s);
    // The old root is cut off from the document, which now holds another tree.
    EXPECT_FALSE(a->parentNode()->parentNode());
    EXPECT_EQ(d->documentElement()->nodeName(), u"neuf"_s);
    // a belongs to the tree of before the reload, so the same document object refuses it as a
    // foreign node.
    EXPECT_THROW(d->documentElement()->appendChild(a), EExceptionDom);
    EXPECT_EQ(d->childNodes()->length(), 1);
}

TEST(DomXml, BlancsALaLecture) {
    const QString texte =
        u"<r>\n\t<a> </a>\n\t<b xml:space='preserve'> <c> </c></b><d> x </d></r>"_s;
    // By default a text made of white space alone is dropped, even the single space inside the
    // first a. It stays where xml:space asks for it, and " x " keeps its blanks because it holds a
    // letter.
    const TPtr<IDocumentXml> d = LireDocument(texte);
    EXPECT_EQ(Texte(d->documentElement()),
              u"<r><a/><b xml:space=\"preserve\"> <c> </c></b><d> x </d></r>"_s);
    // The setting acts at reading time, so the text has to be loaded again for the blanks to
    // appear.
    d->setPreserveWhiteSpace(true);
    ASSERT_TRUE(d->loadXML(texte));
    EXPECT_EQ(Texte(d->documentElement()),
              QString(texte).replace(u"'preserve'"_s, u"\"preserve\""_s));
}

TEST(DomXml, EchappementsALEcritureEtRelecture) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setPreserveWhiteSpace(true);
    const TPtr<IElementXml> r = d->createElement(u"r"_s);
    d->appendChild(r);
    // Gathers the characters that need care when written: CR with LF, a final lone CR, a tab, both
    // quotes, the angle brackets and the ampersand.
    const QString valeur = u"a\r\nb\tc \"<&>' d\r"_s;
    r->setAttribute(u"v"_s, valeur);
    const TPtr<IElementXml> t = d->createElement(u"t"_s);
    t->appendChild(d->createTextNode(valeur));
    r->appendChild(t);
    // Layout: CR LF and TABs as they are.
    r->appendChild(d->createTextNode(u"\r\n\t"_s));
    // In the attribute CR, LF and tab become references, since a reader would turn them into
    // spaces. In the text CR alone does, as LF and tab survive there, and the double quote stays
    // bare. The text of r that is white space only goes out raw.
    EXPECT_EQ(Texte(r), u"<r v=\"a&#13;&#10;b&#9;c &quot;&lt;&amp;&gt;' d&#13;\">"
                        "<t>a&#13;\nb\tc \"&lt;&amp;&gt;' d&#13;</t>\r\n\t</r>"_s);
    const TPtr<IDocumentXml> relu = LireDocument(d->xml());
    EXPECT_EQ(relu->documentElement()->getAttribute(u"v"_s), valeur);
    EXPECT_EQ(relu->selectSingleNode(u"//t"_s)->textContent(), valeur);
}

TEST(DomXml, EnregistrementEtEncodages) {
    const TPtr<IDocumentXml> d =
        LireDocument(u"<?xml version=\"1.0\" encoding=\"windows-1252\"?><r a='é'>€ ß</r>"_s);
    // A string has no bytes, so the declared windows-1252 neither affects the reading nor appears
    // in xml().
    EXPECT_EQ(d->xml(), u"<?xml version=\"1.0\"?>\r\n<r a=\"é\">€ ß</r>\r\n"_s);
    struct Cas {
        const char *encodage;
        bool bom;
        QByteArray debut;
    };
    // Without a name the encoding is UTF-8. The byte-order mark is written for the Unicode
    // encodings: ISO-8859-1 begins with its declaration although a mark was asked for. The UTF-16
    // beginnings are given with their length because they contain zero bytes, at which a plain
    // literal would stop.
    const Cas cas[] = {
        {"", true, QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>")},
        {"UTF-8", false, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")},
        {"UTF-16", true, QByteArray("\xFF\xFE<\0?\0x\0", 8)},
        {"UTF-16BE", true, QByteArray("\xFE\xFF\0<\0?\0x", 8)},
        {"ISO-8859-1", true, QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")},
        {"windows-1252", false, QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>")},
    };
    for (const Cas &c : cas) {
        const QByteArray octets = d->saveToBytes(QString::fromLatin1(c.encodage), c.bom);
        EXPECT_TRUE(octets.startsWith(c.debut))
            << c.encodage << ": " << octets.toHex().toStdString();
        const TPtr<IDocumentXml> relu = CreerDocumentXml();
        // No encoding is passed: the reader must find it from the mark or the declaration in the
        // bytes.
        ASSERT_TRUE(relu->loadBytes(octets))
            << c.encodage << relu->parseError().reason.toStdString();
        EXPECT_EQ(relu->documentElement()->textContent(), u"€ ß"_s) << c.encodage;
        EXPECT_EQ(relu->documentElement()->getAttribute(u"a"_s), u"é"_s) << c.encodage;
    }
    // What Latin-1 lacks is written as a character reference.
    EXPECT_TRUE(d->saveToBytes(u"ISO-8859-1"_s, false).contains("&#8364; \xDF"));
    EXPECT_THROW(d->saveToBytes(u"pas-un-encodage"_s, false), EExceptionDom);

    // A document without declaration gets one where nothing else would tell its encoding.
    const TPtr<IDocumentXml> sans = LireDocument(u"<r>é</r>"_s);
    // UTF-8 is what XML assumes when nothing is said, so no declaration is added here.
    EXPECT_EQ(sans->saveToBytes(QString(), false), QByteArray("<r>\xC3\xA9</r>\r\n"));
    EXPECT_EQ(sans->saveToBytes(u"ISO-8859-1"_s, false),
              QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<r>\xE9</r>\r\n"));
    EXPECT_EQ(sans->saveToBytes(u"UTF-16"_s, true).left(4), QByteArray("\xFF\xFE<\0", 4));

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"d.xml"_s);
    d->save(fichier, u"UTF-16"_s, true);
    const TPtr<IDocumentXml> relu = CreerDocumentXml();
    ASSERT_TRUE(relu->load(fichier));
    EXPECT_EQ(relu->documentElement()->textContent(), u"€ ß"_s);
    // Saving does not create a missing folder: it throws.
    EXPECT_THROW(d->save(dossier.filePath(u"absent/d.xml"_s), QString(), true), EExceptionDom);
}

TEST(DomXml, UnFEFFEnTeteResteUnCaractere) {
    // At the start of a string U+FEFF can be taken for a byte-order mark and lost in a conversion.
    // Here it is content, in an attribute and in a text.
    const QString valeur = u"\uFEFFx"_s;
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    const TPtr<IElementXml> r = d->createElement(u"r"_s);
    d->appendChild(r);
    r->setAttribute(u"a"_s, valeur);
    const TPtr<INoeudXml> texte = r->appendChild(d->createTextNode(valeur));
    EXPECT_EQ(r->getAttribute(u"a"_s), valeur);
    EXPECT_EQ(texte->nodeValue(), valeur);
    EXPECT_EQ(r->textContent(), valeur);
    EXPECT_EQ(texte->xml(), valeur);
    // The document's own mark goes, the character of the text stays.
    const TPtr<IDocumentXml> deOctets = CreerDocumentXml();
    // These bytes open with a real mark and hold the same character twice more as content, so
    // dropping exactly one is what is checked.
    ASSERT_TRUE(deOctets->loadBytes(d->saveToBytes(QString(), true)));
    for (const TPtr<IDocumentXml> &relu : {LireDocument(d->xml()), deOctets}) {
        EXPECT_EQ(relu->documentElement()->getAttribute(u"a"_s), valeur);
        EXPECT_EQ(relu->documentElement()->textContent(), valeur);
    }
}

TEST(DomXml, EncodageQuiNePeutPasEcrireUnNomOuUnCommentaire) {
    // The whole message is compared, so that it names both the encoding and the character at
    // fault.
    const QString refus = u"L'encodage ISO-8859-1 ne peut pas écrire le caractère U+20AC d'un "
                          u"nom, d'un commentaire, d'une section CDATA ou d'une instruction de "
                          u"traitement."_s;
    struct Cas {
        const char16_t *document;
        bool refuse;
    };
    // The euro sign is not in ISO-8859-1, and names, comments, CDATA sections and instructions
    // have no character references to stand in for it. The accepted case keeps the euro to an
    // attribute and a text, while its comment and its CDATA section hold a letter that Latin-1
    // has.
    const Cas cas[] = {
        {u"<r€/>", true},
        {u"<r a€='1'/>", true},
        {u"<p€:r xmlns:p€='u'/>", true},
        {u"<r><!--€--></r>", true},
        {u"<r><![CDATA[€]]></r>", true},
        {u"<r><?pi €?></r>", true},
        {u"<r><?pi€ x?></r>", true},
        // Texts and attribute values take a character reference.
        {u"<r a='€'>€<!--é--><![CDATA[é]]></r>", false},
    };
    for (const Cas &c : cas) {
        const TPtr<IDocumentXml> d = LireDocument(QString::fromUtf16(c.document));
        const QString texte = QString::fromUtf16(c.document);
        if (c.refuse) {
            EXPECT_EQ(ClasseEtMessageDe([&] { d->saveToBytes(u"ISO-8859-1"_s, false); }),
                      u"EExceptionDom: "_s + refus)
                << texte.toStdString();
            continue;
        }
        const TPtr<IDocumentXml> relu = CreerDocumentXml();
        ASSERT_TRUE(relu->loadBytes(d->saveToBytes(u"ISO-8859-1"_s, false))) << texte.toStdString();
        // The root elements are compared and not the documents, because the saved one gained a
        // declaration.
        EXPECT_EQ(relu->documentElement()->xml(), d->documentElement()->xml())
            << texte.toStdString();
    }
    // U+FEFF is a character like any other there, not a byte-order mark to drop.
    for (const char16_t *document : {u"<r><!--\uFEFF--></r>", u"<r><?pi\uFEFF x?></r>"}) {
        const TPtr<IDocumentXml> d = LireDocument(QString::fromUtf16(document));
        EXPECT_EQ(ClasseEtMessageDe([&] { d->saveToBytes(u"ISO-8859-1"_s, false); }),
                  u"EExceptionDom: "_s + QString(refus).replace(u"U+20AC"_s, u"U+FEFF"_s));
    }
    // Nothing is left behind by a refused save to a file.
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(u"d.xml"_s);
    EXPECT_THROW(LireDocument(u"<r€/>"_s)->save(fichier, u"ISO-8859-1"_s, true), EExceptionDom);
    EXPECT_FALSE(QFile::exists(fichier));
}

TEST(DomXml, LesBlancsPreservesSeRelisentTelsQuels) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    const TPtr<IElementXml> r = d->createElement(u"r"_s);
    d->appendChild(r);
    // A CR LF pair, a CR alone, and a mixture with spaces and a tab: three contents that ordinary
    // reading would fold or drop.
    for (const QString &blancs : {u"\r\n"_s, u"\r"_s, u" \t\r\n "_s}) {
        const TPtr<IElementXml> v = d->createElement(u"v"_s);
        v->setAttribute(u"xml:space"_s, u"preserve"_s);
        v->setTextContent(blancs);
        r->appendChild(v);
        // Layout beside it: white space only, outside the preserved element.
        r->appendChild(d->createTextNode(u"\r\n"_s));
    }
    // Inside the preserved elements CR becomes a reference, or reading would fold CR LF into LF
    // and a lone CR into LF. The layout outside them needs no such care and is written raw.
    EXPECT_EQ(r->xml(), u"<r><v xml:space=\"preserve\">&#13;\n</v>\r\n"
                        "<v xml:space=\"preserve\">&#13;</v>\r\n"
                        "<v xml:space=\"preserve\"> \t&#13;\n </v>\r\n</r>"_s);
    const TPtr<INoeudXml> relus = LireDocument(d->xml())->documentElement();
    // Three children and not six: the default load drops the line breaks between the elements,
    // while xml:space keeps the white space inside them.
    ASSERT_EQ(relus->childNodes()->length(), 3);
    EXPECT_EQ(relus->childNodes()->item(0)->textContent(), u"\r\n"_s);
    EXPECT_EQ(relus->childNodes()->item(1)->textContent(), u"\r"_s);
    EXPECT_EQ(relus->childNodes()->item(2)->textContent(), u" \t\r\n "_s);
}
