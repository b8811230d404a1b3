#include "core/xml/AnalyseurXml.h"

#include "core/xml/OutilsLibxml.h"

#include <QByteArray>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <climits>
#include <vector>

namespace {

// No DTD, no external entity, no file and no address is ever fetched for a document.
xmlParserInputPtr RefuserRessource(const char *, const char *, xmlParserCtxtPtr) { return nullptr; }

void Silence(void *, const char *, ...) {}

struct TEtatAnalyse {
    bool InterdireDTD;
    bool DTDVue = false;
    int32_t Ligne = 0;
};

void SurSousEnsembleInterne(void *AContexte, const xmlChar *ANom, const xmlChar *AIdExterne,
                            const xmlChar *AIdSysteme) {
    auto *contexte = static_cast<xmlParserCtxtPtr>(AContexte);
    auto *etat = static_cast<TEtatAnalyse *>(contexte->_private);
    if (etat->InterdireDTD) {
        etat->DTDVue = true;
        etat->Ligne = contexte->input ? contexte->input->line : 0;
        xmlStopParser(contexte);
        return;
    }
    xmlSAX2InternalSubset(AContexte, ANom, AIdExterne, AIdSysteme);
}

void IgnorerSousEnsembleExterne(void *, const xmlChar *, const xmlChar *, const xmlChar *) {}

xmlParserInputPtr RefuserEntite(void *, const xmlChar *, const xmlChar *) { return nullptr; }

// 1 for xml:space="preserve", 0 for "default", -1 when the element says neither.
int EspaceDeclare(const xmlNode *AElement) {
    for (const xmlAttr *a = AElement->properties; a; a = a->next)
        if (a->ns && xmlStrEqual(a->ns->href, XML_XML_NAMESPACE) &&
            xmlStrEqual(a->name, BAD_CAST "space")) {
            xmlChar *v = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(a));
            const int r = xmlStrEqual(v, BAD_CAST "preserve")  ? 1
                          : xmlStrEqual(v, BAD_CAST "default") ? 0
                                                               : -1;
            xmlFree(v);
            return r;
        }
    return -1;
}

// The platform's DOM drops the texts of white space only unless asked to keep them.
// Without recursion: a document loaded without limits may be deeper than the stack.
void ElaguerBlancs(xmlNodePtr ARacine, bool APreserver) {
    // Whether to keep white space, for ARacine and each element open below it.
    std::vector<bool> preserver{APreserver};
    xmlNodePtr parent = ARacine;
    xmlNodePtr n = ARacine->children;
    for (;;) {
        if (!n) {
            if (parent == ARacine) return;
            n = parent->next;
            parent = parent->parent;
            preserver.pop_back();
        } else if (n->type == XML_ELEMENT_NODE) {
            preserver.push_back(PreserveBlancs(n, preserver.back()));
            parent = n;
            n = n->children;
        } else {
            xmlNodePtr suivant = n->next;
            if (n->type == XML_TEXT_NODE && !preserver.back() && EstBlancSeulement(n->content)) {
                xmlUnlinkNode(n);
                xmlFreeNode(n);
            }
            n = suivant;
        }
    }
}

// The declaration becomes the processing instruction "xml", first child of the document.
void AjouterDeclaration(xmlDocPtr ADocument) {
    QByteArray donnees = "version=\"";
    donnees +=
        reinterpret_cast<const char *>(ADocument->version ? ADocument->version : BAD_CAST "1.0");
    donnees += '"';
    if (ADocument->encoding) {
        donnees += " encoding=\"";
        donnees += reinterpret_cast<const char *>(ADocument->encoding);
        donnees += '"';
    }
    if (ADocument->standalone >= 0)
        donnees += ADocument->standalone ? " standalone=\"yes\"" : " standalone=\"no\"";
    xmlNodePtr pi = xmlNewDocPI(ADocument, BAD_CAST "xml", EnXmlChar(donnees));
    if (!pi) LeverManqueMemoire();
    LierNoeud(reinterpret_cast<xmlNodePtr>(ADocument), pi, ADocument->children);
}

} // namespace

bool PreserveBlancs(const xmlNode *AElement, bool AHerite) {
    const int espace = EspaceDeclare(AElement);
    return espace < 0 ? AHerite : espace == 1;
}

bool PreserveBlancsHerite(const xmlNode *ANoeud) {
    for (const xmlNode *p = ANoeud; p; p = p->parent)
        if (p->type == XML_ELEMENT_NODE)
            if (const int espace = EspaceDeclare(p); espace >= 0) return espace == 1;
    return false;
}

void AssurerInitialisationXml() {
    static const bool fait = [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(RefuserRessource);
        return true;
    }();
    (void)fait;
}

void InitialiserXml() { AssurerInitialisationXml(); }

TCaptureErreursXml::TCaptureErreursXml()
    : FAncienne(xmlStructuredError), FAncienContexte(xmlStructuredErrorContext),
      FAncienneGenerique(xmlGenericError), FAncienContexteGenerique(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, Recevoir);
    xmlSetGenericErrorFunc(nullptr, Silence);
}

TCaptureErreursXml::~TCaptureErreursXml() {
    xmlSetStructuredErrorFunc(FAncienContexte, FAncienne);
    xmlSetGenericErrorFunc(FAncienContexteGenerique, FAncienneGenerique);
}

void TCaptureErreursXml::Recevoir(void *AContexte, xmlErrorPtr AErreur) {
    auto *capture = static_cast<TCaptureErreursXml *>(AContexte);
    if (!AErreur || AErreur->level < XML_ERR_ERROR || capture->AErreur()) return;
    TErreurAnalyseXml &e = capture->FErreur;
    e.errorCode = AErreur->code ? AErreur->code : -1;
    e.reason = QString::fromUtf8(AErreur->message).trimmed();
    e.url = QString::fromUtf8(AErreur->file);
    e.line = AErreur->line;
    e.linepos = AErreur->int2;
}

xmlDocPtr AnalyserDocument(const QByteArray &AOctets, const QString &AUrl, bool ATexte,
                           bool AInterdireDTD, bool AVolumineux, TErreurAnalyseXml &AErreur) {
    AssurerInitialisationXml();
    AErreur = TErreurAnalyseXml();
    if (AOctets.size() > INT_MAX) LeverManqueMemoire();
    if (AOctets.isEmpty()) {
        AErreur.errorCode = XML_ERR_DOCUMENT_EMPTY;
        AErreur.reason = MessageDocumentVide();
        AErreur.url = AUrl;
        AErreur.line = 1;
        return nullptr;
    }
    TCaptureErreursXml capture;
    xmlParserCtxtPtr contexte = xmlCreateMemoryParserCtxt(AOctets.constData(), int(AOctets.size()));
    if (!contexte) LeverManqueMemoire();
    int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
    if (ATexte) options |= XML_PARSE_IGNORE_ENC;
    // The limits guard against entity expansion too: without a DTD no entity can expand.
    if (AVolumineux && AInterdireDTD) options |= XML_PARSE_HUGE;
    xmlCtxtUseOptions(contexte, options);
    if (ATexte) xmlSwitchEncoding(contexte, XML_CHAR_ENCODING_UTF8);
    const QByteArray url = AUrl.toUtf8();
    if (!url.isEmpty() && contexte->input && !contexte->input->filename)
        contexte->input->filename = reinterpret_cast<const char *>(xmlStrdup(EnXmlChar(url)));
    contexte->sax->internalSubset = SurSousEnsembleInterne;
    contexte->sax->externalSubset = IgnorerSousEnsembleExterne;
    contexte->sax->resolveEntity = RefuserEntite;
    TEtatAnalyse etat{AInterdireDTD};
    contexte->_private = &etat;

    xmlParseDocument(contexte);
    xmlDocPtr document = contexte->myDoc;
    contexte->myDoc = nullptr;
    const bool ok = document && contexte->wellFormed && !capture.AErreur() && !etat.DTDVue;
    if (!ok) {
        if (etat.DTDVue) {
            AErreur.errorCode = XML_ERR_USER_STOP;
            AErreur.reason = MessageDTDInterdite();
            AErreur.url = AUrl;
            AErreur.line = etat.Ligne;
        } else if (capture.AErreur()) {
            AErreur = capture.Erreur();
        } else {
            AErreur.errorCode = contexte->errNo ? contexte->errNo : -1;
            AErreur.reason = QString::fromUtf8(contexte->lastError.message).trimmed();
            AErreur.url = AUrl;
        }
        if (document) xmlFreeDoc(document);
        document = nullptr;
    }
    xmlFreeParserCtxt(contexte);
    return document;
}

// Without entity substitution the parser keeps "&amp;" of a namespace declaration as the
// text "&#38;", where attribute values get a real '&': the URI would differ from what the
// document says, and be escaped once more on saving. Without recursion, as above.
void DecoderEspacesDeclares(xmlNodePtr ARacine) {
    static const QByteArray esperluette = QByteArrayLiteral("&#38;");
    xmlNodePtr n = ARacine;
    while (n) {
        if (n->type == XML_ELEMENT_NODE)
            for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
                if (!ns->href) continue;
                QByteArray uri(reinterpret_cast<const char *>(ns->href));
                if (!uri.contains(esperluette)) continue;
                uri.replace(esperluette, QByteArrayLiteral("&"));
                xmlFree(const_cast<xmlChar *>(ns->href));
                ns->href = xmlStrdup(reinterpret_cast<const xmlChar *>(uri.constData()));
            }
        if (n->type == XML_ELEMENT_NODE && n->children) {
            n = n->children;
            continue;
        }
        while (n && n != ARacine && !n->next) n = n->parent;
        if (!n || n == ARacine) return;
        n = n->next;
    }
}

// What the platform's DOM shows of a freshly parsed document.
void PreparerDocument(xmlDocPtr ADocument, bool APreserverBlancs) {
    for (xmlNodePtr n = ADocument->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) {
            DecoderEspacesDeclares(n);
            ElaguerBlancs(n, PreserveBlancs(n, APreserverBlancs));
        }
    // -1 tells a document without declaration.
    if (ADocument->standalone != -1) AjouterDeclaration(ADocument);
}
