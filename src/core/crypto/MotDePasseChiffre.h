#pragma once

#include "core/crypto/ChiffrementSecrets.h"

#include <array>
#include <cstdint>

// The legacy form: a 4-byte key and 12 UTF-16 characters padded with nulls, enciphered.
struct TypeMotDePasseChiffreV1 {
    std::array<uint32_t, 7> Mots{};
};
static_assert(sizeof(TypeMotDePasseChiffreV1) == 28);

// The password of an outside account, kept enciphered. Set from a text it compares exactly;
// converted from its legacy form it compares without regard to case, as it always did.
struct TypeMotDePasseChiffre : TValeurChiffreeDe<TypeMotDePasseChiffre, 0> {
    TypeMotDePasseChiffre() = default;
    explicit TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1 &AAncien);
};
