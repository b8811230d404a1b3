#pragma once

#include <QString>

// ATexte without the characters up to 32 at both ends, each inner run of two or more
// spaces (character 32 only) made one space. Tabs and other blanks inside stay as they are.
QString ReduireEspacesMultiples(const QString &ATexte);
