#include "core/valeurs/FabriqueGuid.h"

#include "core/crypto/Hexa.h"
#include "core/text/ExceptionSysteme.h"

#include <cerrno>
#include <sys/random.h>

TGUID TKvFactoryGUID::NouveauGUID() {
    uint8_t octets[16];
    size_t lus = 0;
    while (lus < sizeof octets) {
        const ssize_t n = getrandom(octets + lus, sizeof octets - lus, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw ExceptionErreurSysteme(
                ChargerChaineRessourceTraduite(ExceptionSysteme_RS_ErreurInterne_DSS),
                uint32_t(errno), QStringLiteral("getrandom"));
        }
        lus += size_t(n);
    }
    TGUID g = TGUID::DepuisOctets(reinterpret_cast<const char *>(octets));
    g.D3 = uint16_t((g.D3 & 0x0FFF) | 0x4000); // version 4: random
    g.D4[0] = uint8_t((g.D4[0] & 0x3F) | 0x80); // the standard variant
    return g;
}

QString TKvFactoryGUID::CreateGUID() { return NouveauGUID().VersTexte(); }

QString TKvFactoryGUID::CreateGUIDHexa() {
    const QByteArray octets = NouveauGUID().VersOctets();
    return BinVersHexa(octets.constData(), int32_t(octets.size()));
}
