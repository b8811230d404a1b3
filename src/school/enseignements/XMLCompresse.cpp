#include "school/enseignements/XMLCompresse.h"

#include "core/serialisation/CompressionZlib.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

TPtr<IDocumentXml> TypeXMLCompresse::GetDocument() {
    TPtr<IDocumentXml> document = CreerDocumentXml();
    document->setPreserveWhiteSpace(true);
    if (FBuffer.isEmpty()) {
        document->appendChild(document->createProcessingInstruction(
            u"xml"_s, u"version=\"1.0\" encoding=\"UTF-8\""_s));
        return document;
    }
    QByteArray octets;
    try {
        octets = DecompresserZlib(FBuffer);
    } catch (const EZDecompressionTropVolumineuse &) {
        // A value past the bound can never be read: it is dropped rather than kept unreadable.
        FBuffer.clear();
        throw;
    }
    // UTF-16 text has an even length: an odd one is damaged, and loads as no text.
    if (octets.size() % 2 != 0) return document;
    QString texte(octets.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(octets.constData(), texte.size(), texte.data());
    // A text that does not load leaves the document empty.
    document->loadXML(texte);
    return document;
}

void TypeXMLCompresse::SetDocument(const TPtr<IDocumentXml> &ADocument) {
    if (!ADocument || !ADocument->documentElement()) {
        FBuffer.clear();
        return;
    }
    const QString texte = ADocument->xml();
    QByteArray octets(texte.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(texte.utf16(), texte.size(), octets.data());
    FBuffer = CompresserZlib(octets);
}

QString TStringReprXMLCompresse::ToStringRepr(const void *AContenu) {
    TypeXMLCompresse valeur = *static_cast<const TypeXMLCompresse *>(AContenu);
    const QByteArray octets = valeur.GetDocument()->saveToBytes(u"UTF-8"_s, false);
    return QString::fromUtf8(octets);
}
