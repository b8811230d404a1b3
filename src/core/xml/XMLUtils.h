#pragma once

// The helpers through which the system reads and writes its XML documents: values and
// attributes at an XPath location with defaults, attributes and text elements, saving
// with a byte-order mark.

#include "core/xml/DomXml.h"

#include <QString>
#include <QVariant>

#include <concepts>
#include <cstdint>

class QIODevice;
class TEncodage;

// AChemin is an XPath expression evaluated from ANoeud; an empty ANoeud selects nothing.
TPtr<IListeNoeudsXml> SelectionnerNoeuds(const TPtr<INoeudXml> &ANoeud, const QString &AChemin);
TPtr<INoeudXml> SelectionnerNoeud(const TPtr<INoeudXml> &ANoeud, const QString &AChemin);
bool TrySelectionnerNoeud(const TPtr<INoeudXml> &ANoeud, const QString &AChemin,
                          TPtr<INoeudXml> &ANoeudTrouve);
bool NoeudExiste(const TPtr<INoeudXml> &ANoeud, const QString &AChemin);
// The node value of the node selected; empty when there is none.
QString TexteSelectionne(const TPtr<INoeudXml> &ANoeud, const QString &AChemin);
// The value of the node's first text child.
QString TexteDuNoeud(const TPtr<INoeudXml> &ANoeud);
// The node selected (ANoeud itself for an empty AChemin): the value of its text child for
// an element, its node value otherwise; ADefaut when no node is found.
QString LireValeur(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, const QString &ADefaut);
// ADefaut when absent or not a decimal integer.
int32_t LireEntier(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, int32_t ADefaut);
// ADefaut for an empty value; true for "true" in any letter case and for "1".
bool LireBooleen(const TPtr<INoeudXml> &ANoeud, const QString &AChemin, bool ADefaut);
// Empty when absent.
QString LireAttribut(const TPtr<INoeudXml> &ANoeud, const QString &ANom);
// The first CDATA section child of the selected element (ANoeud for an empty AChemin).
TPtr<INoeudXml> PremierCDATA(const TPtr<INoeudXml> &ANoeud, const QString &AChemin);
// The node's position for an XPath position predicate: 1 + its previous siblings of the
// same node type (and of the same name when AMemeNom).
int32_t PositionParmiFreres(const TPtr<INoeudXml> &ANoeud, bool AMemeNom);

// The line of the document text where the node began when it was loaded; 0 for a node made
// in memory or of another implementation. Readers of outside documents name it in errors.
int32_t LigneDuNoeud(const TPtr<INoeudXml> &ANoeud);

// A null (or invalid) AValeur removes the attribute; any other value is set as text.
void EcrireAttribut(const TPtr<INoeudXml> &ANoeud, const QString &ANom, const QVariant &AValeur);

// A new element ANom appended to AParent, with the text child ATexte when it is not empty
// (no layout white space).
TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      const QString &ATexte);
TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      int32_t AValeur);
TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      uint32_t AValeur);
TPtr<IElementXml> AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                      int64_t AValeur);
// "true" or "false". Only a genuine bool comes here: a pointer would convert to bool.
template <class B>
requires std::same_as<B, bool> TPtr<IElementXml>
AjouterElementTexte(const TPtr<INoeudXml> &AParent, const QString &ANom, B AValeur) {
    return AjouterElementTexte(AParent, ANom,
                               AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

// The byte-order mark of AEncodage (UTF-8 when empty), then the document in it (its
// declaration stating that encoding).
void EnregistrerDocumentFichier(const TPtr<IDocumentXml> &ADocument, const QString &ANomFichier,
                                const TEncodage *AEncodage = nullptr);
// The same into a stream; the mark only when the stream is at its start.
void EnregistrerDocumentFlux(const TPtr<IDocumentXml> &ADocument, QIODevice &AFlux,
                             const TEncodage *AEncodage = nullptr);
// The document element laid out (TXMLFormateur::FormaterNoeud), then saved to the file.
void EnregistrerDocumentFormate(const TPtr<IDocumentXml> &ADocument, const QString &ANomFichier,
                                const TEncodage *AEncodage = nullptr);

// The two document properties that are set directly; an empty document is ignored.
class TExtensionsMsxml {
public:
    static void SetProhibitDTD(const TPtr<IDocumentXml> &ADocument, bool AValeur);
    static void SetSelectionNamespaces(const TPtr<IDocumentXml> &ADocument,
                                       const QString &ANamespaces);
};
