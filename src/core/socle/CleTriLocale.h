#pragma once

#include <QByteArray>
#include <QStringView>

#include <cstdint>

// Sort keys of the program's locale comparison, for hashing texts the way ComparerTexteLocale
// compares them (its options).

// The sort key of ATexte in the comparison of AOptions: texts ComparerTexteLocale finds equal
// have equal keys, so the key can stand as their hash. In the word sort the reverse fails
// between texts that differ by hyphens or apostrophes only, which the comparison tells apart.
QByteArray CleTriTexteLocale(QStringView ATexte, uint32_t AOptions);
// Moves each time the comparison locale changes, and with it every sort key.
uint32_t GenerationLocaleComparaison();
