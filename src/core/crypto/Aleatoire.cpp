/*
 * Fills memory with bytes from the kernel's random source; the QByteArray overload allocates the
 * buffer and passes it to the pointer overload.
 */
#include "core/crypto/Aleatoire.h"

#include "core/socle/ExceptionSysteme.h"

#include <cerrno>
#include <sys/random.h>

void OctetsAleatoires(void *ADestination, size_t ANombre) {
    auto *octets = static_cast<uint8_t *>(ADestination);
    size_t lus = 0;
    while (lus < ANombre) {
        // One call may deliver fewer bytes than asked, so each pass requests only what is still
        // missing.
        const ssize_t n = getrandom(octets + lus, ANombre - lus, 0);
        if (n < 0) {
            // A signal interrupted the call: ask again.
            if (errno == EINTR) continue;
            throw ExceptionErreurSysteme(
                ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                uint32_t(errno), QStringLiteral("getrandom"));
        }
        lus += size_t(n);
    }
}

QByteArray OctetsAleatoires(int32_t ANombre) {
    if (ANombre <= 0) return {};
    QByteArray r(ANombre, Qt::Uninitialized);
    OctetsAleatoires(r.data(), size_t(ANombre));
    return r;
}
