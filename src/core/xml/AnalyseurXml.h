#pragma once

// Inside the XML layer only: parsing into a libxml2 document, and the capture of the
// errors that libxml2 would otherwise print.

#include "core/xml/DomXml.h"

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <QByteArray>
#include <QString>

// Installs the parser's global state and the loader that refuses every external
// resource; the calls after the first do nothing.
void AssurerInitialisationXml();

// While it lives, the current thread's libxml2 errors are kept here instead of printed;
// the first error (not a warning) is the one that tells what went wrong.
class TCaptureErreursXml {
public:
    TCaptureErreursXml();
    ~TCaptureErreursXml();
    TCaptureErreursXml(const TCaptureErreursXml &) = delete;
    TCaptureErreursXml &operator=(const TCaptureErreursXml &) = delete;

    bool AErreur() const { return FErreur.errorCode != 0; }
    const TErreurAnalyseXml &Erreur() const { return FErreur; }

private:
    static void Recevoir(void *AContexte, xmlErrorPtr AErreur);

    TErreurAnalyseXml FErreur;
    xmlStructuredErrorFunc FAncienne;
    void *FAncienContexte;
    xmlGenericErrorFunc FAncienneGenerique;
    void *FAncienContexteGenerique;
};

// Parses a whole document; nullptr on failure, with AErreur filled. ATexte: the bytes are
// the UTF-8 form of a text, whose own encoding declaration is ignored. AUrl names the
// source in the error. Nothing outside AOctets is ever read. AVolumineux lifts libxml2's
// limits of depth and size, with AInterdireDTD only.
xmlDocPtr AnalyserDocument(const QByteArray &AOctets, const QString &AUrl, bool ATexte,
                           bool AInterdireDTD, bool AVolumineux, TErreurAnalyseXml &AErreur);

// Whether white space is content in AElement: its xml:space ("preserve" or "default"), else
// AHerite, what its parent says.
bool PreserveBlancs(const xmlNode *AElement, bool AHerite);
// The same from ANoeud (an element, or any node inside one) and its ancestors alone.
bool PreserveBlancsHerite(const xmlNode *ANoeud);

// Drops the texts of white space only (unless APreserverBlancs or xml:space="preserve")
// and turns the XML declaration into the processing instruction "xml".
void PreparerDocument(xmlDocPtr ADocument, bool APreserverBlancs);
