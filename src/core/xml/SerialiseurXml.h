#pragma once

// Inside the XML layer only: the XML text of a node, and its encoding into bytes.

#include <libxml/tree.h>

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

// Where in a text a character reference cannot stand: names, comments, CDATA sections,
// processing instructions, the DTD. Start and length in bytes; only the parts that hold
// characters other than ASCII.
using TBalisageXml = std::vector<std::pair<qsizetype, qsizetype>>;

// The XML text of ANoeud in UTF-8. AEncodageDeclare: the encoding that the XML
// declaration states (none when empty). AAjouterDeclaration: a document without
// declaration gets one.
//
// Namespaces are declared wherever a name needs one that its ancestors in the text do
// not declare, so the text of any node reads on its own. Character data escape
// & < > and, in attribute values, " TAB LF CR (which the attribute-value normalisation
// of readers would lose otherwise); a CR in a text is written &#13; too, except in the
// texts of white space only outside xml:space="preserve", which are the layout of the
// document and stay as they are.
// ABalisage, when given, receives the parts of the text that are markup (TBalisageXml).
QByteArray SerialiserNoeud(const xmlNode *ANoeud, const QByteArray &AEncodageDeclare,
                           bool AAjouterDeclaration, TBalisageXml *ABalisage = nullptr);

// The encoding of a saved document, from its name.
struct TEncodageXml {
    QByteArray NomDeclare; // as written in the declaration
    QByteArray NomLibxml;  // for the conversion
    QByteArray BOM;        // empty for the encodings without a byte-order mark
    bool Utf8 = false;
};
TEncodageXml EncodageXml(const QString &ANom);

// UTF-8 text into AEncodage; characters that it lacks become character references, which
// markup cannot hold: a character of ABalisage that AEncodage lacks raises EExceptionDom.
QByteArray EncoderTexte(const QByteArray &AUtf8, const TEncodageXml &AEncodage,
                        const TBalisageXml &ABalisage = {});
