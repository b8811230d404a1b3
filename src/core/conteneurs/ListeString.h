#pragma once

#include "core/conteneurs/Liste.h"

#include <QString>

// Strings in insertion order; equality is exact and the default order ordinal (UTF-16
// code units as unsigned numbers, a prefix first), without locale.
using TypeListeString = TypeListe<QString>;

extern template class TypeListe<QString>;

// The strings concatenated, the separator put before a string only when the text built so
// far is not empty: (empty, a, b) with "-" gives "a-b", (a, empty, b) gives "a--b".
QString ListeStringEnTexte(const TypeListeString &AListe, const QString &ASeparateur);
QString ListeStringEnTexteVirgule(const TypeListeString &AListe);
