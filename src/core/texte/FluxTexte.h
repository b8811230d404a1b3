#pragma once

#include "core/socle/Exceptions.h"

#include <QBuffer>
#include <QFile>
#include <QString>
#include <cstdint>

class TEncodage;

// A file that cannot be opened or created; a resource that the program does not hold.
TAV_EXCEPTION(EFOpenError, Exception)
TAV_EXCEPTION(EResNotFound, Exception)

// The ways the runtime opens a file: created (emptied when it exists), or opened as it is.
enum class TModeFichier { Creer, Lecture, Ecriture, LectureEcriture };

// The system's descriptor of ANomFichier opened in AMode (closed on exec); raises
// EFOpenError with the system's reason when it cannot be opened. ARefuserAutresEcrivains:
// the file is locked for writing as long as the descriptor stays open, and an opening
// that asks the same (in this process or another) is refused.
int OuvrirDescripteurFichier(const QString &ANomFichier, TModeFichier AMode,
                             bool ARefuserAutresEcrivains = false);

// Three streams read or written as one text. Reading takes the encoding from a byte-order
// mark at the start (UTF-8, UTF-16 LE or BE), else uses the default given; a null encoding
// stands for the ANSI one. Writing empties the stream, then writes the encoding's
// preamble and the text, or nothing at all for an empty text; the result counts the bytes
// written, mark included. Read and write failures raise the system-error exception.

class TFichierTexte : public QFile {
public:
    // Raises EFOpenError with the system's reason when the file cannot be opened.
    TFichierTexte(const QString &ANomFichier, TModeFichier AMode);
    QString LireContenu(const TEncodage *AEncodageParDefaut);
    uint32_t EcrireContenu(const QString &AContenu, const TEncodage *AEncodage);
};

class TFluxMemoireTexte : public QBuffer {
public:
    explicit TFluxMemoireTexte(const QByteArray &AOctets = QByteArray());
    QString LireContenu(const TEncodage *AEncodageParDefaut);
    uint32_t EcrireContenu(const QString &AContenu, const TEncodage *AEncodage);
};

// A resource of the program, read only: the Qt resource ":/TYPE/NOM", the type and the
// name upper-cased as the platform's resource names are case-insensitive.
class TRessourceTexte : public QFile {
public:
    // Raises EResNotFound when the program holds no such resource.
    TRessourceTexte(const QString &ANom, const QString &AType);
    QString LireContenu(const TEncodage *AEncodageParDefaut);
};
