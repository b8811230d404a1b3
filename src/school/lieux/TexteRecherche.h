#pragma once

#include <QString>

// The normalisation and fuzzy comparison of place and contact names, on which the imports
// match incoming rows with the base's.

// Lower case, the French accents of the alphabet dropped, punctuation turned into blanks and
// short articles or prepositions between blanks ("de", "la", "les", "aux", ...) reduced to
// one blank.
QString NormaliserTexteRecherche(const QString &ATexte);

// Whether the distinct words of the normalised texts overlap at APourcentage of the larger
// word count: each word of one text (an optional plural "s" or "x" after a word without
// digits) is searched anywhere in the other normalised text, so "st" is found inside "test".
// The imports' scores rely on that looseness.
bool TextesSimilaires(const QString &ATexteA, const QString &ATexteB, double APourcentage);
