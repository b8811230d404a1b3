#pragma once

#include "core/dates/Times.h"

#include <QString>

// An archive found in a folder.
struct TypeInfosArchive {
    QString NomFichierComplet;
    // From the name, seconds 0.
    TDateTime Date = 0;
};

// The archive of ACheminBase at AMoment (local time): its path without extension, "_",
// yyyymmdd, "_", hh "h" nn and ".arch.zip".
QString NomArchive(const QString &ACheminBase, TDateTime AMoment);
// The same now.
QString NomArchive(const QString &ACheminBase);
// A file name (without folder) made by NomArchive: its prefix (the base's name), its last 15
// characters before ".arch.zip" (any case) and the date they give. False for any other name.
bool DecomposerNomArchive(const QString &ANom, QString &APrefixe, QString &ASuffixe,
                          TDateTime &ADate);
// The name ends with ".arch.zip", any case.
bool EstNomArchive(const QString &ANom);
