#pragma once

#include "core/socle/Exceptions.h"

#include <QByteArray>

#include <cstdint>

// Byte buffers in the zlib format (deflate with its header and Adler-32 checksum).
TAV_EXCEPTION(EZCompressionError, Exception)
TAV_EXCEPTION(EZDecompressionError, Exception)
// The content would pass the bound the caller set.
TAV_EXCEPTION(EZDecompressionTropVolumineuse, EZDecompressionError)

// zlib's own default level (6 today), as it writes its header.
inline constexpr int32_t NiveauCompressionZlibParDefaut = -1;
// What a buffer read from outside may inflate to, unless the caller says otherwise.
inline constexpr int64_t TailleDecompresseeMaximale = 64LL * 1024 * 1024;

// Raises EZCompressionError for a level outside -1 .. 9.
QByteArray CompresserZlib(const QByteArray &AOctets,
                          int32_t ANiveau = NiveauCompressionZlibParDefaut);
// Inflates in bounded steps, so that a small crafted buffer cannot have gigabytes
// allocated. Raises EZDecompressionError when the buffer is not one whole zlib stream
// (bytes after its end included), EZDecompressionTropVolumineuse when its content would
// pass ATailleMaximale bytes.
QByteArray DecompresserZlib(const QByteArray &AOctets,
                            int64_t ATailleMaximale = TailleDecompresseeMaximale);
