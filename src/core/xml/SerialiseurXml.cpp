/*
 * Turns a libxml2 tree into text in two stages, UTF-8 first and the target encoding second.
 * TSerialiseur walks the tree, appends to one buffer and notes the byte ranges of markup holding
 * non-ASCII characters. EncoderTexte then uses those ranges to refuse characters that the encoding
 * lacks in places where a character reference cannot stand, and converts the rest. The ranges are
 * offsets into the UTF-8 text, so that text must reach EncoderTexte unmodified.
 */
#include "core/xml/SerialiseurXml.h"

#include "core/xml/AnalyseurXml.h"
#include "core/xml/OutilsLibxml.h"

#include <libxml/encoding.h>
#include <libxml/xmlIO.h>

#include <QSet>

#include <utility>
#include <vector>

namespace {

class TSerialiseur {
public:
    TSerialiseur(QByteArray &ASortie, const QByteArray &AEncodage, TBalisageXml *ABalisage)
        : FSortie(ASortie), FEncodage(AEncodage), FBalisage(ABalisage) {
        // The prefix xml is bound by the namespace standard itself. With this first entry,
        // AssurerEspace finds it in scope and writes no declaration for names such as xml:space.
        FPortee.emplace_back(BAD_CAST "xml", XML_XML_NAMESPACE);
    }

    void Document(const xmlDoc *ADocument, bool AAjouterDeclaration) {
        const xmlNode *premier = ADocument->children;
        if (AAjouterDeclaration && !EstDeclaration(premier)) {
            // Empty data leave the defaults of TDeclarationXml, so this writes version 1.0 and the
            // encoding if one is set.
            Declaration(QByteArray());
            FSortie += "\r\n";
        }
        for (const xmlNode *n = premier; n; n = n->next) {
            // A declaration held in the tree is rewritten rather than copied, so that its encoding
            // is that of the output and not the one it was loaded with.
            if (EstDeclaration(n))
                Declaration(QByteArray(reinterpret_cast<const char *>(n->content)));
            else
                Arbre(n);
            FSortie += "\r\n";
        }
    }

    // Without recursion: a document built in memory may be deeper than the stack.
    void Arbre(const xmlNode *ARacine) {
        // The first entry stands for the ancestors of ARacine, which are not written but whose
        // xml:space still applies. It also makes FPreserver.back() valid when ARacine is not an
        // element.
        FPreserver.assign(1, ARacine->parent && PreserveBlancsHerite(ARacine->parent));
        const xmlNode *n = ARacine;
        for (;;) {
            // True means a start tag was written and its children follow; false means the node is
            // complete. For a holding b and c: a opens, b is written, c is written, c has no next
            // sibling, so the climb closes a and the walk ends.
            if (Ouvrir(n)) {
                n = n->children;
                continue;
            }
            // ARacine is tested first because it may have siblings and a parent of its own in the
            // tree, and neither must be written.
            while (n != ARacine && !n->next) {
                n = n->parent;
                Fermer(n);
            }
            if (n == ARacine) return;
            n = n->next;
        }
    }

private:
    void Ecrire(const xmlChar *ATexte) { FSortie += reinterpret_cast<const char *>(ATexte); }

    // What was written from ADebut on is markup.
    void Balisage(qsizetype ADebut) {
        // Must be called right after the markup is appended, since the range runs to the end of
        // the buffer. Pure ASCII ranges are left out because VerifierBalisage ignores those
        // characters. An element name "été" at the very start of the output gives the range (1,
        // 5): one byte for "<", then five for the name.
        if (!FBalisage) return;
        for (qsizetype i = ADebut; i < FSortie.size(); ++i)
            if (uchar(FSortie[i]) >= 0x80) {
                FBalisage->emplace_back(ADebut, FSortie.size() - ADebut);
                return;
            }
    }

    void EcrireBalisage(const xmlChar *ATexte) {
        const qsizetype debut = FSortie.size();
        Ecrire(ATexte);
        Balisage(debut);
    }

    void Nom(const xmlNode *ANoeud) {
        const qsizetype debut = FSortie.size();
        if (ANoeud->ns && ANoeud->ns->prefix) {
            Ecrire(ANoeud->ns->prefix);
            FSortie += ':';
        }
        Ecrire(ANoeud->name);
        Balisage(debut);
    }

    void Echapper(const xmlChar *ATexte, bool AAttribut) {
        if (!ATexte) return;
        // A parser turns a raw CR LF into LF, so a CR within real text is written as a reference
        // to survive: "a\r\nb" becomes "a&#13;" followed by LF and "b". Text made of blanks alone
        // is mere layout unless xml:space preserves it, and keeps its raw CR.
        const bool crBrut = !AAttribut && !FPreserver.back() && EstBlancSeulement(ATexte);
        for (const xmlChar *p = ATexte; *p; ++p) {
            switch (*p) {
            case '&': FSortie += "&amp;"; break;
            case '<': FSortie += "&lt;"; break;
            case '>': FSortie += "&gt;"; break;
            case '"': FSortie += AAttribut ? "&quot;" : "\""; break;
            case '\r': FSortie += crBrut ? "\r" : "&#13;"; break;
            // In an attribute value a parser replaces raw line feeds and tabs by spaces;
            // references keep them.
            case '\n': FSortie += AAttribut ? "&#10;" : "\n"; break;
            case '\t': FSortie += AAttribut ? "&#9;" : "\t"; break;
            // Bytes of multi-byte characters pass through here unchanged. They are not recorded as
            // markup because a reference may replace them in text and in attribute values.
            default: FSortie += char(*p);
            }
        }
    }

    void Declaration(const QByteArray &ADonnees) {
        TDeclarationXml d;
        // The result is ignored: whatever was not read keeps its default. The encoding found in
        // the data is dropped in favour of FEncodage.
        LireDeclaration(ADonnees, d);
        FSortie += "<?xml version=\"" + d.Version + '"';
        if (!FEncodage.isEmpty()) FSortie += " encoding=\"" + FEncodage + '"';
        if (!d.Autonome.isEmpty()) FSortie += " standalone=\"" + d.Autonome + '"';
        FSortie += "?>";
    }

    const xmlChar *Resoudre(const xmlChar *APrefixe) const {
        // Searches from the innermost declaration outwards, so a redeclared prefix hides the outer
        // one. A null prefix means the default namespace, which works because xmlStrEqual holds
        // two nulls equal.
        for (auto it = FPortee.rbegin(); it != FPortee.rend(); ++it)
            if (xmlStrEqual(it->first, APrefixe)) return it->second;
        return nullptr;
    }

    void Declarer(const xmlChar *APrefixe, const xmlChar *AUri) {
        FSortie += " xmlns";
        if (APrefixe) {
            FSortie += ':';
            EcrireBalisage(APrefixe);
        }
        FSortie += "=\"";
        Echapper(AUri, true);
        FSortie += '"';
        // The pointers belong to the tree, which must not change during the walk. The entry lasts
        // until the element that carries it is closed.
        FPortee.emplace_back(APrefixe, AUri);
    }

    // Declares what the name of ANoeud needs, unless the text already does.
    void AssurerEspace(const xmlNs *AEspace, bool AElement) {
        // A node moved elsewhere, or written without its ancestors, may use a namespace declared
        // nowhere in the output. Comparing the URI as well catches a prefix that is bound to
        // something else at this point.
        if (AEspace) {
            const xmlChar *actuel = Resoudre(AEspace->prefix);
            if (!actuel || !xmlStrEqual(actuel, AEspace->href))
                Declarer(AEspace->prefix, AEspace->href);
        } else if (AElement) {
            // An element without a namespace would fall into a default one in force, so it gets
            // xmlns="". Attributes need nothing, since the default namespace does not apply to
            // them.
            const xmlChar *defaut = Resoudre(nullptr);
            if (defaut && *defaut) Declarer(nullptr, BAD_CAST "");
        }
    }

    // Writes ANoeud, or only the start of an element with children (true).
    bool Ouvrir(const xmlNode *ANoeud) {
        switch (ANoeud->type) {
        case XML_ELEMENT_NODE: {
            // Remembers how many bindings existed before this element; cutting FPortee back to
            // that size removes those it adds.
            FMarques.push_back(FPortee.size());
            FPreserver.push_back(PreserveBlancs(ANoeud, FPreserver.back()));
            FSortie += '<';
            Nom(ANoeud);
            for (const xmlNs *ns = ANoeud->nsDef; ns; ns = ns->next) Declarer(ns->prefix, ns->href);
            AssurerEspace(ANoeud->ns, true);
            // A separate pass, so that the declarations precede the attributes.
            for (const xmlAttr *a = ANoeud->properties; a; a = a->next) AssurerEspace(a->ns, false);
            for (const xmlAttr *a = ANoeud->properties; a; a = a->next) Attribut(a);
            if (ANoeud->children) {
                FSortie += '>';
                return true;
            }
            FSortie += "/>";
            // Without children Fermer is not called for this element, so the three stacks are
            // restored here.
            FPortee.resize(FMarques.back());
            FMarques.pop_back();
            FPreserver.pop_back();
            return false;
        }
        case XML_ATTRIBUTE_NODE:
            // An attribute written alone carries its own declaration if needed, and the result
            // starts with a space.
            AssurerEspace(ANoeud->ns, false);
            Attribut(reinterpret_cast<const xmlAttr *>(ANoeud));
            return false;
        case XML_TEXT_NODE: Echapper(ANoeud->content, false); return false;
        case XML_CDATA_SECTION_NODE:
            FSortie += "<![CDATA[";
            EcrireBalisage(ANoeud->content ? ANoeud->content : BAD_CAST "");
            FSortie += "]]>";
            return false;
        case XML_COMMENT_NODE:
            FSortie += "<!--";
            EcrireBalisage(ANoeud->content ? ANoeud->content : BAD_CAST "");
            FSortie += "-->";
            return false;
        case XML_PI_NODE: {
            FSortie += "<?";
            const qsizetype debut = FSortie.size();
            Ecrire(ANoeud->name);
            if (ANoeud->content && *ANoeud->content) {
                FSortie += ' ';
                Ecrire(ANoeud->content);
            }
            Balisage(debut);
            FSortie += "?>";
            return false;
        }
        case XML_ENTITY_REF_NODE:
            // Returning false also keeps the walk out of the children of the reference, which in
            // libxml2 lead to the entity's declaration.
            FSortie += '&';
            EcrireBalisage(ANoeud->name);
            FSortie += ';';
            return false;
        case XML_DTD_NODE: {
            // libxml2 writes the DTD itself, and the whole of it counts as markup.
            xmlBufferPtr tampon = xmlBufferCreate();
            xmlNodeDump(tampon, ANoeud->doc, const_cast<xmlNode *>(ANoeud), 0, 0);
            EcrireBalisage(xmlBufferContent(tampon));
            xmlBufferFree(tampon);
            return false;
        }
        default: return false;
        }
    }

    void Fermer(const xmlNode *AElement) {
        FSortie += "</";
        Nom(AElement);
        FSortie += '>';
        FPortee.resize(FMarques.back());
        FMarques.pop_back();
        FPreserver.pop_back();
    }

    void Attribut(const xmlAttr *AAttribut) {
        FSortie += ' ';
        Nom(reinterpret_cast<const xmlNode *>(AAttribut));
        FSortie += "=\"";
        // Gives a newly allocated copy with entity references replaced by their text, to be freed
        // here.
        xmlChar *valeur = xmlNodeGetContent(reinterpret_cast<const xmlNode *>(AAttribut));
        Echapper(valeur, true);
        xmlFree(valeur);
        FSortie += '"';
    }

    QByteArray &FSortie;
    const QByteArray FEncodage;
    TBalisageXml *FBalisage;
    std::vector<std::pair<const xmlChar *, const xmlChar *>> FPortee; // prefix, URI
    // One size of FPortee for each open element.
    std::vector<size_t> FMarques;
    // Whether xml:space="preserve" holds, in the element written and each one open.
    std::vector<bool> FPreserver;
};

int EcrireDansTableau(void *AContexte, const char *AOctets, int ALongueur) {
    // Returning the full length reports success; libxml2 takes a negative value as a write error.
    static_cast<QByteArray *>(AContexte)->append(AOctets, ALongueur);
    return ALongueur;
}

} // namespace

// The result is UTF-8 whatever AEncodageDeclare says: that name goes into the declaration and
// nowhere else. AAjouterDeclaration has no effect unless ANoeud is a document, and ABalisage may
// be null.
QByteArray SerialiserNoeud(const xmlNode *ANoeud, const QByteArray &AEncodageDeclare,
                           bool AAjouterDeclaration, TBalisageXml *ABalisage) {
    QByteArray sortie;
    TSerialiseur s(sortie, AEncodageDeclare, ABalisage);
    if (ANoeud->type == XML_DOCUMENT_NODE)
        s.Document(reinterpret_cast<const xmlDoc *>(ANoeud), AAjouterDeclaration);
    else
        s.Arbre(ANoeud);
    return sortie;
}

TEncodageXml EncodageXml(const QString &ANom) {
    TEncodageXml e;
    const QString nom = ANom.trimmed();
    const QString majuscules = nom.toUpper();
    e.NomDeclare = nom.isEmpty() ? QByteArray("UTF-8") : nom.toLatin1();
    if (nom.isEmpty() || majuscules == u"UTF-8" || majuscules == u"UTF8") {
        e.NomLibxml = "UTF-8";
        e.BOM = "\xEF\xBB\xBF";
        e.Utf8 = true;
    } else if (majuscules == u"UTF-16" || majuscules == u"UTF-16LE" || majuscules == u"UNICODE") {
        // NomLibxml states the byte order because libxml2's plain "UTF-16" writes a mark of its
        // own, while the mark is kept apart here in BOM. For "utf-16", NomDeclare stays "utf-16"
        // and NomLibxml is "UTF-16LE".
        e.NomLibxml = "UTF-16LE";
        e.BOM = "\xFF\xFE";
    } else if (majuscules == u"UTF-16BE") {
        e.NomLibxml = "UTF-16BE";
        e.BOM = "\xFE\xFF";
    } else {
        // The name is not checked at this point; Convertir refuses one that libxml2 does not know.
        e.NomLibxml = e.NomDeclare;
    }
    return e;
}

namespace {

QByteArray Convertir(const QByteArray &AUtf8, const TEncodageXml &AEncodage) {
    TCaptureErreursXml capture;
    xmlCharEncodingHandlerPtr convertisseur =
        xmlFindCharEncodingHandler(AEncodage.NomLibxml.constData());
    if (!convertisseur) LeverEncodageInconnu(QString::fromLatin1(AEncodage.NomDeclare));
    QByteArray sortie;
    xmlOutputBufferPtr tampon =
        xmlOutputBufferCreateIO(EcrireDansTableau, nullptr, &sortie, convertisseur);
    if (!tampon) LeverManqueMemoire();
    const int ecrits = xmlOutputBufferWrite(tampon, int(AUtf8.size()), AUtf8.constData());
    // Closing flushes what is still pending and frees the buffer, so sortie is complete only
    // afterwards and an error may show up in either call.
    const int ferme = xmlOutputBufferClose(tampon);
    if (ecrits < 0 || ferme < 0) LeverEncodageInconnu(QString::fromLatin1(AEncodage.NomDeclare));
    return sortie;
}

// A character that the encoding lacks comes out as the reference libxml2 puts in its
// place, itself converted: the same bytes as that reference written as such.
void VerifierBalisage(const QByteArray &AUtf8, const TEncodageXml &AEncodage,
                      const TBalisageXml &ABalisage) {
    QSet<uint> vus;
    for (const auto &[debut, longueur] : ABalisage)
        for (const uint c : DepuisUtf8(QByteArrayView(AUtf8).sliced(debut, longueur)).toUcs4()) {
            // Each distinct character is tested once, as a test costs two conversions.
            if (c < 0x80 || vus.contains(c)) continue;
            vus.insert(c);
            // Decimal, like the references of libxml2. In ISO-8859-1, U+00E9 becomes the byte E9,
            // which differs from "&#233;" and passes; U+20AC becomes "&#8364;", equal to the
            // reference, and is refused.
            const QByteArray reference = "&#" + QByteArray::number(c) + ';';
            // Built without decoding: fromUcs4 would drop a leading U+FEFF as a byte-order mark.
            if (Convertir(QStringView(QChar::fromUcs4(char32_t(c))).toUtf8(), AEncodage) ==
                Convertir(reference, AEncodage))
                LeverCaractereNonRepresentable(QString::fromLatin1(AEncodage.NomDeclare), c);
        }
}

} // namespace

QByteArray EncoderTexte(const QByteArray &AUtf8, const TEncodageXml &AEncodage,
                        const TBalisageXml &ABalisage) {
    // UTF-8 can write every character, so neither check nor conversion is needed.
    if (AEncodage.Utf8) return AUtf8;
    AssurerInitialisationXml();
    // Must precede the conversion, which would silently put a reference inside a name or a
    // comment. The byte-order mark is not added to the result.
    VerifierBalisage(AUtf8, AEncodage, ABalisage);
    return Convertir(AUtf8, AEncodage);
}
