#pragma once

#include <QString>

// The required names of the place lists: tested trimmed, stored as given.

// Blanks and control characters off both ends.
QString SansBlancsAuxBords(const QString &ATexte);

// EExceptionValeurObligatoire AMessage under ATitre when ANom is blank.
void VerifierNomLieu(const QString &ANom, const QString &AMessage, const QString &ATitre);
