#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Bytes from the system's cryptographic random source (getrandom); a failure of the source
// raises the system-error exception. A count of 0 or less gives no bytes.
QByteArray OctetsAleatoires(int32_t ANombre);
void OctetsAleatoires(void *ADestination, size_t ANombre);
