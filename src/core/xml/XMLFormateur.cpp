/*
 * Inserts, lays out and removes DOM nodes while keeping the white-space texts between them in
 * step. The insertion overloads all end in the one that takes a reference node; it lets the new
 * node use the layout text already standing there and adds one text after it. FormaterNoeud
 * instead rebuilds the layout by recursion, dropping blank texts and writing new ones. Levels are
 * counted from the ancestors, so a parent must already hang in its document when something is
 * added under it.
 */
#include "core/xml/XMLFormateur.h"

#include "core/texte/Chaine.h"
#include "core/xml/AnalyseurXml.h"
#include "core/xml/NoeudXml.h"

#include <algorithm>

namespace {

QString TexteMiseEnPage(int32_t ANiveau) {
    return QStringLiteral("\r\n") + RepeterChaine(QStringLiteral("\t"), ANiveau);
}

// In the DOM a document node has no owner document, so it answers for itself.
TPtr<IDocumentXml> DocumentDe(const TPtr<INoeudXml> &ANoeud) {
    if (ANoeud->nodeType() == DOCUMENT_NODE) return Interroger<IDocumentXml>(ANoeud);
    return ANoeud->ownerDocument();
}

TPtr<INoeudXml> NouveauTexte(const TPtr<INoeudXml> &AParent, int32_t ANiveau) {
    return DocumentDe(AParent)->createTextNode(TexteMiseEnPage(ANiveau));
}

bool EstTexte(const TPtr<INoeudXml> &ANoeud) { return ANoeud && ANoeud->nodeType() == TEXT_NODE; }

// Empty once the characters up to the blank (controls, line breaks, TABs, blanks) are
// trimmed from both ends.
bool EstVideSansBlancs(const QString &ATexte) {
    // True for an empty text as well. A no-break space (U+00A0) lies above the blank and counts as
    // content.
    return std::all_of(ATexte.cbegin(), ATexte.cend(), [](QChar c) { return c.unicode() <= u' '; });
}

// Starts at ANoeud itself and stops at the first sibling that is not a text, or at null past the
// last one. A CDATA section is another node type and ends the walk.
TPtr<INoeudXml> PasserTextes(TPtr<INoeudXml> ANoeud, bool AVersLAvant) {
    while (EstTexte(ANoeud))
        ANoeud = AVersLAvant ? ANoeud->previousSibling() : ANoeud->nextSibling();
    return ANoeud;
}

bool EstCommentaire(const TPtr<INoeudXml> &ANoeud) {
    return ANoeud && ANoeud->nodeType() == COMMENT_NODE;
}

// Removes the siblings strictly between ADe and AA (ADe before AA).
void RetirerEntre(const TPtr<INoeudXml> &AParent, const TPtr<INoeudXml> &ADe,
                  const TPtr<INoeudXml> &AA) {
    TPtr<INoeudXml> n = ADe->nextSibling();
    while (n && n != AA) {
        // Read before the removal, as a removed node no longer leads to its siblings.
        TPtr<INoeudXml> suivant = n->nextSibling();
        AParent->removeChild(n);
        n = suivant;
    }
}

} // namespace

// A child of the document element has two ancestors, that element and the document, hence 1. An
// empty ANoeud or one without parent gives -1.
int32_t TXMLFormateur::Indentation(const TPtr<INoeudXml> &ANoeud) {
    int32_t ancetres = 0;
    for (TPtr<INoeudXml> p = ANoeud ? ANoeud->parentNode() : nullptr; p; p = p->parentNode())
        ++ancetres;
    return ancetres - 1;
}

TPtr<INoeudXml> TXMLFormateur::AjouterElement(const TPtr<INoeudXml> &AParent,
                                              const TPtr<INoeudXml> &ANouveau,
                                              const TPtr<INoeudXml> &ARef) {
    const int32_t niveau = Indentation(AParent);
    if (!AParent->hasChildNodes()) {
        // A childless parent has no layout text yet that could indent its first child.
        AParent->appendChild(NouveauTexte(AParent, niveau + 1));
    } else if (!ARef) {
        // The closing layout of the parent now indents the new node.
        const TPtr<INoeudXml> dernier = AParent->lastChild();
        // For a parent at level 1 the closing CR LF TAB becomes CR LF TAB TAB, the indentation of
        // level 2. When the last child is no text, nothing is added and the new node follows it on
        // the same line.
        if (EstTexte(dernier)) dernier->setNodeValue(dernier->nodeValue() + u'\t');
    }
    if (ARef) {
        AParent->insertBefore(ANouveau, ARef);
        // The text that stood before ARef now indents ANouveau, so ARef needs a new one of the
        // same level.
        AParent->insertBefore(NouveauTexte(AParent, niveau + 1), ARef);
    } else {
        AParent->appendChild(ANouveau);
        // One level less than the children, so that the end tag of AParent lines up with its start
        // tag.
        AParent->appendChild(NouveauTexte(AParent, niveau));
    }
    return ANouveau;
}

TPtr<INoeudXml> TXMLFormateur::AjouterElement(const TPtr<INoeudXml> &AParent,
                                              const TPtr<INoeudXml> &ANouveau, int32_t AIndice) {
    // In a laid-out parent, item 0 is the text before the first element and item 1 is that
    // element.
    return AjouterElement(AParent, ANouveau, AParent->childNodes()->item(AIndice));
}

TPtr<IElementXml> TXMLFormateur::AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                                int32_t AIndice) {
    const TPtr<IElementXml> element = DocumentDe(AParent)->createElement(ANom);
    AjouterElement(AParent, TPtr<INoeudXml>(element), AIndice);
    return element;
}

TPtr<IElementXml> TXMLFormateur::AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                                const TPtr<INoeudXml> &ARef) {
    const TPtr<IElementXml> element = DocumentDe(AParent)->createElement(ANom);
    AjouterElement(AParent, TPtr<INoeudXml>(element), ARef);
    return element;
}

TPtr<IElementXml> TXMLFormateur::AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                                const QString &ATexte, int32_t AIndice) {
    const TPtr<IElementXml> element = AjouterElement(AParent, ANom, AIndice);
    // Added without layout, so the value read back holds no extra white space.
    if (!ATexte.isEmpty()) element->appendChild(DocumentDe(AParent)->createTextNode(ATexte));
    return element;
}

TPtr<INoeudXml> TXMLFormateur::AjouterCommentaire(const TPtr<INoeudXml> &AParent,
                                                  const QString &ATexte,
                                                  const TPtr<INoeudXml> &ARef) {
    QString texte;
    if (ATexte == u"*") {
        // The level is that of AParent: 89 asterisks under the document element, 81 under a parent
        // at level 2. Four fewer per level keep the right edge aligned where a TAB shows four
        // columns wide.
        texte = RepeterChaine(QStringLiteral("*"), 89 - 4 * Indentation(AParent));
    } else {
        texte = RemplacerTout(ATexte, QStringLiteral("--"), QStringLiteral("=="));
        // An odd run of hyphens leaves a single one after the replacement; at the end it would
        // touch the closing mark of the comment.
        if (texte.endsWith(u'-')) texte.back() = u'=';
    }
    return AjouterElement(AParent, DocumentDe(AParent)->createComment(texte), ARef);
}

namespace {

const xmlNode *NoeudLibxml(const TPtr<INoeudXml> &ANoeud) {
    const TNoeudXmlBase *base = NoeudInterne(ANoeud.get());
    return base ? base->Noeud() : nullptr;
}

// One pass over the children, going down into each element before moving on. An element holding
// only text stays on one line, and one holding only blanks ends up empty.
void Formater(const TPtr<INoeudXml> &ANoeud, int32_t ANiveau) {
    bool apresTexte = false;
    bool autreQueTexte = false;
    TPtr<INoeudXml> enfant = ANoeud->firstChild();
    while (enfant) {
        // Taken before the child is removed or a text inserted; the inserted text stands before
        // the child, so the loop never visits it.
        TPtr<INoeudXml> suivant = enfant->nextSibling();
        if (EstTexte(enfant)) {
            // A removed blank leaves apresTexte as it is: content followed by a separate blank
            // text still counts as content before the next child.
            if (EstVideSansBlancs(enfant->nodeValue()))
                ANoeud->removeChild(enfant);
            else
                apresTexte = true;
        } else {
            autreQueTexte = true;
            if (!apresTexte) ANoeud->insertBefore(NouveauTexte(ANoeud, ANiveau + 1), enfant);
            // Under xml:space="preserve" white space is content, never layout.
            if (enfant->nodeType() == ELEMENT_NODE) {
                const xmlNode *element = NoeudLibxml(enfant);
                if (!element || !PreserveBlancs(element, false)) Formater(enfant, ANiveau + 1);
            }
            apresTexte = false;
        }
        enfant = suivant;
    }
    // The blank texts are gone by now, so a last child that is a text holds content, and a closing
    // layout would add white space to it.
    if (autreQueTexte && !EstTexte(ANoeud->lastChild()))
        ANoeud->appendChild(NouveauTexte(ANoeud, ANiveau));
}

} // namespace

void TXMLFormateur::FormaterNoeud(const TPtr<INoeudXml> &ANoeud, int32_t ANiveau) {
    // The ancestors lie outside the recursion, so what they impose is looked up once here;
    // Formater then tests each element that it enters.
    if (PreserveBlancsHerite(NoeudLibxml(ANoeud))) return;
    Formater(ANoeud, ANiveau);
}

void TXMLFormateur::SupprimerElement(const TPtr<INoeudXml> &ANoeud) {
    const TPtr<INoeudXml> parent = ANoeud->parentNode();
    // A node without parent has no layout around it and is left alone.
    if (!parent) return;
    const TPtr<INoeudXml> precedent = ANoeud->previousSibling();
    const TPtr<INoeudXml> suivant = ANoeud->nextSibling();
    if (!suivant && EstTexte(precedent)) {
        // That text becomes the closing layout of the parent.
        precedent->setNodeValue(TexteMiseEnPage(Indentation(parent)));
    } else {
        const TPtr<INoeudXml> avant = PasserTextes(precedent, true);
        const TPtr<INoeudXml> apres = PasserTextes(suivant, false);
        // When an element follows, the comment stays, as it may head the whole group: with a
        // comment, a and b in that order, removing a keeps the comment.
        if (EstCommentaire(avant) && (!apres || EstCommentaire(apres))) {
            // The comment before the node described it.
            RetirerEntre(parent, avant, ANoeud);
            // ANoeud still follows the comment during this call, so unless ANoeud is itself a
            // comment, the recursion does not go on to an earlier one.
            SupprimerElement(avant);
        } else if (EstCommentaire(apres) && !avant) {
            RetirerEntre(parent, ANoeud, apres);
            SupprimerElement(apres);
        } else if (EstTexte(precedent) && EstTexte(suivant)) {
            // Of the two texts that would meet, the later one stays: it has the right level for
            // what follows, be it a sibling or the end tag of the parent.
            parent->removeChild(precedent);
        }
    }
    parent->removeChild(ANoeud);
}
