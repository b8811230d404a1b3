/*
 * Reads values and attributes of DOM nodes through XPath, writes elements and attributes, and
 * saves documents. The single-node readers rest on SelectionnerNoeud, and the typed ones on
 * LireValeur, so an empty node or a path without match ends in a default or an empty result. The
 * element writers, in contrast, need a parent that exists, and EcrireAttribut refuses an empty
 * node. Saving hands the name of the encoding to the document, which produces the bytes itself.
 */
#include "core/xml/XMLUtils.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Locale.h"
#include "core/texte/Encodage.h"
#include "core/xml/ListesXml.h"
#include "core/xml/NoeudXml.h"
#include "core/xml/OutilsLibxml.h"
#include "core/xml/XMLFormateur.h"

#include <QIODevice>

TAV_RESSOURCE(XMLUtils, RS_ErreurEcritureFlux, "Erreur d'écriture dans le flux")

namespace {

TPtr<IDocumentXml> DocumentDe(const TPtr<INoeudXml> &ANoeud) {
    if (ANoeud->nodeType() == DOCUMENT_NODE) return Interroger<IDocumentXml>(ANoeud);
    return ANoeud->ownerDocument();
}

// The DOM names the encodings as declarations do; empty is UTF-8.
QString NomEncodage(const TEncodage *AEncodage) { return AEncodage ? AEncodage->Nom() : QString(); }

} // namespace

int32_t LigneDuNoeud(const TPtr<INoeudXml> &ANoeud) {
    TNoeudXmlBase *interne = ANoeud ? NoeudInterne(ANoeud.get()) : nullptr;
    if (!interne || !interne->Noeud()) return 0;
    // libxml2 returns -1 when it knows no line; that and a number too large for int32_t both
    // become 0.
    const long ligne = xmlGetLineNo(interne->Noeud());
    return ligne > 0 && ligne <= INT32_MAX ? int32_t(ligne) : 0;
}

TPtr<IListeNoeudsXml> SelectionnerNoeuds(const TPtr<INoeudXml> &ANoeud, const QString &AChemin) {
    // An empty list instead of null lets callers loop over the result without a test.
    return ANoeud ? ANoeud->selectNodes(AChemin) : ListeNoeudsVide();
}

TPtr<INoeudXml> SelectionnerNoeud(const TPtr<INoeudXml> &ANoeud, const QString &AChemin) {
    return ANoeud ? ANoeud->selectSingleNode(AChemin) : nullptr;
}

bool TrySelectionnerNoeud(const TPtr<INoeudXml> &ANoeud, const QString &AChemin,
                          TPtr<INoeudXml> &ANoeudTrouve) {
    // Overwritten in every case: after a false result ANoeudTrouve is empty, whatever it held
    // before.
    ANoeudTrouve = SelectionnerNoeud(ANoeud, AChemin);
    return bool(ANoeudTrouve);
}

bool NoeudExiste(const TPtr<INoeudXml> &ANoeud, const QString &AChemin) {
    // The value plays no part, so an empty element exists too.
    return bool(SelectionnerNoeud(ANoeud, AChemin));
}

QString TexteSelectionne(const TPtr<INoeudXml> &ANoeud, const QString &AChemin) {
    const TPtr<INoeudXml> n = SelectionnerNoeud(ANoeud, AChemin);
    // The DOM gives an element no node value, so AChemin should lead to a text or an attribute;
    // TexteDuNoeud and LireValeur cover elements.
    return n ? n->nodeValue() : QString();
}

QString TexteDuNoeud(const TPtr<INoeudXml> &ANoeud) {
    // Only the first text node is read: when a comment splits the content into x and y, the result
    // is x.
    return TexteSelectionne(ANoeud, QStringLiteral("text()"));
}

QString LireValeur(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, const QString &ADefaut) {
    const TPtr<INoeudXml> n = AChemin.isEmpty() ? ANoeud : SelectionnerNoeud(ANoeud, AChemin);
    // ADefaut stands for a missing node only; a node that exists with an empty value gives the
    // empty string.
    if (!n) return ADefaut;
    return n->nodeType() == ELEMENT_NODE ? TexteDuNoeud(n) : n->nodeValue();
}

int32_t LireEntier(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, int32_t ADefaut) {
    bool ok = false;
    // An absent node reads as an empty string, which fails the conversion like any text that is no
    // number. "12" gives 12, while "1.5" and "3000000000", beyond the range of int, give ADefaut.
    const int32_t valeur = LireValeur(ANoeud, AChemin, QString()).toInt(&ok);
    return ok ? valeur : ADefaut;
}

bool LireBooleen(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, bool ADefaut) {
    const QString valeur = LireValeur(ANoeud, AChemin, QString());
    if (valeur.isEmpty()) return ADefaut;
    // Any other text that is not empty, "0" or "yes" for instance, is false and does not fall back
    // on ADefaut.
    return ComparerTexteLocale(valeur, u"true", OptionComparaisonSansCasse) == 0 || valeur == u"1";
}

QString LireAttribut(const TPtr<INoeudXml> &ANoeud, const QString &ANom) {
    // Node types other than elements may have no attribute table; they read as if the attribute
    // were absent.
    const TPtr<ITableNoeudsNommesXml> attributs = ANoeud ? ANoeud->attributes() : nullptr;
    const TPtr<INoeudXml> attribut = attributs ? attributs->getNamedItem(ANom) : nullptr;
    return attribut ? attribut->nodeValue() : QString();
}

TPtr<INoeudXml> PremierCDATA(const TPtr<INoeudXml> &ANoeud, const QString &AChemin) {
    const TPtr<INoeudXml> n = AChemin.isEmpty() ? ANoeud : SelectionnerNoeud(ANoeud, AChemin);
    if (!n || n->nodeType() != ELEMENT_NODE) return nullptr;
    // Looks at direct children only; a section inside a nested element is not found.
    for (TPtr<INoeudXml> enfant = n->firstChild(); enfant; enfant = enfant->nextSibling())
        if (enfant->nodeType() == CDATA_SECTION_NODE) return enfant;
    return nullptr;
}

// Counted from 1 as in XPath, with 0 for an empty ANoeud. Among the siblings text, a, text, b, a,
// the last a is at 2 when the name counts (a[2]) and at 3 when only the type does (*[3]).
int32_t PositionParmiFreres(const TPtr<INoeudXml> &ANoeud, bool AMemeNom) {
    if (!ANoeud) return 0;
    const TTypeNoeudXml type = ANoeud->nodeType();
    const QString nom = AMemeNom ? ANoeud->nodeName() : QString();
    int32_t position = 1;
    for (TPtr<INoeudXml> frere = ANoeud->previousSibling(); frere; frere = frere->previousSibling())
        if (frere->nodeType() == type && (!AMemeNom || frere->nodeName() == nom)) ++position;
    return position;
}

// Elements take the direct way; other nodes go through their attribute table, where the attribute
// has to be created by the document first. A node without such a table raises an exception.
void EcrireAttribut(const TPtr<INoeudXml> &ANoeud, const QString &ANom, const QVariant &AValeur) {
    if (!ANoeud) LeverNoeudAbsent();
    // Only a value that is missing removes the attribute: 0 is written as "0" and a false bool as
    // "false".
    const bool retirer = !AValeur.isValid() || AValeur.isNull();
    if (const TPtr<IElementXml> element = Interroger<IElementXml>(ANoeud)) {
        if (retirer)
            element->removeAttribute(ANom);
        else
            element->setAttribute(ANom, AValeur.toString());
        return;
    }
    const TPtr<ITableNoeudsNommesXml> attributs = ANoeud->attributes();
    if (!attributs) LeverOperationImpossible(ANoeud->nodeType());
    if (retirer) {
        attributs->removeNamedItem(ANom);
        return;
    }
    const TPtr<IAttributXml> attribut = DocumentDe(ANoeud)->createAttribute(ANom);
    attribut->setValue(AValeur.toString());
    // In the DOM, setNamedItem replaces an attribute of the same name, so writing twice leaves one
    // attribute.
    attributs->setNamedItem(attribut);
}

TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      const QString &ATexte) {
    // AParent must not be empty: its document creates both the element and the text.
    const TPtr<IDocumentXml> document = DocumentDe(AParent);
    const TPtr<IElementXml> element = document->createElement(ANom);
    if (!ATexte.isEmpty()) element->appendChild(document->createTextNode(ATexte));
    AParent->appendChild(element);
    return element;
}

TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      int32_t AValeur) {
    return AjouterElementTexte(AParent, ANom, QString::number(AValeur));
}

// An overload of its own keeps large values: 4000000000 is written as it stands, where int32_t
// would turn it negative.
TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      uint32_t AValeur) {
    return AjouterElementTexte(AParent, ANom, QString::number(AValeur));
}

TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      int64_t AValeur) {
    return AjouterElementTexte(AParent, ANom, QString::number(AValeur));
}

void EnregistrerDocumentFichier(const TPtr<IDocumentXml> &ADocument, const QString &ANomFichier,
                                const TEncodage *AEncodage) {
    // A file is written from its start, so the byte-order mark is requested without condition.
    ADocument->save(ANomFichier, NomEncodage(AEncodage), true);
}

void EnregistrerDocumentFlux(const TPtr<IDocumentXml> &ADocument, QIODevice &AFlux,
                             const TEncodage *AEncodage) {
    // The whole document is turned into bytes before the first write, so a failure there leaves
    // the stream untouched. Further on in a stream, a mark would be read as a character of the
    // content.
    const QByteArray octets = ADocument->saveToBytes(NomEncodage(AEncodage), AFlux.pos() == 0);
    // QIODevice returns -1 on error or the number of bytes taken; a short write also raises, and
    // what was written by then stays in the stream.
    if (AFlux.write(octets) != octets.size())
        throw EExceptionDom(ChargerChaineRessourceTraduite(XMLUtils_RS_ErreurEcritureFlux));
}

void EnregistrerDocumentFormate(const TPtr<IDocumentXml> &ADocument, const QString &ANomFichier,
                                const TEncodage *AEncodage) {
    // The layout goes into the document in memory and remains there after saving. A document
    // without root element is saved as it is.
    if (const TPtr<IElementXml> racine = ADocument->documentElement())
        TXMLFormateur::FormaterNoeud(racine, 0);
    EnregistrerDocumentFichier(ADocument, ANomFichier, AEncodage);
}

void TExtensionsMsxml::SetProhibitDTD(const TPtr<IDocumentXml> &ADocument, bool AValeur) {
    if (ADocument) ADocument->setProperty(QStringLiteral("ProhibitDTD"), AValeur);
}

// In MSXML this property holds xmlns declarations separated by blanks; the prefixes they declare
// can then be used in XPath selections.
void TExtensionsMsxml::SetSelectionNamespaces(const TPtr<IDocumentXml> &ADocument,
                                              const QString &ANamespaces) {
    if (ADocument) ADocument->setProperty(QStringLiteral("SelectionNamespaces"), ANamespaces);
}
