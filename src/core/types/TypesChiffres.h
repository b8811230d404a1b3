#pragma once

#include "core/crypto/Hachage.h"
#include "core/crypto/LoginChiffre.h"
#include "core/crypto/MotDePasseChiffre.h"
#include "core/types/DeclarationsType.h"

#include <cstdint>

// The descriptions of the enciphered values and digests that records store: core/crypto
// sits below the type descriptions, so they are given here. A login or password is its
// enciphered bytes and its comparison mode; they compare through their own comparison.

class TComparerLoginChiffre : public TComparerDecl {
public:
    static int32_t ComparerLogins(const void *a, const void *b);
    static TComparaisonAdresses GetComparateur() { return &ComparerLogins; }
};

class TComparerMotDePasseChiffre : public TComparerDecl {
public:
    static int32_t ComparerMotsDePasse(const void *a, const void *b);
    static TComparaisonAdresses GetComparateur() { return &ComparerMotsDePasse; }
};

// Logins compared without regard to case or accents, whatever their own modes: the
// comparer a table gives a login field for a key where such logins are the same.
int32_t ComparerLoginsSansCasseNiAccents(const void *a, const void *b);

template <> struct TAttributsTypeDe<TypeLoginChiffre> {
    using DefaultComparer = TComparerLoginChiffre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeLoginChiffre, TAV_CHAMP_NOMME(FValeurChiffree, "Valeur"),
                             TAV_CHAMP_NOMME(FModeComparaison, "Mode"))

template <> struct TAttributsTypeDe<TypeMotDePasseChiffre> {
    using DefaultComparer = TComparerMotDePasseChiffre;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMotDePasseChiffre, TAV_CHAMP_NOMME(FValeurChiffree, "Valeur"),
                             TAV_CHAMP_NOMME(FModeComparaison, "Mode"))

TAV_INFO_TYPE_ENREGISTREMENT(TypeEmpreinteMD5, TAV_CHAMP(Valeur))
