#pragma once

// Inside the XML layer only: conversions between libxml2's UTF-8 and QString, the checks
// of what XML can carry, and the layer's refusals.

#include "core/xml/DomXml.h"

#include <libxml/tree.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

inline const xmlChar *EnXmlChar(const QByteArray &AOctets) {
    return reinterpret_cast<const xmlChar *>(AOctets.constData());
}

// A leading U+FEFF stays a character (QString::fromUtf8 would drop it as a byte-order
// mark): a value or a name may begin with it. Null for null, empty for empty.
QString DepuisUtf8(QByteArrayView AOctets);

inline QString DepuisXmlChar(const xmlChar *ATexte) {
    return ATexte ? DepuisUtf8(reinterpret_cast<const char *>(ATexte)) : QString();
}

// Takes over a string that libxml2 allocated.
QString AdopterXmlChar(xmlChar *ATexte);

// The W3C code of a node of libxml2; 0 for the nodes the layer never shows (declarations
// inside a DTD, namespace nodes of XPath).
TTypeNoeudXml TypeDe(const xmlNode *ANoeud);
inline bool EstVisible(const xmlNode *ANoeud) { return ANoeud && TypeDe(ANoeud) != 0; }

// Element and attribute names with their prefix.
QString NomQualifie(const xmlNode *ANoeud);
// The text of an attribute, a character node, or the descendants of an element.
QString ContenuDe(const xmlNode *ANoeud);

// Links ANoeud (outside any tree) under AParent, before AAvant or last. libxml2's own
// insertions merge adjacent texts and free nodes, which a wrapper may still hold.
void LierNoeud(xmlNodePtr AParent, xmlNodePtr ANoeud, xmlNodePtr AAvant);

bool EstBlancSeulement(const xmlChar *ATexte);

// Checks that raise EExceptionDom.
void VerifierCaracteres(const QString &ATexte);
void VerifierNom(const QString &ANom);
void VerifierNomQualifie(const QString &ANom);
void VerifierCommentaire(const QString &ATexte);
void VerifierCDATA(const QString &ATexte);
void VerifierInstruction(const QString &ACible, const QString &ADonnees);

// The pseudo-attributes of the XML declaration (version, encoding, standalone), in order;
// false when the data are not a declaration.
struct TDeclarationXml {
    QByteArray Version = "1.0";
    QByteArray Encodage;
    QByteArray Autonome;
};
bool LireDeclaration(const QByteArray &ADonnees, TDeclarationXml &ADeclaration);
bool EstDeclaration(const xmlNode *ANoeud);

// The layer's refusals.
[[noreturn]] void LeverNomInvalide(const QString &ANom);
[[noreturn]] void LeverNoeudAbsent();
[[noreturn]] void LeverAutreDocument();
[[noreturn]] void LeverHierarchie(int32_t ATypeEnfant, int32_t ATypeParent);
[[noreturn]] void LeverPasEnfant();
[[noreturn]] void LeverOperationImpossible(int32_t AType);
[[noreturn]] void LeverPositionDeclaration();
[[noreturn]] void LeverUnSeulElement();
[[noreturn]] void LeverAttributUtilise();
[[noreturn]] void LeverRetraitDeclarationEspace();
[[noreturn]] void LeverXPathInvalide(const QString &AXPath, const QString &ADetail);
[[noreturn]] void LeverXPathPasNoeuds(const QString &AXPath);
[[noreturn]] void LeverEspacesNomsInvalides(const QString &ATexte);
[[noreturn]] void LeverProprieteInconnue(const QString &ANom);
[[noreturn]] void LeverValeurPropriete(const QString &ANom);
[[noreturn]] void LeverEncodageInconnu(const QString &ANom);
[[noreturn]] void LeverCaractereNonRepresentable(const QString &AEncodage, uint32_t ACodePoint);
[[noreturn]] void LeverEcritureFichier(const QString &ANomFichier, const QString &ADetail);
[[noreturn]] void LeverManqueMemoire();

// Messages of failed loads.
QString MessageLectureFichier(const QString &ANomFichier, const QString &ADetail);
QString MessageDTDInterdite();
QString MessageDocumentVide();
