/*
 * Builds the enciphered password from the raw bytes of its legacy form.
 */
#include "core/crypto/MotDePasseChiffre.h"

TypeMotDePasseChiffre::TypeMotDePasseChiffre(const TypeMotDePasseChiffreV1 &AAncien) {
    AffecterDepuisV1(AAncien.Mots.data(), int32_t(sizeof AAncien.Mots));
}
