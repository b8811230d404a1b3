#pragma once

#include <QString>
#include <cstdint>

// Mapping options of ReplierChaine (the platform's folding flags keep their values).
constexpr uint32_t ReplierZoneCompatibilite = 0x10; // compatibility-zone forms to standard ones
constexpr uint32_t ReplierPrecomposes = 0x20;       // composed characters
constexpr uint32_t ReplierDecomposes = 0x40;        // base letters followed by accents
constexpr uint32_t ReplierChiffres = 0x80;          // every digit to 0-9
constexpr uint32_t ReplierLigatures = 0x2000;       // æ, œ, ß, ﬁ... to their letters

// ATexte folded with the options. A combination the folding refuses (no option, an unknown
// one, composed with decomposed, ligatures with either) raises the system-error exception
// naming "FoldString".
QString ReplierChaine(const QString &ATexte, uint32_t AOptions);
// Decomposed, stripped of the combining accents U+0300..U+036F, composed again.
QString SupprimerAccents(const QString &ATexte);
QString DevelopperLigatures(const QString &ATexte);
// The Turkish dotless ı and dotted İ become i and I.
QString NormaliserITurc(const QString &ATexte);
// AOptions bit 0: ignore case, bit 1: ignore accents; ATurc folds the Turkish i first
// (when AOptions is not 0). Case is ignored through the invariant lower case.
QString NormaliserPourComparaison(const QString &ATexte, uint32_t AOptions, bool ATurc);
// A name usable as a file name: ligatures expanded, the text brought to 7-bit ASCII (accents
// dropped, other characters lost), blanks as "_", and none of ?*,"~/\<>:| left.
QString NomDeFichierAscii(const QString &ATexte);
