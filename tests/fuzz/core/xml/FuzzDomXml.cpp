// Documents loaded by the DOM: settings, options and exchange files, in any encoding that a
// byte-order mark or a declaration states, or as a text already decoded.
//
// Input: one control byte (bits 0-2: the encoding saved in; bit 3: with a byte-order mark;
// bit 4: white space kept; bit 5: the document given as text), then the document.

#include "core/CibleFuzz.h"

#include "core/xml/DomXml.h"

#include <QStringList>

namespace {

const char *const Encodages[] = {"UTF-8",        "UTF-16", "UTF-16BE", "ISO-8859-1",
                                 "windows-1252", "UTF-8",  "UTF-16",   ""};

// Empty when the document does not load; ACommentVenu names what the program wrote, which
// must load.
TPtr<IDocumentXml> Charger(uint8_t AControle, const QByteArray &AOctets, bool ATexte,
                           const char *ACommentVenu = nullptr) {
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->setPreserveWhiteSpace(AControle & 0x10);
    const bool charge = ATexte ? d->loadXML(QString::fromUtf8(AOctets)) : d->loadBytes(AOctets);
    if (!charge && ACommentVenu) EchecFuzz(ACommentVenu, d->parseError().reason.toUtf8(), AOctets);
    if (!charge) return {};
    Verifier("un document chargé n'a pas d'erreur", d->parseError().errorCode == 0);
    return d;
}

// The tree as its nodes tell it, depth first; the declaration, which saving rewrites for
// the encoding it writes, is left out.
void Decrire(const TPtr<INoeudXml> &ANoeud, QStringList &ADescription) {
    for (TPtr<INoeudXml> n = ANoeud->firstChild(); n; n = n->nextSibling()) {
        if (n->nodeType() == PROCESSING_INSTRUCTION_NODE && n->nodeName() == u"xml") continue;
        ADescription << QString::number(n->nodeType()) + u' ' + n->nodeName() + u'=' +
                            n->nodeValue();
        if (const TPtr<ITableNoeudsNommesXml> attributs = n->attributes())
            for (int32_t i = 0; i < attributs->length(); ++i) {
                const TPtr<INoeudXml> a = attributs->item(i);
                ADescription << u'@' + a->nodeName() + u'=' + a->nodeValue();
            }
        Decrire(n, ADescription);
        ADescription << QStringLiteral("/");
    }
}

QString Description(const TPtr<IDocumentXml> &ADocument) {
    QStringList d;
    Decrire(TPtr<INoeudXml>(ADocument.get()), d);
    return d.join(u'\n');
}

void Essayer(const QByteArray &AOctets) {
    if (AOctets.isEmpty()) return;
    const auto controle = uint8_t(AOctets[0]);
    const TPtr<IDocumentXml> lu = Charger(controle, AOctets.mid(1), controle & 0x20);
    if (!lu) return;
    const QString encodage = QString::fromLatin1(Encodages[controle & 7]);
    const bool marque = controle & 8;
    SansRefus("document relu", [&] {
        const QString description = Description(lu);
        QByteArray ecrit;
        try {
            ecrit = lu->saveToBytes(encodage, marque);
        } catch (const EExceptionDom &) {
            // A single-byte encoding that lacks a character of a name, a comment or an
            // instruction refuses the save: a refusal, not a fault.
            if (encodage.startsWith(QLatin1String("UTF"))) throw;
            return;
        }
        const TPtr<IDocumentXml> relu =
            Charger(controle, ecrit, false, "le document écrit se relit");
        VerifierEgaux("noeuds relus", description, Description(relu));
        VerifierEgaux("document écrit, relu, écrit", ecrit, relu->saveToBytes(encodage, marque));
        // The text of the document reads back as the same tree.
        const TPtr<IDocumentXml> texte =
            Charger(controle, lu->xml().toUtf8(), true, "le texte du document se relit");
        VerifierEgaux("noeuds relus du texte", description, Description(texte));
    });
}

QList<QByteArray> Graines() {
    const char *const documents[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT VERSION=\"3\"><Section VERSION=\"1\">"
        "<Valeur nom=\"a\" val=\"-1\"/></Section></ROOT>",
        "<r a='1&amp;2' b=\"&lt;&#233;&#x1F600;\">t&lt;<![CDATA[c<d]]><!--n--><?cible donnees?>"
        "<e/></r>",
        "<a:r xmlns:a=\"urn:a\" xmlns=\"urn:d\"><a:e a:x=\"1\"><f/></a:e></a:r>",
        "<r xml:space=\"preserve\">  <e>  </e>\r\n\t<f> x </f></r>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r>\xE9t\xE9</r>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r>\x80 \x9C</r>",
        "\xEF\xBB\xBF<r>avec marque</r>",
        "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>",
    };
    QList<QByteArray> graines;
    for (const char *document : documents)
        for (uint8_t c = 0; c < 64; c += 9) graines.append(char(c) + QByteArray(document));
    // What the program writes in every encoding, with and without a mark.
    const TPtr<IDocumentXml> d = CreerDocumentXml();
    d->loadXML(QString::fromUtf8(documents[1]));
    for (uint8_t c = 0; c < 16; ++c)
        graines.append(char(c) + d->saveToBytes(QString::fromLatin1(Encodages[c & 7]), c & 8));
    return graines;
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines};
