/*
 * Keeps dated numbers in an array that is ordered only on request. Adding, inserting and replacing
 * leave the order to the caller, so Sort must come before BinarySearch, and again after a change
 * of direction. Both go through Comparer, so they agree on the direction.
 */
#include "core/conteneurs/ListeTrieeDateEtNumero.h"

#include "core/comparaisons/OrdreDoubles.h"
#include "core/conteneurs/DetailConteneurs.h"
#include "core/socle/Exceptions.h"

#include <algorithm>

int32_t TListeTrieeDateEtNumero::Comparer(const TypeDateEtNumero &A,
                                          const TypeDateEtNumero &B) const {
    // The total order of doubles keeps the sort sound even for a not-a-number date; for
    // real dates it is the plain order.
    const int32_t c = ComparerDoubles(A.LaDate, B.LaDate);
    // Dates 10 and 20 give -1; backwards this becomes 1, so 20 sorts first.
    return FParOrdreChronologique ? c : -c;
}

int32_t TListeTrieeDateEtNumero::Add(const TypeDateEtNumero &AValeur) {
    FItems.append(AValeur);
    return Count() - 1;
}

void TListeTrieeDateEtNumero::Insert(int32_t AIndex, const TypeDateEtNumero &AValeur) {
    // The count itself is accepted and appends.
    if (AIndex < 0 || AIndex > Count()) LeverErreurEtendue();
    FItems.insert(AIndex, AValeur);
}

void TListeTrieeDateEtNumero::Delete(int32_t AIndex) {
    Verifier(AIndex);
    FItems.removeAt(AIndex);
}

const TypeDateEtNumero &TListeTrieeDateEtNumero::Items(int32_t AIndex) const {
    Verifier(AIndex);
    return FItems.at(AIndex);
}

void TListeTrieeDateEtNumero::SetItems(int32_t AIndex, const TypeDateEtNumero &AValeur) {
    Verifier(AIndex);
    FItems[AIndex] = AValeur;
}

void TListeTrieeDateEtNumero::Sort() {
    std::sort(FItems.begin(), FItems.end(),
              [this](const TypeDateEtNumero &A, const TypeDateEtNumero &B) {
                  return Comparer(A, B) < 0;
              });
}

// The number in AValeur is ignored. With dates 10, 20, 30 forwards, 25 gives false and position 2,
// where Insert keeps the order.
bool TListeTrieeDateEtNumero::BinarySearch(const TypeDateEtNumero &AValeur, int32_t &AIndex) const {
    return DetailConteneurs::Bissection(
        0, Count() - 1, [&](int32_t m) { return Comparer(AValeur, FItems.at(m)); }, true, AIndex);
}

void TListeTrieeDateEtNumero::Verifier(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) LeverErreurEtendue();
}
