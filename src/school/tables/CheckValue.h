#pragma once

#include <QString>

struct TInfoType;

// Checks of stored enumeration and set values, over their type descriptions: what a
// stored form or a verifier reads from a file may hold ordinals the program does not know.

// An enumeration value names one of its values; a set holds only members that do; any
// other kind is valid.
bool EstValeurValide(const void *AValeur, const TInfoType *AInfo);
// An enumeration value's name (its ordinal when it has none); a set as "[A, B]", members in
// ordinal order; "Unknown type" for any other kind.
QString ValeurEnTexte(const void *AValeur, const TInfoType *AInfo);
