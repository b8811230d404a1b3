#pragma once

#include "core/socle/Exceptions.h"

#include <QString>

struct TypeVersion;

// A suffix that would lead a backup's name out of its folder.
TAV_EXCEPTION(ESuffixeNomFichierInvalide, Exception)

// The names and copies of a base file's backups.

// ASuffixe inserted before the extension of ANomFichier; a name without folder comes back
// absolute against the current folder. A suffix of blanks only leaves the name as it is. A
// suffix holding a path separator, "..", or a NUL would move the copy out of the base's
// folder: it raises ESuffixeNomFichierInvalide.
void InsererSuffixeNomFichier(const QString &ASuffixe, QString &ANomFichier);
// The suffix "_V_" and the version's first three numbers (0 for a missing one) joined by "_".
void InsererSuffixeVersionNomFichier(const TypeVersion &AVersion, QString &ANomFichier);
// Copies ASource to ADestination, keeping its permission bits; true on success, never
// raises. The copy is written beside the destination under a temporary name and only then
// given its name, so a failure leaves no half-written destination. Without AEcraser an
// existing destination is refused, atomically, and left untouched.
bool CopierFichier(const QString &ASource, const QString &ADestination, bool AEcraser);
