#pragma once

#include "core/socle/ClasseFinalisable.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Comparisons of simple values, -1, 0 or 1, in two families.
//
// Over two value addresses, for field comparers and table indexes. Byte-by-byte
// comparisons take unsigned bytes from the lowest address; the first difference decides.
// Texts compare in the program's locale (the text layer's ComparerTexteLocale).
class TBaseComparer : public TClasseNonInstanciable {
public:
    static int32_t ComparerAnsiChar(const void *A, const void *B);
    static int32_t ComparerBoolean(const void *A, const void *B);
    static int32_t ComparerByte(const void *A, const void *B);
    static int32_t ComparerChar(const void *A, const void *B); // a UTF-16 code unit
    static int32_t ComparerWord(const void *A, const void *B);
    static int32_t ComparerShortInt(const void *A, const void *B); // signed 8 bits
    static int32_t ComparerSmallInt(const void *A, const void *B); // signed 16 bits
    static int32_t ComparerCardinal(const void *A, const void *B);
    static int32_t ComparerInteger(const void *A, const void *B);
    static int32_t ComparerInt64(const void *A, const void *B);
    // QString, the locale ignoring case.
    static int32_t ComparerTexte(const void *A, const void *B);
    // Object references (pointers to pointers), as unsigned addresses.
    static int32_t ComparerTObject(const void *A, const void *B);
    // -1 when B > A, 1 when A > B, else 0 (so 0 when either is not a number).
    static int32_t ComparerDate(const void *A, const void *B);
    // The total order of doubles.
    static int32_t ComparerDouble(const void *A, const void *B);
    // 16 bytes in memory order.
    static int32_t ComparerTGUID(const void *A, const void *B);
    // QByteArray: both empty 0; else the shorter is smaller; else byte by byte.
    static int32_t ComparerBlob(const void *A, const void *B);
    // Sets stored in 2, 4, 5, 6, 7, 8 or 9 bytes.
    static int32_t ComparerEnsembleDeuxOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleQuatreOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleCinqOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleSixOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleSeptOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleHuitOctets(const void *A, const void *B);
    static int32_t ComparerEnsembleNeufOctets(const void *A, const void *B);
};

using TComparaisonAdresses = int32_t (*)(const void *, const void *);

// QString fields compared ignoring case and accents (index fields marked "^").
int32_t ComparerChampTexteSansAccents(const void *A, const void *B);

// Over two values: AResultat receives -1, 0 or 1 and the answer is whether they differ.
bool ComparerInteger(int32_t A, int32_t B, int32_t &AResultat);
bool ComparerEntierSigne(int32_t A, int32_t B, int32_t &AResultat);
bool ComparerByte(uint8_t A, uint8_t B, int32_t &AResultat);
bool ComparerWord(uint16_t A, uint16_t B, int32_t &AResultat);
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t &AResultat);
bool ComparerOctets(const void *A, const void *B, size_t ALongueur, int32_t &AResultat);
// Texts in the program's locale: ignoring case; ignoring case in the string sort (hyphen
// and apostrophe as symbols); the same with empty texts after all others; ignoring case
// and accents; case-sensitive.
bool ComparerTexte(const QString &A, const QString &B, int32_t &AResultat);
bool ComparerTexteTri(const QString &A, const QString &B, int32_t &AResultat);
bool ComparerTexteTriVidesALaFin(const QString &A, const QString &B, int32_t &AResultat);
bool ComparerTexteSansAccents(const QString &A, const QString &B, int32_t &AResultat);
bool ComparerChaine(const QString &A, const QString &B, int32_t &AResultat);
// By value: -1, 1, else 0 (not-a-numbers compare 0).
bool ComparerDouble(double A, double B, int32_t &AResultat);
// The total order of the bit patterns.
bool ComparerDoubleExact(double A, double B, int32_t &AResultat);
