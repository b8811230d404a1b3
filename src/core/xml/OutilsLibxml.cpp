/*
 * Moves text between libxml2's UTF-8 and QString, links nodes into a tree by hand, and refuses
 * what XML cannot carry. The Verifier functions look at their arguments alone and change nothing,
 * so a caller that runs them before touching the tree keeps it intact on refusal. Refusals go
 * through Lever, which raises EExceptionDom with a message looked up at that moment; the three
 * Message functions return their text instead of raising it. LireDeclaration is both a parser for
 * the serialiser and the test that VerifierInstruction applies to an "xml" target.
 */
#include "core/xml/OutilsLibxml.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <libxml/xmlstring.h>

#include <QStringDecoder>

// The number and order of the % markers must match the arguments that the Lever and Message
// functions further down pass to Format.
TAV_RESSOURCE(DomXml, RS_NoeudAbsent, "Aucun noeud n'a été donné.")
TAV_RESSOURCE(DomXml, RS_AutreDocument, "Le noeud n'appartient pas à ce document.")
TAV_RESSOURCE(DomXml, RS_Hierarchie,
              "Un noeud de type %d ne peut pas être placé sous un noeud de type %d.")
TAV_RESSOURCE(DomXml, RS_PasEnfant, "Le noeud n'est pas un enfant de ce noeud.")
TAV_RESSOURCE(DomXml, RS_OperationImpossible,
              "Cette opération n'est pas possible sur un noeud de type %d.")
TAV_RESSOURCE(DomXml, RS_PositionDeclaration,
              "La déclaration XML ne peut être que le premier noeud du document.")
TAV_RESSOURCE(DomXml, RS_UnSeulElement, "Un document n'a qu'un seul élément racine.")
TAV_RESSOURCE(DomXml, RS_AttributUtilise, "L'attribut appartient déjà à un élément.")
TAV_RESSOURCE(DomXml, RS_RetraitDeclarationEspace,
              "Une déclaration d'espace de noms ne peut pas être retirée.")
TAV_RESSOURCE(DomXml, RS_CaractereInterdit,
              "Le texte contient le caractère U+%.4x, que XML ne peut pas contenir.")
TAV_RESSOURCE(DomXml, RS_NomInvalide, "\"%s\" n'est pas un nom XML valide.")
TAV_RESSOURCE(DomXml, RS_CommentaireInvalide,
              "Un commentaire ne peut ni contenir \"--\" ni finir par \"-\".")
TAV_RESSOURCE(DomXml, RS_CDATAInvalide, "Une section CDATA ne peut pas contenir \"]]>\".")
TAV_RESSOURCE(DomXml, RS_InstructionInvalide,
              "Une instruction de traitement ne peut pas contenir \"?>\".")
TAV_RESSOURCE(DomXml, RS_DeclarationInvalide, "Déclaration XML invalide : %s")
TAV_RESSOURCE(DomXml, RS_XPathInvalide, "Expression XPath invalide \"%s\" : %s")
TAV_RESSOURCE(DomXml, RS_XPathPasNoeuds,
              "L'expression XPath \"%s\" ne désigne pas un ensemble de noeuds.")
TAV_RESSOURCE(DomXml, RS_EspacesNomsInvalides, "Déclarations d'espaces de noms invalides : %s")
TAV_RESSOURCE(DomXml, RS_ProprieteInconnue, "Propriété de document inconnue : %s")
TAV_RESSOURCE(DomXml, RS_ValeurPropriete, "Valeur invalide pour la propriété %s")
TAV_RESSOURCE(DomXml, RS_EncodageInconnu, "Encodage inconnu : %s")
TAV_RESSOURCE(DomXml, RS_CaractereNonRepresentable,
              "L'encodage %s ne peut pas écrire le caractère U+%.4x d'un nom, d'un commentaire, "
              "d'une section CDATA ou d'une instruction de traitement.")
TAV_RESSOURCE(DomXml, RS_EcritureFichier, "Impossible d'écrire le fichier %s : %s")
TAV_RESSOURCE(DomXml, RS_LectureFichier, "Impossible de lire le fichier %s : %s")
TAV_RESSOURCE(DomXml, RS_DTDInterdite, "Le document déclare une DTD, ce qui est interdit ici.")
TAV_RESSOURCE(DomXml, RS_DocumentVide, "Le document est vide.")
TAV_RESSOURCE(DomXml, RS_ManqueMemoire, "Mémoire insuffisante pour le document XML.")

namespace {

[[noreturn]] void Lever(const QString &AMessage) { throw EExceptionDom(AMessage); }

QString Texte(const TChaineRessource &AChaine) { return ChargerChaineRessourceTraduite(AChaine); }

// The four blanks of the XML grammar. isspace would also accept vertical tab and form feed, which
// XML 1.0 forbids.
bool EstBlanc(char AOctet) {
    return AOctet == ' ' || AOctet == '\t' || AOctet == '\r' || AOctet == '\n';
}

} // namespace

QString DepuisUtf8(QByteArrayView AOctets) {
    if (AOctets.isNull()) return QString();
    if (AOctets.isEmpty()) return QStringLiteral("");
    QStringDecoder decodeur(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decodeur.decode(AOctets);
}

// The text is copied into the QString before the libxml2 buffer is released, so ATexte must not be
// used after the call. A null ATexte gives a null QString.
QString AdopterXmlChar(xmlChar *ATexte) {
    QString r = DepuisXmlChar(ATexte);
    xmlFree(ATexte);
    return r;
}

TTypeNoeudXml TypeDe(const xmlNode *ANoeud) {
    switch (ANoeud->type) {
    case XML_ELEMENT_NODE: return ELEMENT_NODE;
    case XML_ATTRIBUTE_NODE: return ATTRIBUTE_NODE;
    case XML_TEXT_NODE: return TEXT_NODE;
    case XML_CDATA_SECTION_NODE: return CDATA_SECTION_NODE;
    case XML_ENTITY_REF_NODE: return ENTITY_REFERENCE_NODE;
    case XML_PI_NODE: return PROCESSING_INSTRUCTION_NODE;
    case XML_COMMENT_NODE: return COMMENT_NODE;
    case XML_DOCUMENT_NODE: return DOCUMENT_NODE;
    case XML_DTD_NODE: return DOCUMENT_TYPE_NODE;
    // Entity, element and attribute declarations and namespace nodes all end up here, and
    // EstVisible turns this 0 into false.
    default: return TTypeNoeudXml(0);
    }
}

// xmlAttr has the same layout as xmlNode up to ns, so an attribute cast to xmlNode works here. A
// document does not: it holds other fields in that place. Prefix "xs" and name "element" give
// "xs:element"; a default namespace has a null prefix and leaves the name alone.
QString NomQualifie(const xmlNode *ANoeud) {
    const QString nom = DepuisXmlChar(ANoeud->name);
    if (ANoeud->ns && ANoeud->ns->prefix) return DepuisXmlChar(ANoeud->ns->prefix) + u':' + nom;
    return nom;
}

// AAvant, when given, must already be a child of AParent. The namespace and doc fields of ANoeud
// are left as they are, and attributes do not belong here, since they hang from properties rather
// than children. To put B before C in A, C: B.next = C, B.prev = A, A.next = B, then C.prev = B.
void LierNoeud(xmlNodePtr AParent, xmlNodePtr ANoeud, xmlNodePtr AAvant) {
    ANoeud->parent = AParent;
    if (AAvant) {
        ANoeud->next = AAvant;
        ANoeud->prev = AAvant->prev;
        if (AAvant->prev)
            AAvant->prev->next = ANoeud;
        else
            AParent->children = ANoeud;
        // Comes last because the lines above still read the old AAvant->prev. AParent->last needs
        // no update: the new node has AAvant after it.
        AAvant->prev = ANoeud;
    } else {
        // Appending to a parent without children sets both children and last to ANoeud.
        ANoeud->next = nullptr;
        ANoeud->prev = AParent->last;
        if (AParent->last)
            AParent->last->next = ANoeud;
        else
            AParent->children = ANoeud;
        AParent->last = ANoeud;
    }
}

// Null and empty texts count as blank, so the result is false at the first other character and
// true otherwise.
bool EstBlancSeulement(const xmlChar *ATexte) {
    if (!ATexte) return true;
    for (; *ATexte; ++ATexte)
        if (!EstBlanc(char(*ATexte))) return false;
    return true;
}

// xmlNodeGetContent allocates a new string, hence the adoption rather than a plain conversion.
QString ContenuDe(const xmlNode *ANoeud) { return AdopterXmlChar(xmlNodeGetContent(ANoeud)); }

// XML 1.0 characters: TAB, LF, CR, U+0020-U+D7FF, U+E000-U+FFFD and the pairs of surrogates.
void VerifierCaracteres(const QString &ATexte) {
    const qsizetype n = ATexte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = ATexte[i].unicode();
        bool ok;
        if (c < 0x20)
            ok = c == 0x09 || c == 0x0A || c == 0x0D;
        else if (c >= 0xD800 && c <= 0xDBFF) {
            // A high half needs a low half right after it, and the extra step over that low half
            // keeps it from being refused as a stray one. U+1F600 is D83D DE00 and passes as one
            // character; D83D at the end of the text fails the i + 1 < n test.
            ok = i + 1 < n && ATexte[i + 1].isLowSurrogate();
            if (ok) ++i;
        } else if (c >= 0xDC00 && c <= 0xDFFF)
            ok = false;
        else
            ok = c != 0xFFFE && c != 0xFFFF;
        // The message shows the UTF-16 unit that failed, so a stray half is reported as itself,
        // for example D83D.
        if (!ok) Lever(Format(Texte(DomXml_RS_CaractereInterdit), uint32_t(c)));
    }
}

// Colons are ordinary name characters for this check: "a:b:c" passes here and is refused by
// VerifierNomQualifie, which allows one prefix at most. The 0 tells libxml2 not to tolerate blanks
// around the name.
void VerifierNom(const QString &ANom) {
    if (ANom.isEmpty() || xmlValidateName(EnXmlChar(ANom.toUtf8()), 0) != 0) LeverNomInvalide(ANom);
}

void VerifierNomQualifie(const QString &ANom) {
    if (ANom.isEmpty() || xmlValidateQName(EnXmlChar(ANom.toUtf8()), 0) != 0)
        LeverNomInvalide(ANom);
}

void VerifierCommentaire(const QString &ATexte) {
    VerifierCaracteres(ATexte);
    // A final "-" would join the closing mark: "a-" would be written as "<!--a--->", which is not
    // well formed.
    if (ATexte.contains(u"--") || ATexte.endsWith(u'-'))
        Lever(Texte(DomXml_RS_CommentaireInvalide));
}

void VerifierCDATA(const QString &ATexte) {
    VerifierCaracteres(ATexte);
    // The first "]]>" ends a CDATA section, so the rest of the text would be read as markup.
    if (ATexte.contains(u"]]>")) Lever(Texte(DomXml_RS_CDATAInvalide));
}

void VerifierInstruction(const QString &ACible, const QString &ADonnees) {
    VerifierNom(ACible);
    VerifierCaracteres(ADonnees);
    if (ADonnees.contains(u"?>")) Lever(Texte(DomXml_RS_InstructionInvalide));
    TDeclarationXml d;
    // The target "xml" is reserved in every mix of case. The exact lower-case form is accepted if
    // its data parse as a declaration, while "XML" or "Xml" is refused whatever follows. Targets
    // such as "xml-stylesheet" skip this test, and the parsed fields in d are dropped.
    if (ACible.compare(u"xml", Qt::CaseInsensitive) == 0 &&
        (ACible != u"xml" || !LireDeclaration(ADonnees.toUtf8(), d)))
        Lever(Format(Texte(DomXml_RS_DeclarationInvalide), ADonnees));
}

// version="..." [encoding="..."] [standalone="yes|no"], quoted with ' or ".
bool LireDeclaration(const QByteArray &ADonnees, TDeclarationXml &ADeclaration) {
    // The index k ties each name to its field in valeurs, so both arrays must keep the same order.
    // Fields are filled as they are read: a false result can leave some of them changed, and those
    // not met keep their previous value.
    static const char *const noms[] = {"version", "encoding", "standalone"};
    QByteArray *valeurs[] = {&ADeclaration.Version, &ADeclaration.Encodage, &ADeclaration.Autonome};
    qsizetype i = 0;
    const qsizetype n = ADonnees.size();
    int suivant = 0;
    bool versionVue = false;
    for (;;) {
        while (i < n && EstBlanc(ADonnees[i])) ++i;
        // Empty or blank data end here with false, because no version has been seen.
        if (i == n) return versionVue;
        // The search starts after the last name read, which enforces the order and forbids
        // repeats. With version then standalone, k goes 0, then 1 fails to match and 2 does, and
        // suivant becomes 3. A second version would be sought from 1 on, reach 3 and be refused.
        int k = suivant;
        while (k < 3 && !ADonnees.mid(i).startsWith(noms[k])) ++k;
        if (k == 3) return false;
        i += qsizetype(qstrlen(noms[k]));
        while (i < n && EstBlanc(ADonnees[i])) ++i;
        if (i == n || ADonnees[i] != '=') return false;
        ++i;
        while (i < n && EstBlanc(ADonnees[i])) ++i;
        if (i == n || (ADonnees[i] != '"' && ADonnees[i] != '\'')) return false;
        const char guillemet = ADonnees[i++];
        // The value runs to the same quote that opened it, so the other kind of quote may appear
        // inside.
        const qsizetype fin = ADonnees.indexOf(guillemet, i);
        if (fin < 0) return false;
        *valeurs[k] = ADonnees.mid(i, fin - i);
        i = fin + 1;
        if (k == 0) versionVue = true;
        // Refuses data that begin with encoding or standalone, since version is mandatory.
        if (!versionVue) return false;
        // An empty standalone is refused too, so after a successful read a non-empty Autonome is
        // "yes" or "no".
        if (k == 2 && ADeclaration.Autonome != "yes" && ADeclaration.Autonome != "no") return false;
        suivant = k + 1;
        // A blank must separate two pseudo-attributes: version="1.0"encoding="UTF-8" is refused.
        if (i < n && !EstBlanc(ADonnees[i])) return false;
    }
}

// Accepts null, so the first child of an empty document can be passed directly. The comparison is
// case-sensitive, in line with VerifierInstruction.
bool EstDeclaration(const xmlNode *ANoeud) {
    return ANoeud && ANoeud->type == XML_PI_NODE && xmlStrEqual(ANoeud->name, BAD_CAST "xml");
}

void LeverNomInvalide(const QString &ANom) { Lever(Format(Texte(DomXml_RS_NomInvalide), ANom)); }
void LeverNoeudAbsent() { Lever(Texte(DomXml_RS_NoeudAbsent)); }
void LeverAutreDocument() { Lever(Texte(DomXml_RS_AutreDocument)); }
// The child's type comes first, then the parent's, as in the message: an attribute under a
// document is LeverHierarchie(2, 9).
void LeverHierarchie(int32_t ATypeEnfant, int32_t ATypeParent) {
    Lever(Format(Texte(DomXml_RS_Hierarchie), ATypeEnfant, ATypeParent));
}
void LeverPasEnfant() { Lever(Texte(DomXml_RS_PasEnfant)); }
void LeverOperationImpossible(int32_t AType) {
    Lever(Format(Texte(DomXml_RS_OperationImpossible), AType));
}
void LeverPositionDeclaration() { Lever(Texte(DomXml_RS_PositionDeclaration)); }
void LeverUnSeulElement() { Lever(Texte(DomXml_RS_UnSeulElement)); }
void LeverAttributUtilise() { Lever(Texte(DomXml_RS_AttributUtilise)); }
void LeverRetraitDeclarationEspace() { Lever(Texte(DomXml_RS_RetraitDeclarationEspace)); }
void LeverXPathInvalide(const QString &AXPath, const QString &ADetail) {
    Lever(Format(Texte(DomXml_RS_XPathInvalide), AXPath, ADetail));
}
void LeverXPathPasNoeuds(const QString &AXPath) {
    Lever(Format(Texte(DomXml_RS_XPathPasNoeuds), AXPath));
}
void LeverEspacesNomsInvalides(const QString &ATexte) {
    Lever(Format(Texte(DomXml_RS_EspacesNomsInvalides), ATexte));
}
void LeverProprieteInconnue(const QString &ANom) {
    Lever(Format(Texte(DomXml_RS_ProprieteInconnue), ANom));
}
void LeverValeurPropriete(const QString &ANom) {
    Lever(Format(Texte(DomXml_RS_ValeurPropriete), ANom));
}
void LeverEncodageInconnu(const QString &ANom) {
    Lever(Format(Texte(DomXml_RS_EncodageInconnu), ANom));
}
// Takes a whole code point, not a UTF-16 unit as the message of VerifierCaracteres does, so
// U+1F600 is named as one character.
void LeverCaractereNonRepresentable(const QString &AEncodage, uint32_t ACodePoint) {
    Lever(Format(Texte(DomXml_RS_CaractereNonRepresentable), AEncodage, ACodePoint));
}
void LeverEcritureFichier(const QString &ANomFichier, const QString &ADetail) {
    Lever(Format(Texte(DomXml_RS_EcritureFichier), ANomFichier, ADetail));
}
void LeverManqueMemoire() { Lever(Texte(DomXml_RS_ManqueMemoire)); }

// Returned rather than raised, which leaves the caller to decide how a failed load is reported.
QString MessageLectureFichier(const QString &ANomFichier, const QString &ADetail) {
    return Format(Texte(DomXml_RS_LectureFichier), ANomFichier, ADetail);
}
QString MessageDTDInterdite() { return Texte(DomXml_RS_DTDInterdite); }
QString MessageDocumentVide() { return Texte(DomXml_RS_DocumentVide); }
