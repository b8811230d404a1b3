#pragma once

// Keeps a document readable while it changes: every element on its own line, indented
// with one TAB per level below the document element. The layout text of level n is CR LF
// followed by n TABs.

#include "core/xml/DomXml.h"

#include <QString>

#include <cstdint>

class TXMLFormateur {
public:
    // The ancestors of ANoeud up to the document node, minus one: 0 for the document
    // element, 1 for its children.
    static int32_t Indentation(const TPtr<INoeudXml> &ANoeud);

    // ANouveau goes before ARef (last when ARef is empty) with its layout text; the result
    // is ANouveau.
    static TPtr<INoeudXml> AjouterElement(const TPtr<INoeudXml> &AParent,
                                          const TPtr<INoeudXml> &ANouveau,
                                          const TPtr<INoeudXml> &ARef);
    // Before the child at AIndice of AParent's children (layout texts count), or last when
    // AIndice designates no child.
    static TPtr<INoeudXml> AjouterElement(const TPtr<INoeudXml> &AParent,
                                          const TPtr<INoeudXml> &ANouveau, int32_t AIndice);
    // The same with a new element ANom of AParent's document.
    static TPtr<IElementXml> AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                            int32_t AIndice);
    static TPtr<IElementXml> AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                            const TPtr<INoeudXml> &ARef);
    // Then given the text child ATexte (none for an empty text).
    static TPtr<IElementXml> AjouterElement(const TPtr<INoeudXml> &AParent, const QString &ANom,
                                            const QString &ATexte, int32_t AIndice);

    // A comment laid out as an element. "--" becomes "==" (and a final "-" becomes "="),
    // as a comment can hold neither; "*" stands for a line of 89 - 4 x level asterisks.
    static TPtr<INoeudXml> AjouterCommentaire(const TPtr<INoeudXml> &AParent, const QString &ATexte,
                                              const TPtr<INoeudXml> &ARef);

    // Lays out the content of ANoeud, at ANiveau; running it again changes nothing. A text
    // beside elements (mixed content) keeps its place, without layout before what follows it.
    // The content of an element under xml:space="preserve" is left as it is.
    static void FormaterNoeud(const TPtr<INoeudXml> &ANoeud, int32_t ANiveau);

    // Removes ANoeud with the layout text that belonged to it, and the comment that
    // described it.
    static void SupprimerElement(const TPtr<INoeudXml> &ANoeud);
};
