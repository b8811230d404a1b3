#include "core/types/TypesChiffres.h"

#include "core/socle/Locale.h"

int32_t TComparerLoginChiffre::ComparerLogins(const void *a, const void *b) {
    return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre *>(a),
                                      *static_cast<const TypeLoginChiffre *>(b));
}

int32_t TComparerMotDePasseChiffre::ComparerMotsDePasse(const void *a, const void *b) {
    return TypeMotDePasseChiffre::Comparer(*static_cast<const TypeMotDePasseChiffre *>(a),
                                           *static_cast<const TypeMotDePasseChiffre *>(b));
}

int32_t ComparerLoginsSansCasseNiAccents(const void *a, const void *b) {
    return TypeLoginChiffre::Comparer(*static_cast<const TypeLoginChiffre *>(a),
                                      *static_cast<const TypeLoginChiffre *>(b),
                                      OptionComparaisonSansCasse | OptionComparaisonSansAccents);
}
