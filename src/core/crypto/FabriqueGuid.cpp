/*
 * Makes a GUID from 16 random bytes, then overwrites the version and variant bits.
 */
#include "core/crypto/FabriqueGuid.h"

#include "core/crypto/Aleatoire.h"
#include "core/crypto/Hexa.h"

TGUID TKvFactoryGUID::NouveauGUID() {
    uint8_t octets[16];
    OctetsAleatoires(octets, sizeof octets);
    TGUID g = TGUID::DepuisOctets(reinterpret_cast<const char *>(octets));
    // The top four bits are replaced: 0xABCD becomes 0x4BCD.
    g.D3 = uint16_t((g.D3 & 0x0FFF) | 0x4000);  // version 4: random
    // The top two bits become 10: 0xFF gives 0xBF.
    g.D4[0] = uint8_t((g.D4[0] & 0x3F) | 0x80); // the standard variant
    return g;
}

QString TKvFactoryGUID::CreateGUID() { return NouveauGUID().VersTexte(); }

QString TKvFactoryGUID::CreateGUIDHexa() {
    const QByteArray octets = NouveauGUID().VersOctets();
    return BinVersHexa(octets.constData(), int32_t(octets.size()));
}
