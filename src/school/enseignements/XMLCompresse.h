#pragma once

#include "core/objets/Interface.h"
#include "core/serialisation/InfoType.h"
#include "core/types/DeclarationsType.h"
#include "core/xml/DomXml.h"

#include <QByteArray>
#include <QString>

// A whole XML document kept in a table row: its text as the DOM writes it, in UTF-16
// little-endian without byte-order mark, deflated by zlib at its default level. Stored bases
// hold exactly this form. An empty document (the declaration alone) is an empty buffer.
struct TypeXMLCompresse {
    QByteArray FBuffer;

    void Clear() { FBuffer.clear(); }
    // A new document preserving white space; the declaration alone for an empty value.
    // Text that is not well-formed leaves the document empty, as a failed load does. Raises
    // EZDecompressionError for a buffer that is not a zlib stream, and for one whose text
    // would pass the zlib layer's bound, which also empties the value.
    TPtr<IDocumentXml> GetDocument();
    // Empties the buffer for a document without a root element.
    void SetDocument(const TPtr<IDocumentXml> &ADocument);
};

class TStringReprXMLCompresse : public TStringReprDecl {
    TAV_STRING_REPR(TStringReprXMLCompresse, TStringReprDecl)
public:
    // The text of the value's document, as the DOM saves it; not read back.
    static QString ToStringRepr(const void *AContenu);
};

template <> struct TAttributsTypeDe<TypeXMLCompresse> {
    using DefaultStringRepr = TStringReprXMLCompresse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeXMLCompresse, TAV_CHAMP(FBuffer))
