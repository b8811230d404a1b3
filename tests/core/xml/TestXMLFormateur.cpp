#include "core/xml/XMLFormateur.h"

#include "core/xml/DocumentsDeTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The layout texts are kept, their CR included (a reader turns CR LF into LF).
TPtr<IDocumentXml> Lire(const QString &ATexte) {
    return LireDocument(QString(ATexte).replace(u"\r"_s, u"&#13;"_s), true);
}

QString Racine(const TPtr<IDocumentXml> &ADocument) { return ADocument->documentElement()->xml(); }

} // namespace

TEST(XMLFormateur, Indentation) {
    const TPtr<IDocumentXml> d = Lire(u"<r><a><b/></a></r>"_s);
    EXPECT_EQ(TXMLFormateur::Indentation(d->documentElement()), 0);
    EXPECT_EQ(TXMLFormateur::Indentation(d->selectSingleNode(u"//a"_s)), 1);
    EXPECT_EQ(TXMLFormateur::Indentation(d->selectSingleNode(u"//b"_s)), 2);
}

TEST(XMLFormateur, AjouterDesElements) {
    const TPtr<IDocumentXml> d = Lire(u"<r/>"_s);
    const TPtr<INoeudXml> r = d->documentElement();
    const TPtr<IElementXml> a = TXMLFormateur::AjouterElement(r, u"a"_s, -1);
    TXMLFormateur::AjouterElement(r, u"b"_s, -1);
    EXPECT_EQ(Racine(d), u"<r>\r\n\t<a/>\r\n\t<b/>\r\n</r>"_s);

    // Before a child, by reference or by position (layout texts count).
    TXMLFormateur::AjouterElement(r, u"avantB"_s, r->selectSingleNode(u"b"_s));
    TXMLFormateur::AjouterElement(r, u"premier"_s, 1);
    TXMLFormateur::AjouterElement(r, u"dernier"_s, u"texte"_s, 99);
    EXPECT_EQ(
        Racine(d),
        u"<r>\r\n\t<premier/>\r\n\t<a/>\r\n\t<avantB/>\r\n\t<b/>\r\n\t<dernier>texte</dernier>\r\n</r>"_s);

    TXMLFormateur::AjouterElement(a, u"petit"_s, nullptr);
    TXMLFormateur::AjouterElement(a, TPtr<INoeudXml>(d->createCDATASection(u"c"_s)), nullptr);
    EXPECT_EQ(a->xml(), u"<a>\r\n\t\t<petit/>\r\n\t\t<![CDATA[c]]>\r\n\t</a>"_s);
}

TEST(XMLFormateur, Commentaires) {
    const TPtr<IDocumentXml> d = Lire(u"<r><a/></r>"_s);
    const TPtr<INoeudXml> r = d->documentElement(), a = r->firstChild();
    struct Cas {
        const char16_t *texte;
        QString attendu;
        bool dansA;
    };
    const Cas cas[] = {
        {u"*", QString(89, u'*'), false},
        {u"*", QString(85, u'*'), true},
        {u"a--b", u"a==b"_s, false},
        {u"a---b-", u"a==-b="_s, false},
    };
    for (const Cas &c : cas) {
        const TPtr<INoeudXml> commentaire = TXMLFormateur::AjouterCommentaire(
            c.dansA ? a : r, QString::fromUtf16(c.texte), nullptr);
        EXPECT_EQ(commentaire->nodeType(), COMMENT_NODE);
        EXPECT_EQ(commentaire->nodeValue(), c.attendu) << QString::fromUtf16(c.texte).toStdString();
    }
    const TPtr<IDocumentXml> relu = CreerDocumentXml();
    ASSERT_TRUE(relu->loadXML(d->xml()));
    EXPECT_EQ(relu->selectNodes(u"//comment()"_s)->length(), 4);
}

TEST(XMLFormateur, FormaterUnDocumentEcritSurUneLigne) {
    const TPtr<IDocumentXml> d =
        Lire(u"<r><a x='1'><b>texte</b><c/></a>  <!--note--><d>mixte<e/>fin</d><f> </f></r>"_s);
    TXMLFormateur::FormaterNoeud(d->documentElement(), 0);
    const QString attendu =
        u"<r>\r\n\t<a x=\"1\">\r\n\t\t<b>texte</b>\r\n\t\t<c/>\r\n\t</a>\r\n\t<!--note-->"
        "\r\n\t<d>mixte<e/>fin</d>\r\n\t<f/>\r\n</r>"_s;
    EXPECT_EQ(Racine(d), attendu);
    TXMLFormateur::FormaterNoeud(d->documentElement(), 0);
    EXPECT_EQ(Racine(d), attendu);
    // A text before an element takes the place of its layout.
    const TPtr<IDocumentXml> mixte = Lire(u"<r>x<e/></r>"_s);
    TXMLFormateur::FormaterNoeud(mixte->documentElement(), 0);
    EXPECT_EQ(Racine(mixte), u"<r>x<e/>\r\n</r>"_s);
    // Under xml:space="preserve" white space is content: the element is left as it is.
    const TPtr<IDocumentXml> blancs =
        Lire(u"<r><s xml:space='preserve'> <e/>\t</s><t> </t><u xml:space='preserve'> </u></r>"_s);
    TXMLFormateur::FormaterNoeud(blancs->documentElement(), 0);
    EXPECT_EQ(Racine(blancs), u"<r>\r\n\t<s xml:space=\"preserve\"> <e/>\t</s>\r\n\t<t/>"
                              "\r\n\t<u xml:space=\"preserve\"> </u>\r\n</r>"_s);
    // What an ancestor declares holds for an element laid out on its own, up to the nearest
    // element that says otherwise.
    const TPtr<IDocumentXml> herite =
        Lire(u"<r xml:space='preserve'><a> <b/></a><c xml:space='default'><d> <e/></d></c></r>"_s);
    TXMLFormateur::FormaterNoeud(herite->selectSingleNode(u"//a"_s), 1);
    TXMLFormateur::FormaterNoeud(herite->selectSingleNode(u"//d"_s), 2);
    EXPECT_EQ(Racine(herite), u"<r xml:space=\"preserve\"><a> <b/></a><c xml:space=\"default\">"
                              "<d>\r\n\t\t\t<e/>\r\n\t\t</d></c></r>"_s);
}

TEST(XMLFormateur, SupprimerDesElements) {
    struct Cas {
        const char16_t *avant;
        const char16_t *chemin;
        const char16_t *apres;
    };
    const Cas cas[] = {
        // The last element: the text before it becomes the parent's closing layout.
        {u"<r>\r\n\t<a/>\r\n\t<b/></r>", u"b", u"<r>\r\n\t<a/>\r\n</r>"},
        // Between layout texts: the one before it goes.
        {u"<r>\r\n\t<a/>\r\n\t<b/>\r\n\t<c/>\r\n</r>", u"b", u"<r>\r\n\t<a/>\r\n\t<c/>\r\n</r>"},
        // The comment that describes it goes too, before another comment or at the end.
        {u"<r>\r\n\t<!--a-->\r\n\t<a/>\r\n\t<!--b-->\r\n\t<b/>\r\n</r>", u"a",
         u"<r>\r\n\t\r\n\t<!--b-->\r\n\t<b/>\r\n</r>"},
        {u"<r>\r\n\t<a/>\r\n\t<!--b-->\r\n\t<b/>\r\n</r>", u"b", u"<r>\r\n\t<a/>\r\n\t\r\n</r>"},
        // The first element with a comment after it.
        {u"<r>\r\n\t<a/>\r\n\t<!--c-->\r\n\t<b/>\r\n</r>", u"a", u"<r>\r\n\t\r\n\t<b/>\r\n</r>"},
        // No layout around it.
        {u"<r><a/><b/></r>", u"a", u"<r><b/></r>"},
    };
    for (const Cas &c : cas) {
        const TPtr<IDocumentXml> d = Lire(QString::fromUtf16(c.avant));
        TXMLFormateur::SupprimerElement(
            d->documentElement()->selectSingleNode(QString::fromUtf16(c.chemin)));
        EXPECT_EQ(Racine(d), QString::fromUtf16(c.apres))
            << QString::fromUtf16(c.avant).toStdString();
    }
}
