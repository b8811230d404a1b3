#pragma once

#include "core/crypto/ChiffrementSecrets.h"
#include "core/socle/Locale.h"

#include <array>
#include <cstdint>

// The legacy form: a 4-byte key and 32 UTF-16 characters padded with nulls, enciphered.
struct TypeLoginChiffreV1 {
    std::array<uint32_t, 17> Mots{};
};
static_assert(sizeof(TypeLoginChiffreV1) == 68);

// The user name of an outside account, kept enciphered; it compares without regard to case.
struct TypeLoginChiffre : TValeurChiffreeDe<TypeLoginChiffre, OptionComparaisonSansCasse> {
    TypeLoginChiffre() = default;
    explicit TypeLoginChiffre(const TypeLoginChiffreV1 &AAncien);

    // The plain text normalised for the own mode, for use as a dictionary key.
    QString CleDeComparaison() const;
    // Case and accents ignored, for sorting lists of logins.
    static int32_t ComparerSansCasseNiAccents(const TypeLoginChiffre &AGauche,
                                              const TypeLoginChiffre &ADroite);
};
