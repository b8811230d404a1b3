/*
 * Compares simple values in two forms: through untyped addresses, returning the sign, or by value,
 * storing the sign and returning whether the two differ. Both forms rest on the same few helpers:
 * one for integers, one for raw bytes, the total order for doubles and the locale functions for
 * texts. No state is kept between calls. With untyped addresses the caller must pick the function
 * that matches the stored type, as nothing checks it.
 */
#include "core/comparaisons/Comparaisons.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/socle/Locale.h"

#include <QByteArray>

#include <cstring>

namespace {
// Subtracts two truth values, not the operands, so extremes cannot overflow: 3 against 5 gives 0 -
// 1 = -1, and the smallest int32_t against 1 also gives -1.
template <class T> int32_t Trois(const T &A, const T &B) { return (A > B) - (A < B); }

// Copies the bytes out, so the addresses need no alignment, but each must have sizeof(T) readable
// bytes. T settles the sign: the byte FF is 255 as uint8_t and -1 as int8_t.
template <class T> int32_t Pointes(const void *A, const void *B) {
    T a, b;
    std::memcpy(&a, A, sizeof a);
    std::memcpy(&b, B, sizeof b);
    return Trois(a, b);
}

// The answer lets a caller chain criteria and stop at the first one that returns true.
bool Resultat(int32_t AComparaison, int32_t &AResultat) {
    AResultat = AComparaison;
    return AResultat != 0;
}

// The address must be that of a live QString object, not of its characters.
const QString &Texte(const void *A) { return *static_cast<const QString *>(A); }

// Since memcmp promises only a sign, the result is brought back to -1, 0 or 1. Bytes 01 00 come
// after 00 01, whatever number they would form in memory; a zero length gives 0.
int32_t Octets(const void *A, const void *B, size_t ALongueur) {
    const int c = std::memcmp(A, B, ALongueur);
    return (c > 0) - (c < 0);
}
} // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void *A, const void *B) {
    return Pointes<uint8_t>(A, B);
}
// Compares the stored bytes, so 1 and 2 differ although both would count as true.
int32_t TBaseComparer::ComparerBoolean(const void *A, const void *B) {
    return Pointes<uint8_t>(A, B);
}
int32_t TBaseComparer::ComparerShortInt(const void *A, const void *B) {
    return Pointes<int8_t>(A, B);
}
int32_t TBaseComparer::ComparerSmallInt(const void *A, const void *B) {
    return Pointes<int16_t>(A, B);
}
int32_t TBaseComparer::ComparerByte(const void *A, const void *B) { return Pointes<uint8_t>(A, B); }
int32_t TBaseComparer::ComparerChar(const void *A, const void *B) {
    return Pointes<uint16_t>(A, B);
}
int32_t TBaseComparer::ComparerWord(const void *A, const void *B) {
    return Pointes<uint16_t>(A, B);
}
int32_t TBaseComparer::ComparerCardinal(const void *A, const void *B) {
    return Pointes<uint32_t>(A, B);
}
int32_t TBaseComparer::ComparerInteger(const void *A, const void *B) {
    return Pointes<int32_t>(A, B);
}
int32_t TBaseComparer::ComparerInt64(const void *A, const void *B) {
    return Pointes<int64_t>(A, B);
}
// Orders by the address held in each reference, so the order says nothing about the objects'
// contents and can change from one run to the next.
int32_t TBaseComparer::ComparerTObject(const void *A, const void *B) {
    return Pointes<uintptr_t>(A, B);
}

// A not-a-number compares 0 with everything, so 0 here is not transitive: 1 and 2 both compare 0
// with it, yet 1 against 2 gives -1.
int32_t TBaseComparer::ComparerDate(const void *A, const void *B) {
    double a, b;
    std::memcpy(&a, A, sizeof a);
    std::memcpy(&b, B, sizeof b);
    if (b > a) return -1;
    if (a > b) return 1;
    return 0;
}

// Unlike ComparerDate, this places not-a-numbers at the ends of the order, which makes it fit for
// sorting. Minus zero and zero still compare 0.
int32_t TBaseComparer::ComparerDouble(const void *A, const void *B) {
    double a, b;
    std::memcpy(&a, A, sizeof a);
    std::memcpy(&b, B, sizeof b);
    return ComparerDoubles(a, b);
}

int32_t TBaseComparer::ComparerTGUID(const void *A, const void *B) { return Octets(A, B, 16); }

// Length goes first, so the single byte FF comes before the two bytes 00 00. Past that test the
// sizes are equal and one length serves both arrays.
int32_t TBaseComparer::ComparerBlob(const void *A, const void *B) {
    const auto &a = *static_cast<const QByteArray *>(A);
    const auto &b = *static_cast<const QByteArray *>(B);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return Octets(a.constData(), b.constData(), size_t(a.size()));
}

// Sets are ordered by their bytes, not by an integer value: 00 01 comes before 01 00 because the
// first byte decides.
int32_t TBaseComparer::ComparerEnsembleDeuxOctets(const void *A, const void *B) {
    return Octets(A, B, 2);
}
int32_t TBaseComparer::ComparerEnsembleQuatreOctets(const void *A, const void *B) {
    return Octets(A, B, 4);
}
int32_t TBaseComparer::ComparerEnsembleCinqOctets(const void *A, const void *B) {
    return Octets(A, B, 5);
}
int32_t TBaseComparer::ComparerEnsembleSixOctets(const void *A, const void *B) {
    return Octets(A, B, 6);
}
int32_t TBaseComparer::ComparerEnsembleSeptOctets(const void *A, const void *B) {
    return Octets(A, B, 7);
}
int32_t TBaseComparer::ComparerEnsembleHuitOctets(const void *A, const void *B) {
    return Octets(A, B, 8);
}
int32_t TBaseComparer::ComparerEnsembleNeufOctets(const void *A, const void *B) {
    return Octets(A, B, 9);
}

bool ComparerInteger(int32_t A, int32_t B, int32_t &AResultat) {
    AResultat = Trois(A, B);
    return AResultat != 0;
}
bool ComparerEntierSigne(int32_t A, int32_t B, int32_t &AResultat) {
    return ComparerInteger(A, B, AResultat);
}
bool ComparerByte(uint8_t A, uint8_t B, int32_t &AResultat) {
    AResultat = Trois(A, B);
    return AResultat != 0;
}
bool ComparerWord(uint16_t A, uint16_t B, int32_t &AResultat) {
    AResultat = Trois(A, B);
    return AResultat != 0;
}
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t &AResultat) {
    AResultat = Trois(A, B);
    return AResultat != 0;
}
// Both areas must have at least ALongueur readable bytes.
bool ComparerOctets(const void *A, const void *B, size_t ALongueur, int32_t &AResultat) {
    AResultat = Octets(A, B, ALongueur);
    return AResultat != 0;
}
// A not-a-number against 1 gives 0 and false here, while ComparerDoubleExact reports them as
// different.
bool ComparerDouble(double A, double B, int32_t &AResultat) {
    AResultat = A < B ? -1 : (A > B ? 1 : 0);
    return AResultat != 0;
}
bool ComparerDoubleExact(double A, double B, int32_t &AResultat) {
    AResultat = ComparerDoubles(A, B);
    return AResultat != 0;
}

int32_t TBaseComparer::ComparerTexte(const void *A, const void *B) {
    return ComparerTexteLocale(Texte(A), Texte(B), OptionComparaisonSansCasse);
}

int32_t ComparerChampTexteSansAccents(const void *A, const void *B) {
    return ComparerTexteSansCasseNiAccents(Texte(A), Texte(B));
}

bool ComparerTexte(const QString &A, const QString &B, int32_t &AResultat) {
    return Resultat(ComparerTexteLocale(A, B, OptionComparaisonSansCasse), AResultat);
}

bool ComparerTexteTri(const QString &A, const QString &B, int32_t &AResultat) {
    return Resultat(
        ComparerTexteLocale(A, B, OptionComparaisonSansCasse | OptionComparaisonTriChaines),
        AResultat);
}

// An empty text counts as 1 and any other as 0: empty against "a" gives 1 - 0 = 1, and two empty
// texts give 0. The string sort is reached only when neither is empty.
bool ComparerTexteTriVidesALaFin(const QString &A, const QString &B, int32_t &AResultat) {
    if (A.isEmpty() || B.isEmpty()) return Resultat(int32_t(A.isEmpty()) - B.isEmpty(), AResultat);
    return ComparerTexteTri(A, B, AResultat);
}

bool ComparerTexteSansAccents(const QString &A, const QString &B, int32_t &AResultat) {
    return Resultat(ComparerTexteSansCasseNiAccents(A, B), AResultat);
}

// With no option passed, texts differing only in case are not treated as equal, unlike in
// ComparerTexte.
bool ComparerChaine(const QString &A, const QString &B, int32_t &AResultat) {
    return Resultat(ComparerTexteLocale(A, B, 0), AResultat);
}
