#include "core/types/TypesChiffres.h"

int32_t TComparerLoginChiffre::ComparerLogins(const void *a, const void *b) {
    return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre *>(a),
                                      *static_cast<const TypeLoginChiffre *>(b));
}

int32_t TComparerMotDePasseChiffre::ComparerMotsDePasse(const void *a, const void *b) {
    return TypeMotDePasseChiffre::Comparer(*static_cast<const TypeMotDePasseChiffre *>(a),
                                           *static_cast<const TypeMotDePasseChiffre *>(b));
}

// By the sort keys kept for each enciphered form: a table's index deciphers each login once.
int32_t ComparerLoginsSansCasseNiAccents(const void *a, const void *b) {
    return TypeLoginChiffre::ComparerSansCasseNiAccents(*static_cast<const TypeLoginChiffre *>(a),
                                                        *static_cast<const TypeLoginChiffre *>(b));
}
