#pragma once

// The functional rights of a user or a profile: two sets of numbered rights and the weeks
// (or cycles) around the current one that may be consulted. A plain value of fixed size,
// stored as its 80-byte image; every operation below works on a value its caller owns.

#include "school/types/DroitsModeConsultation.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// Rights 0 to 255: right n is bit n mod 8 of byte n div 8.
struct TypeEnsembleDroits {
    std::array<uint8_t, 32> Octets{};

    constexpr bool Contient(uint8_t ADroit) const {
        return (Octets[ADroit / 8] >> (ADroit % 8)) & 1;
    }
    constexpr void Inclure(uint8_t ADroit) { Octets[ADroit / 8] |= uint8_t(1u << (ADroit % 8)); }
    constexpr void Exclure(uint8_t ADroit) { Octets[ADroit / 8] &= uint8_t(~(1u << (ADroit % 8))); }
    constexpr TypeEnsembleDroits &operator&=(const TypeEnsembleDroits &A) {
        for (size_t i = 0; i < Octets.size(); ++i) Octets[i] &= A.Octets[i];
        return *this;
    }
    constexpr TypeEnsembleDroits &operator|=(const TypeEnsembleDroits &A) {
        for (size_t i = 0; i < Octets.size(); ++i) Octets[i] |= A.Octets[i];
        return *this;
    }
    constexpr TypeEnsembleDroits &operator-=(const TypeEnsembleDroits &A) {
        for (size_t i = 0; i < Octets.size(); ++i) Octets[i] &= uint8_t(~A.Octets[i]);
        return *this;
    }
    friend bool operator==(const TypeEnsembleDroits &, const TypeEnsembleDroits &) = default;
};

// A set written as numbers and ranges, "1, 2, 6-28", read at compile time.
consteval TypeEnsembleDroits EnsembleDroits(const char *ATexte) {
    TypeEnsembleDroits r;
    const char *p = ATexte;
    auto nombre = [&p] {
        while (*p == ' ' || *p == ',') ++p;
        if (*p < '0' || *p > '9') throw "chiffre attendu";
        int n = 0;
        while (*p >= '0' && *p <= '9') n = n * 10 + (*p++ - '0');
        if (n > 255) throw "droit hors de 0..255";
        return n;
    };
    while (true) {
        while (*p == ' ' || *p == ',') ++p;
        if (!*p) return r;
        const int debut = nombre();
        int fin = debut;
        if (*p == '-') {
            ++p;
            fin = nombre();
        }
        if (fin < debut) throw "intervalle inversé";
        for (int n = debut; n <= fin; ++n) r.Inclure(uint8_t(n));
    }
}

struct TypeDroitsFonctionnels {
    TypeEnsembleDroits Droits1;
    TypeEnsembleDroits Droits2;
    // Weeks or cycles before and after the current one (62: all), and those of the default
    // value the record was made from.
    uint32_t NbAvant = 0;
    uint32_t NbApres = 0;
    uint32_t NbAvantDefaut = 0;
    uint32_t NbApresDefaut = 0;
    friend bool operator==(const TypeDroitsFonctionnels &,
                           const TypeDroitsFonctionnels &) = default;
};

// The authorisation level of a user group. Only GA_Admin and GA_Consult are told apart;
// every other value behaves as GA_Modif.
enum TypeGenreAutorisation : uint8_t { GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult };

constexpr int TailleDroitsFonctionnels = 80;
constexpr int TailleEnsembleDroits = 32;

void ViderDroits(TypeDroitsFonctionnels &ADroits);
TypeDroitsFonctionnels DroitsParDefautSelonGenre(TypeGenreAutorisation AGenre);
// The two kinds are those of the staff tables; only 2 (first) and 1 (second) count.
TypeDroitsFonctionnels DroitsParDefautCombines(uint8_t AGenre1, uint8_t AGenre2);
// Keeps the kind's rights of 0 to 173 (first set) and 0 to 234 (second), then grants
// everything above; the counts stay.
void RestreindreDroitsSelonGenre(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre);

// The value is restricted in place, then its image written.
void DroitsEnOctets(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre,
                    QByteArray &AOctets);
// The first 80 bytes of AOctets, missing ones read as zero (a damaged or older form never
// makes the read go past the array), then restricted by the kind.
void OctetsEnDroits(TypeDroitsFonctionnels &ADroits, TypeGenreAutorisation AGenre,
                    const QByteArray &AOctets);
void EnsembleDroitsEnOctets(const TypeEnsembleDroits &AEnsemble, QByteArray &AOctets);
// The first 32 bytes, missing ones read as zero.
void OctetsEnEnsembleDroits(TypeEnsembleDroits &AEnsemble, const QByteArray &AOctets);

void AjouterDroitsSupplementaires(TypeDroitsFonctionnels &ADroits);
void RetirerDroitsOptionnels(TypeDroitsFonctionnels &ADroits);
// What a consultation mode's flags take away (flag 3 plays no part); the counts follow the
// mode's only where it allows right 94 of the second set with limits; the default counts
// never change. ARetraitSupplementaire also removes rights 134 and 137 of the second set.
void RestreindreDroitsConsultation(TypeDroitsFonctionnels &ADroits,
                                   const TypeDroitsModeConsultation &AConsultation,
                                   bool ARetraitSupplementaire);
void RestreindreDroitsModeExclusif(TypeDroitsFonctionnels &ADroits);
// AAvecDroit176 grants right 176 of the second set once the others are removed.
void RestreindreDroitsConsultationTemporaire(TypeDroitsFonctionnels &ADroits, bool AAvecDroit176);
