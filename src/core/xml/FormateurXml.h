#pragma once

#include "core/serialisation/FormateurTexte.h"
#include "core/xml/DomXml.h"

#include <QString>
#include <QStringList>

// The XML form of the formatter: every nesting level is an element, every value the text
// of the element it stands in, with no attribute and no layout. The document begins with
// the UTF-8 byte-order mark and the declaration, directly followed by the first element.
//
// Strings and characters escape "&", "<" and ">" and write TAB, LF and CR as character
// references, so that they read back as they were. The characters XML 1.0 cannot carry
// (the other C0 controls, U+FFFE, U+FFFF, lone surrogates), and U+E000 itself, become
// U+E000 followed by the four upper-case hexadecimal digits of the code unit
// (EchapperValeurXml). Reading keeps a text of white space only that is an element's only
// content (a value), and skips one beside other nodes (the layout of a document laid out
// by hand).
class TFormateurXml : public TCustomFormateurTexte {
    TAV_CLASSE(TFormateurXml, TCustomFormateurTexte)
public:
    TFormateurXml(TStream *AFlux, bool APossedeFlux);
    void Destroy() override;

    // The first read from the stream's position 0 parses the whole stream: "XML mal formé"
    // when it is not a well-formed document (DTDs and external entities are never loaded).
    QString ReadToken() override;
    // Once the document is parsed, the nodes still to read: a value that reads back stands
    // in one node at least (its text, or its element when it is empty).
    int64_t OctetsRestants() override;

    // Every value is the text of its element: two values written in one element with nothing
    // between them (the count and the items of an array) would read back as one text, so an
    // empty comment keeps them two text nodes, which is all the reader walks.
    void WriteToken(const QString &AJeton) override;
    void WriteStartElement(const QString &ANom) override;
    // "Type de noeud inattendu" unless the next node is the element ANom (exact name).
    // Every nesting level read is an element: at most ProfondeurMaximaleLecture of them
    // stand open at once, past which EReadError "Erreur de lecture du flux", so that a
    // hostile document cannot exhaust the stack of the readers that recurse per level.
    void ReadStartElement(const QString &ANom) override;
    // "Des balises XML ouvrantes et fermantes ne concordent pas." without an open element.
    void WriteEndElement() override;
    // End tags are not among the nodes read: only the level is given back.
    void ReadEndElement() override;

    static constexpr int32_t ProfondeurMaximaleLecture = 256;

    // Characters go through these two as well.
    void WriteString(const QString &AValeur) override;
    QString ReadString() override;

private:
    void AnalyserSiDebut();
    // The node at the read position, layout texts skipped, with its value when it is a
    // text; empty at the end.
    TPtr<INoeudXml> NoeudCourant(QString &ATexte);

    QStringList FElementsOuverts;
    int32_t FPositionLecture = 0;
    TPtr<IListeNoeudsXml> FNoeuds;
    int32_t FNombreNoeuds = 0;
    int32_t FProfondeurLecture = 0;
    bool FValeurEcrite = false;
};

// The markup of AValeur as the content of an element (see TFormateurXml), and the value
// back from the text that the parser makes of that markup.
QString EchapperValeurXml(const QString &AValeur);
QString RestaurerValeurXml(const QString &ATexte);
