#include "core/valeurs/FabriqueGuid.h"

#include "core/crypto/Hexa.h"
#include "core/objects/Exceptions.h"
#include "core/text/ChaineRessource.h"
#include "core/text/Format.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

TAV_RESSOURCE(FabriqueGuid, RS_SourceAleatoire, "Erreur interne (%2:s, 0x%0:.8x) : %1:s")

TGUID TKvFactoryGUID::NouveauGUID() {
    uint8_t octets[16];
    size_t lus = 0;
    while (lus < sizeof octets) {
        const ssize_t n = getrandom(octets + lus, sizeof octets - lus, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int code = errno;
            throw Exception(Format(ChargerChaineRessourceTraduite(FabriqueGuid_RS_SourceAleatoire), code,
                                   QString::fromLocal8Bit(std::strerror(code)), QStringLiteral("getrandom")));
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
