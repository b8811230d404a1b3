#pragma once

#include "core/serialisation/Formateur.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QString>

// The readable forms of the formatter: every value becomes one text token and back.
//
// Tokens: "true"/"false"; integers in decimal; floating point in the general form with 15
// significant digits and "." (DoubleEnTexte); dates in ISO 8601 local time with
// milliseconds and the offset ("2017-09-04T08:30:00.000+02:00", "Z" for UTC), "0" for 0;
// the character or the string itself; GUIDs in braces, upper case; bytes in Base64 with a
// CR LF after every 76 characters; enumerations by type by their value names. Sets and
// dynamic arrays by type have no text form.
class TCustomFormateurTexte : public TCustomFormateur {
    TAV_CLASSE(TCustomFormateurTexte, TCustomFormateur)
public:
    // AEntete is written in front of the first token of a stream (at its position 0).
    TCustomFormateurTexte(QStringConverter::Encoding AEncodage, TStream *AFlux, bool APossedeFlux,
                          const QString &AEntete);

    // Writes the token in the formatter's encoding, preceded by the header at the stream's
    // position 0; an empty token writes nothing.
    virtual void WriteToken(const QString &AJeton);
    // The next token; empty here: this class cannot read.
    virtual QString ReadToken();

    void Write(const void *AValeur, const TInfoType *AInfo) override;
    void Read(void *AValeur, const TInfoType *AInfo) override;

    TAV_GENRES_VALEURS(TAV_VALEUR_REDEFINIE)
    void WriteBuffer(const void *ABuffer, int32_t ANombre) override;
    void ReadBuffer(void *ABuffer, int32_t ANombre) override;

    const QString &Entete() const { return FEntete; }

private:
    QString FEntete;
};

// One token per line (CR LF), indented by one unit per open element: the form of traces
// and journals. It cannot read.
class TFormateurTexte : public TCustomFormateurTexte {
    TAV_CLASSE(TFormateurTexte, TCustomFormateurTexte)
public:
    TFormateurTexte(QStringConverter::Encoding AEncodage, TStream *AFlux, bool APossedeFlux,
                    const QString &AEntete, const QString &AUniteIndentation);

    void WriteToken(const QString &AJeton) override;
    // A line with the name, then one unit deeper.
    void WriteStartElement(const QString &ANom) override;
    void ReadStartElement(const QString &ANom) override;
    void WriteEndElement() override;
    void ReadEndElement() override;

private:
    void Desindenter();

    QString FUniteIndentation;
    QString FIndentation;
};

// Keeps one text formatter appended to a text file, for the journals: the header goes
// only into a file that is empty, so that later runs append below it.
class TCacheFormateurFichierTexte {
public:
    explicit TCacheFormateurFichierTexte(const QString &AEntete);

    // The formatter of ANomFichier (exact name), at the end of the file: the same as long
    // as the name does not change; another name closes the former file first. The file
    // is created when missing and locked against other writers while it is in use
    // (EFOpenError when another writer holds it). The formatter belongs to the cache.
    IFormatter *GetFormateur(const QString &ANomFichier);

private:
    QString FEntete;
    QString FNomFichier;
    TObjetPossede<TFormateurTexte> FFormateur;
};
