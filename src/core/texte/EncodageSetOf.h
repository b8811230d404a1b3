#pragma once

#include <QString>

#include <array>
#include <cstdint>

// A set of the ordinals 0 to 255 in its 32-byte form: member n is bit (n mod 8) of byte
// (n div 8).
struct TEnsembleOctets {
    std::array<uint8_t, 32> Octets{};

    bool Contient(uint8_t AMembre) const { return Octets[AMembre >> 3] & (1u << (AMembre & 7)); }
    void Inclure(uint8_t AMembre) { Octets[AMembre >> 3] |= uint8_t(1u << (AMembre & 7)); }
    void Vider() { Octets.fill(0); }
    bool operator==(const TEnsembleOctets &) const = default;
};

// The short text of a set kept in text settings: "[1..3,5]".
class TEncodageSetOf {
public:
    TEncodageSetOf() = delete;

    // Runs of consecutive members as "first..last", single members alone, separated by
    // ","; "[]" for the empty set. Always true.
    static bool EncoderSetOfEnCHaine(QString &ATexte, const TEnsembleOctets &ASet);
    // The inverse, spaces allowed around "," and inside the brackets (not around ".."). Each
    // number counts by its low byte; "[5..3]" is the empty set. False, keeping the members
    // read so far, at the first item that is not one or two decimal integers; never raises.
    static bool DecoderChaineEnSetOf(const QString &ATexte, TEnsembleOctets &ASet);
};
