#include "school/enseignements/XMLCompresse.h"

#include "core/serialisation/CompressionZlib.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
QByteArray Utf16LE(const QString &ATexte) {
    QByteArray r(ATexte.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(ATexte.utf16(), ATexte.size(), r.data());
    return r;
}
TPtr<IDocumentXml> Charger(const QString &ATexte) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setPreserveWhiteSpace(true);
    EXPECT_TRUE(d->loadXML(ATexte));
    return d;
}
} // namespace

TEST(XMLCompresse, ValeurVide) {
    TypeXMLCompresse v;
    const TPtr<IDocumentXml> d = v.GetDocument();
    ASSERT_EQ(d->childNodes()->length(), 1);
    EXPECT_EQ(d->firstChild()->nodeType(), PROCESSING_INSTRUCTION_NODE);
    EXPECT_EQ(d->firstChild()->nodeName(), u"xml"_s);
    EXPECT_EQ(d->firstChild()->nodeValue(), u"version=\"1.0\" encoding=\"UTF-8\""_s);
    EXPECT_TRUE(d->preserveWhiteSpace());
    v.FBuffer = "x";
    v.SetDocument(d);
    EXPECT_TRUE(v.FBuffer.isEmpty());

    const QString texte = TStringReprXMLCompresse::ToStringRepr(&v);
    EXPECT_TRUE(texte.startsWith(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"_s))
        << texte.toStdString();
    EXPECT_EQ(texte.indexOf(u'<', 1), -1) << texte.toStdString();
    v.FBuffer = "x";
    v.Clear();
    EXPECT_TRUE(v.FBuffer.isEmpty());
}

TEST(XMLCompresse, FormeStockee) {
    const QString source = u"<QCM>\n  <Q n=\"1\"> réponse </Q>\n  <Q n=\"2\"/>\n</QCM>"_s;
    const TPtr<IDocumentXml> d = Charger(source);
    TypeXMLCompresse v;
    v.SetDocument(d);
    // zlib's header at its default level, then the DOM's text in UTF-16LE without BOM.
    ASSERT_GE(v.FBuffer.size(), 2);
    EXPECT_EQ(uint8_t(v.FBuffer[0]), 0x78);
    EXPECT_EQ(uint8_t(v.FBuffer[1]), 0x9C);
    EXPECT_EQ(DecompresserZlib(v.FBuffer), Utf16LE(d->xml()));
    EXPECT_EQ(v.FBuffer, CompresserZlib(Utf16LE(d->xml()), 6));

    const TPtr<IDocumentXml> relu = v.GetDocument();
    EXPECT_EQ(relu->xml(), d->xml());
    // The blanks between elements are kept.
    EXPECT_EQ(relu->documentElement()->firstChild()->nodeType(), TEXT_NODE);
    EXPECT_EQ(relu->documentElement()->textContent(), d->documentElement()->textContent());
    EXPECT_TRUE(TStringReprXMLCompresse::ToStringRepr(&v).contains(u" réponse "_s));
}

TEST(XMLCompresse, TamponsIllisibles) {
    // Not well-formed: the document stays as a failed load leaves it, empty.
    TypeXMLCompresse v{CompresserZlib(Utf16LE(u"<a><b></a>"_s))};
    const TPtr<IDocumentXml> d = v.GetDocument();
    EXPECT_FALSE(d->documentElement());
    EXPECT_EQ(d->childNodes()->length(), 0);

    // An odd number of bytes is no UTF-16 text: the document stays empty.
    v.FBuffer = CompresserZlib(Utf16LE(u"<a/>"_s) + 'x');
    EXPECT_FALSE(v.GetDocument()->documentElement());

    // Not a zlib stream: raises, the value kept as it is.
    v.FBuffer = "<QCM/>";
    EXPECT_THROW(v.GetDocument(), EZDecompressionError);
    EXPECT_EQ(v.FBuffer, QByteArray("<QCM/>"));

    // A small buffer whose text would pass the bound: raises, the value emptied.
    v.FBuffer = CompresserZlib(QByteArray(TailleDecompresseeMaximale + 2, '\0'));
    EXPECT_THROW(v.GetDocument(), EZDecompressionError);
    EXPECT_TRUE(v.FBuffer.isEmpty());
}
