#pragma once

#include "core/proprietes/Sauvegardeur.h"

#include <cstdint>

class TStream;

TAV_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)

// The tag-length-value form of a property bag, in which display settings are saved:
// "TLVtlv", the count of properties (Int32), then per property the name's length (Int32, at
// least 1), the name in UTF-8, the kind's tag (one byte, TypeValeurProp's order), the value's
// length (Int32; none for a nested bag) and the value. Integers are little-endian; a nested
// bag is a complete bag of its own.
//
// Reading and writing start at the stream's position and leave it just after the bag. Every
// length is checked against the bytes left before anything is read, allocated or skipped,
// and bags nest at most 256 levels (past which writing is refused too, so that what is
// written reads back).
class TSauvegardeurTLV : public TSauvegardeur {
public:
    // The stream stays the caller's.
    explicit TSauvegardeurTLV(TStream &AStream) : FStream(AStream) {}

    // Answers the number of properties skipped for an unknown tag, nested bags included. A
    // value of a known fixed-size kind with another length is skipped without counting. On
    // EExceptionSauvegardeurTLV the bag holds what was read before the fault.
    int32_t Lire(TProprietes &AProprietes) override;
    // An empty name is refused before anything of its record is written.
    void Ecrire(const TProprietes &AProprietes) override;
    // Back to position 0.
    void Rewind() override;

    static int32_t LireTLV(TProprietes &AProprietes, TStream &AStream);
    static void EcrireTLV(const TProprietes &AProprietes, TStream &AStream);

private:
    int32_t LireSac(TProprietes &AProprietes, int32_t AProfondeur);
    void EcrireSac(const TProprietes &AProprietes, int32_t AProfondeur);
    int32_t LireInt32();
    void EcrireInt32(int32_t AValeur);
    // Refuses a length that passes the end of the stream.
    void VerifierTaille(int32_t ATaille);

    TStream &FStream;
};
