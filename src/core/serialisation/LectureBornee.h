#pragma once

#include <cstdint>

class TStream;
struct IFormatter;
struct TInfoType;

// Every count read off a stream is checked before it sizes storage, so that a corrupt
// file or a hostile peer cannot have gigabytes allocated: a count is refused, with
// EReadError "Erreur de lecture du flux" and nothing allocated, when it is negative or
// when that many elements of ATailleMinimale bytes each would not fit in the bytes left
// in the stream. A minimal size below 1 counts as 1.
void VerifierNombreLu(TStream *AFlux, int64_t ANombre, int64_t ATailleMinimale = 1);
// What the formatter has left to read (TCustomFormateur::OctetsRestants), else what its
// current stream has left.
int64_t OctetsRestants(IFormatter *AFormateur);
// Against OctetsRestants.
void VerifierNombreLu(IFormatter *AFormateur, int64_t ANombre, int64_t ATailleMinimale = 1);
// ReadLongInt, then the check above.
int32_t LireNombreBorne(IFormatter *AFormateur, int64_t ATailleMinimale = 1);

// The fewest bytes a value of AInfo's type takes in the formatter's form, as the
// formatter tells it (TCustomFormateur::TailleMinimaleValeur); 1 for other formatters.
int64_t TailleMinimaleValeur(IFormatter *AFormateur, const TInfoType *AInfo);
